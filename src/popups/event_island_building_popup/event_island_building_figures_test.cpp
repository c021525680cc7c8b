// The figures an event building's popup shows: the first level's from the definition for a warehouse
// card (with the construction reward of a new one), the live counts and the next level's gain once
// it stands built, and the boost a landmark gives it.
#include "src/popups/event_island_building_popup/event_island_building_figures.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/buildings/properties/road_properties.h"
#include "src/eventislands/island/event_island_commercial_building.h"
#include "src/eventislands/testing/event_island_world.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// A line as the player reads it: name, amount and, when there is one, the next level's gain.
std::string Read(const BuildingPropertyLine& line) {
  std::string text = Localization::Translate(line.NameText) + " " + Localization::Translate(line.AmountText);
  if (line.UpgradeAmountText) text += " " + Localization::Translate(*line.UpgradeAmountText);
  if (line.BoostAmountText) text += " boost " + Localization::Translate(*line.BoostAmountText);
  return text;
}

std::vector<std::string> Read(const EventIslandBuildingFigures& figures) {
  std::vector<std::string> lines;
  for (const BuildingPropertyLine& line : figures.lines) lines.push_back(Read(line));
  return lines;
}

std::string Key(const char* key) { return Localization::Translate(Localization::Key(key)); }

class EventIslandBuildingFiguresTest : public ::testing::Test, protected testing::EventIslandWorld {
 protected:
  EventIslandBuildingFiguresTest() { Localization::ResetForTests(); }
  ~EventIslandBuildingFiguresTest() override { Localization::ResetForTests(); }
  std::unique_ptr<EventIsland> island = Load(StorageDictionary());
};

TEST_F(EventIslandBuildingFiguresTest, AWarehouseCardShowsEachKindsFirstLevelAndANewOnesConstructionReward) {
  struct Case {
    const char* building;
    bool isNew;
    std::vector<std::string> lines;
  };
  const std::string minute = Localization::Translate(
      Localization::TimeSpan(engine::TimeSpan::FromSeconds(60), false, TimeSpanFormatting::TwoParts));
  const std::vector<Case> cases = {
      {"stall", true,
       {Key("construction") + " 10", Key("profit") + " 10", Key("time_until_profit_label") + " " + minute,
        Key("employees") + " 4"}},
      {"stall", false, {Key("profit") + " 10", Key("time_until_profit_label") + " " + minute, Key("employees") + " 4"}},
      {"hut", true, {Key("construction") + " 10", Key("housing.people") + " 4"}},
      {"well", false, {Key("happiness") + " 6"}},
      {"tower", false, {Key("boost_range") + " 2", Key("boost") + " 50"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.building) + (c.isNew ? " new" : " stored"));
    const EventIslandBuildingFigures figures = EventIslandBuildingFigures::Collect(Event(c.building), nullptr, c.isNew);
    EXPECT_EQ(Read(figures), c.lines);
    EXPECT_FALSE(figures.hasUpgradeAmount) << "nothing to upgrade before it stands";
  }
  const EventIslandBuildingFigures stall = EventIslandBuildingFigures::Collect(Event("stall"), nullptr, true);
  EXPECT_EQ(stall.lines.front().Icon.currency, CurrencyType::XP) << "the reward's own currency";
  EXPECT_EQ(stall.lines[1].Icon.currency, CurrencyType::EventIsland_Currency1) << "what the shop earns";
}

TEST_F(EventIslandBuildingFiguresTest, AStandingBuildingShowsItsLiveCountsItsNextLevelsGainAndItsBoost) {
  StorageDictionary staffed = Built();
  staffed.Set("employees", 3);
  island->IslandState().AddPopulation(3);
  island->IslandState().AddEmployees(3);
  auto* stall = Place<EventIslandCommercialBuilding>(*island, "stall", staffed, {4, 12});
  ASSERT_NE(stall, nullptr);
  EventIslandBuildingFigures figures = EventIslandBuildingFigures::Collect(stall->BuildingProperties(), stall, false);
  ASSERT_EQ(figures.lines.size(), 3u);
  EXPECT_EQ(Read(figures.lines[2]), Key("employees") + " 3/4");
  EXPECT_TRUE(figures.lines[2].ShowAmountWarning) << "a job is free";
  EXPECT_NE(figures.lines[1].AmountTimingProcess, nullptr) << "the profit's count-down runs live";
  EXPECT_EQ(figures.lines[1].AmountTimingProcess, stall->ProfitTimingProcess());

  // A park on level 0 of three: its happiness and the next level's gain.
  auto* well = Place(*island, "well", Built(), {8, 4});
  ASSERT_NE(well, nullptr);
  figures = EventIslandBuildingFigures::Collect(well->BuildingProperties(), well, false);
  EXPECT_EQ(Read(figures), (std::vector<std::string>{Key("happiness") + " 6 +2"}));
  EXPECT_TRUE(figures.hasUpgradeAmount);

  // A landmark on a road beside the park boosts it once built: the park's line tells its share.
  std::unique_ptr<IIslandGridObject> road = eventFactory.DeserializeGridTile(
      StorageDictionary(), &eventList.RoadProperties(), {4, 4}, BuildingObtainSource::Road);
  ASSERT_TRUE(island->AddGridTile(std::move(road)));
  StorageDictionary constructing;
  constructing.Set("State", static_cast<std::int32_t>(BuildingState::Constructing));
  EventIslandBuilding* tower = Place(*island, "tower", constructing, {6, 4});
  ASSERT_NE(tower, nullptr);
  clock.Play(60.5);
  tower->OnPressed();
  ASSERT_GT(well->ClampedBoostPercentage(), 0);
  figures = EventIslandBuildingFigures::Collect(well->BuildingProperties(), well, false);
  ASSERT_EQ(figures.lines.size(), 2u);
  EXPECT_EQ(Read(figures.lines[0]), Key("happiness") + " 9 +2 boost +3");
  EXPECT_EQ(figures.lines[1].Icon.property, BuildingProperty::BoostedPercentage);
  EXPECT_TRUE(figures.hasBoostAmount);

  // Locked, a building shows its first level and what unlocking it pays.
  StorageDictionary locked;
  locked.Set("State", static_cast<std::int32_t>(BuildingState::Locked));
  auto* hut = Place(*island, "hut", locked, {4, 16});
  ASSERT_NE(hut, nullptr);
  figures = EventIslandBuildingFigures::Collect(hut->BuildingProperties(), hut, false);
  EXPECT_EQ(Read(figures), (std::vector<std::string>{Key("construction") + " 10", Key("housing.people") + " 4"}));
}

}  // namespace
}  // namespace isle
