/*
 * Checks the property lines as English text, both from a bare definition and from buildings placed
 * on a test island. Read turns the collected lines into plain Shown rows, so that a test compares
 * whole columns, order included, in one step. The figures expected here come from the shared
 * catalogue of kinds, so a change to that catalogue changes these tests too. The last test stands
 * apart and covers only the rounding of the countdown.
 */
#include "src/builder/building_property_lines/building_property_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "src/builder/building_property_lines/building_property_line_view.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/kinds/landmark_building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/testing/kinds_world.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

// One line as the player reads it in English: name, amount (or "timer"), upgrade and boost texts.
struct Shown {
  // The defaults describe a plain active line, so an expected row spells out only what differs:
  // {"Employees", "3/4", "", "", true} is a line with a warning that is still active.
  Shown(std::string name, std::string amount, std::string upgrade = "", std::string boost = "", bool warning = false,
        bool active = true)
      : name(std::move(name)), amount(std::move(amount)), upgrade(std::move(upgrade)), boost(std::move(boost)),
        warning(warning), active(active) {}
  std::string name;
  std::string amount;
  std::string upgrade;
  std::string boost;
  bool warning;
  bool active;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// Lets a failed comparison print the rows as text instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << "{" << s.name << ", " << s.amount << ", " << s.upgrade << ", " << s.boost << ", " << s.warning << ", "
             << s.active << "}";
}

class BuildingPropertyLinesTest : public ::testing::Test, protected testing::KindsWorld {
 protected:
  // Language and texts are global state: they are set to English before each test and reset after
  // it, so the order of the tests doesn't matter.
  BuildingPropertyLinesTest() {
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
  }
  ~BuildingPropertyLinesTest() override {
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }

  const BuildingProperties& Kind(const std::string& key) const {
    // Dereferenced unchecked, so the key must name a building kind of the catalogue.
    return *dynamic_cast<const BuildingProperties*>(catalogue.list.GetGridTileProperties(key));
  }

  static std::vector<Shown> Read(const BuildingPropertyLines& lines) {
    std::vector<Shown> shown;
    for (const BuildingPropertyLine& line : lines.Lines()) {
      shown.push_back({Localization::Translate(line.NameText),
                       line.AmountTimingProcess != nullptr ? "timer" : Localization::Translate(line.AmountText),
                       line.UpgradeAmountText ? Localization::Translate(*line.UpgradeAmountText) : "",
                       line.BoostAmountText ? Localization::Translate(*line.BoostAmountText) : "", line.ShowAmountWarning,
                       line.Active});
    }
    return shown;
  }

  std::vector<Shown> Collect(const std::string& key, const Building* building, bool isNew = false,
                             BuildingObtainSource source = BuildingObtainSource::ShopCash) {
    return Read(BuildingPropertyLines::CollectBuildingPropertyLines(Kind(key), building, source, isNew));
  }

  // A shop with three of its four jobs filled, beside a road.
  CommercialBuilding* StaffedShop(Island& island) {
    RoadColumn(island, 6, 0, 8);
    StorageDictionary saved;
    saved.Set(CommercialBuilding::EmployeesKey, 3);
    // The island's totals are raised by the same 3 as the saved employees, so that the shop and
    // the island agree.
    static_cast<IBaseIsland&>(island).IslandState().AddEmployees(3);
    static_cast<IBaseIsland&>(island).IslandState().AddPopulation(3);
    return Place<CommercialBuilding>(island, "shop", GridIndex(5, 5), saved);
  }
};

// With a null building the amounts are bare values: the tower's boost reads "10" here, but "10%"
// once a tower is placed.
TEST_F(BuildingPropertyLinesTest, EachKindShowsItsFirstLevelFiguresWithoutABuilding) {
  struct Case {
    const char* key;
    std::vector<Shown> lines;
  };
  const Case cases[] = {
      {"shop",
       {{"Profit", "12"}, {"Profit", "4"}, {"Next profit", "1m 0s"}, {"Employees", "4"}}},
      {"house", {{"Residents", "4"}}},
      {"park", {{"Happiness", "5"}}},
      {"flowers", {{"Happiness", "3"}}},
      {"tower", {{"Boost range", "2"}, {"Boost", "10"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Collect(c.key, nullptr), c.lines);
  }
}

TEST_F(BuildingPropertyLinesTest, APlacedShopShowsItsStaffItsCountdownAndWarnsOfEmptyJobs) {
  std::unique_ptr<Island> island = NewIsland();
  CommercialBuilding* shop = StaffedShop(*island);
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->HasRoad());
  Play(1);
  // Without this check the comparison of the two process pointers below could pass on two nulls.
  ASSERT_NE(shop->ProfitTimingProcess(), nullptr);
  const BuildingPropertyLines lines =
      BuildingPropertyLines::CollectBuildingPropertyLines(shop->BuildingProperties(), shop, BuildingObtainSource::ShopCash, false);
  EXPECT_EQ(Read(lines), (std::vector<Shown>{{"Profit", "12"},
                                             {"Profit", "4"},
                                             {"Next profit", "timer"},
                                             {"Employees", "3/4", "", "", true}}));
  // "timer" stands for any process; this proves that it is the shop's own.
  EXPECT_EQ(lines.Lines()[2].AmountTimingProcess, shop->ProfitTimingProcess());
  // The shop has no further level and no boost: nothing to add to either column.
  EXPECT_FALSE(lines.HasUpgradeAmount());
  EXPECT_FALSE(lines.HasBoostAmount());
  // Two lines are named "Profit". Only the second, the experience one, may carry the
  // extra-experience badge.
  EXPECT_TRUE(lines.Lines()[1].AllowExtraXpIcon);
  EXPECT_FALSE(lines.Lines()[0].AllowExtraXpIcon);
}

TEST_F(BuildingPropertyLinesTest, UpgradeGainsShowUntilTheLastLevelAndALockedBuildingShowsFirstLevelValues) {
  std::unique_ptr<Island> island = NewIsland();
  RoadColumn(*island, 6, 0, 19);
  auto* house = Place<ResidentialBuilding>(*island, "house", GridIndex(5, 5));
  ASSERT_NE(house, nullptr);
  // The first level houses 4 and the next 6, hence the gain of "+2". Nobody lives there yet, so
  // the amount is "0/4" with a warning.
  EXPECT_EQ(Collect("house", house), (std::vector<Shown>{{"Residents", "0/4", "+2", "", true}}));

  StorageDictionary top;
  // Levels count from 0, so a saved 1 is the second and last level of the house: the maximum is 6
  // and there is no gain left to show.
  top.Set(Building::LevelKey, 1);
  auto* upgraded = Place<ResidentialBuilding>(*island, "house", GridIndex(5, 10), top);
  ASSERT_NE(upgraded, nullptr);
  EXPECT_EQ(Collect("house", upgraded), (std::vector<Shown>{{"Residents", "0/6", "", "", true}}));

  // Locked and new: the construction reward comes first when the shop's way of buying earns it.
  StorageDictionary locked;
  locked.SetEnum(Building::StateKey, BuildingState::Locked);
  auto* closed = Place<ResidentialBuilding>(*island, "house", GridIndex(5, 15), locked);
  ASSERT_NE(closed, nullptr);
  std::vector<Shown> expected{{"Residents", "4"}};
  // Both the condition and the amount are read from the definition, so the test holds whether or
  // not this way of buying earns the reward.
  if (Kind("house").CanReceiveConstructionReward(BuildingObtainSource::ShopCash)) {
    expected.insert(expected.begin(), {"Construction", std::to_string(Kind("house").ConstructionReward().Value())});
  }
  // The locked house reads "4" like the shop's preview: no "0/4", no warning and no upgrade gain.
  EXPECT_EQ(Collect("house", closed, true), expected);
  EXPECT_FALSE(BuildingPropertyLines::CanShowBuildingData(closed));
  EXPECT_FALSE(BuildingPropertyLines::CanShowBuildingData(nullptr));
  EXPECT_TRUE(BuildingPropertyLines::CanShowBuildingData(house));
}

TEST_F(BuildingPropertyLinesTest, ALandmarkShowsItsReachAndBoostAndOnlyBoostedBuildingsShowTheirBoost) {
  std::unique_ptr<Island> island = NewIsland();
  RoadColumn(*island, 9, 0, 19);
  // Along the second coordinate the near house is 3 cells from the tower's index and the far one
  // 11, so only the near one is reached.
  auto* tower = Place<LandmarkBuilding>(*island, "tower", GridIndex(8, 8));
  auto* house = Place<ResidentialBuilding>(*island, "house", GridIndex(8, 11));
  auto* far = Place<ResidentialBuilding>(*island, "house", GridIndex(8, 19));
  ASSERT_NE(tower, nullptr);
  ASSERT_NE(house, nullptr);
  ASSERT_NE(far, nullptr);
  // The gains are those of the tower's next level: a reach of 2 + 1 and a boost of 10% + 10%.
  EXPECT_EQ(Collect("tower", tower), (std::vector<Shown>{{"Boost range", "2", "+1"}, {"Boost", "10%", "+10%"}}));
  ASSERT_GE(house->ClampedBoostPercentage(), 1);
  const std::vector<Shown> boosted = Collect("house", house);
  // An assertion, because the next line indexes the second row.
  ASSERT_EQ(boosted.size(), 2u);
  EXPECT_EQ(boosted[1], (Shown{"Boost", std::to_string(house->ClampedBoostPercentage()) + "%"}));
  EXPECT_EQ(far->ClampedBoostPercentage(), 0);
  // A boost of zero leaves the line out altogether; only "Residents" remains.
  EXPECT_EQ(Collect("house", far).size(), 1u);
}

TEST_F(BuildingPropertyLinesTest, AFigureTheKindDoesNotHaveIsRefusedWithAMessage) {
  std::vector<std::string> errors;
  const engine::EventHandle handle = engine::Log::AddHandler([&](engine::LogLevel level, const std::string& text) {
    if (level == engine::LogLevel::Error) errors.push_back(text);
  });
  // A park has no reach and a house no jobs, so each call returns nothing and logs one error.
  EXPECT_FALSE(BuildingPropertyLines::GetPropertyLine(BuildingProperty::BoostReach, Kind("park"), nullptr,
                                                      BuildingObtainSource::ShopCash));
  EXPECT_FALSE(BuildingPropertyLines::GetPropertyLine(BuildingProperty::Employees, Kind("house"), nullptr,
                                                      BuildingObtainSource::ShopCash));
  // The handler refers to the local errors list, so it must be gone before the test returns. The
  // checks above are EXPECT and not ASSERT, so this line is reached even when they fail.
  engine::Log::RemoveHandler(handle);
  EXPECT_EQ(errors, (std::vector<std::string>{"Can't create BuildingPropertyLine for BuildingProperty BoostReach",
                                              "Can't create BuildingPropertyLine for BuildingProperty Employees"}));
}

// Rounding halves up would turn 90.5 into 91 and 58.5 into 59; to the even neighbour they become
// 90 and 58, while 89.5 and 59.5 go up to 90 and 60. An overdue time such as -3 shows as 0.
TEST(BuildingPropertyLineViewTest, ACountdownShowsWholeSecondsWithHalvesToTheEvenNeighbour) {
  const struct {
    double left;
    std::int64_t shown;
  } cases[] = {{89.5, 90}, {90.5, 90}, {59.5, 60}, {58.5, 58}, {0.4, 0}, {0, 0}, {-3, 0}};
  for (const auto& c : cases) EXPECT_EQ(BuildingPropertyLineView::CountdownSeconds(c.left), c.shown) << c.left;
}

}  // namespace
}  // namespace isle
