// What each event building kind does while it stands built: shops pay the event's currency by their
// staffing, people move in and find work one at a time, parks give happiness by level, landmarks
// boost their neighbours, and a building that goes takes its counts off the island.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "src/buildings/profit/profit_collect_behaviour.h"
#include "src/buildings/properties/road_properties.h"
#include "src/economy/currency_conversion/currency_conversion_properties.h"
#include "src/eventislands/island/event_island_commercial_building.h"
#include "src/eventislands/island/event_island_community_building.h"
#include "src/eventislands/island/event_island_landmark_building.h"
#include "src/eventislands/island/event_island_residential_building.h"
#include "src/eventislands/testing/event_island_world.h"

namespace isle {
namespace {

// Exercises the event building kinds through real islands: a test places a building from saved
// data, moves the clock on, then compares the building's own figures with the totals in the
// island's state. The fixture holds one loaded island, and the buildings of a test share its
// population, happiness and staff totals. Those totals drive the results, so tests set them before
// playing the clock, and tests that loop over cases clear them before the next pass. Some steps
// need a press after the time has passed, such as collecting profit or finishing a construction.
class EventIslandKindsTest : public ::testing::Test, protected testing::EventIslandWorld {
 protected:
  // The island is a member with an initializer, so it is already loaded when this body pays in the
  // 1000.
  EventIslandKindsTest() { balance.EarnCurrencies(Currency(CurrencyType::EventIsland_Currency1, 1000), {}); }
  // Starts from the saved data of a built building and adds a staff count, so a shop can begin
  // partly or fully staffed without waiting for hires.
  static StorageDictionary Staffed(std::int32_t employees) {
    StorageDictionary tile = Built();
    tile.Set("employees", employees);
    return tile;
  }
  // Loading relies on the world in the base class, which is constructed before this member and
  // destroyed after it.
  std::unique_ptr<EventIsland> island = Load(StorageDictionary());
};

TEST_F(EventIslandKindsTest, AShopPaysItsProfitByItsStaffingAndWaitsWhileProfitIsUncollected) {
  struct Case {
    std::int32_t employees;
    std::int64_t paid;
    bool maxed;
  };
  GridIndex at{4, 4};
  // With 4 jobs, 2 employees are half the staff and earn 5, while 4 earn the full 10. Only the
  // full staff counts as maxed.
  for (const Case c : {Case{2, 5, false}, Case{4, 10, true}}) {
    SCOPED_TRACE(c.employees);
    // The island's people keep the staff where it is.
    island->IslandState().AddPopulation(c.employees);
    island->IslandState().AddEmployees(c.employees);
    auto* stall = Place<EventIslandCommercialBuilding>(*island, "stall", Staffed(c.employees), at);
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(stall->Jobs(), 4);
    EXPECT_EQ(stall->Employees(), c.employees);
    clock.Play(60.5);
    ASSERT_NE(stall->ProfitCollectionHandler(), nullptr);
    ASSERT_TRUE(stall->ProfitCollectionHandler()->HasProfit());
    const auto* profit =
        dynamic_cast<const FullProfitCollectBehaviour*>(stall->ProfitCollectionHandler()->CurrentProfitCollectBehaviour());
    ASSERT_NE(profit, nullptr);
    EXPECT_EQ(profit->Maxed(), c.maxed);
    // A finished period leaves no timing process behind. The next one appears only after the press
    // below has collected the profit.
    EXPECT_EQ(stall->ProfitTimingProcess(), nullptr);

    // No new period starts while the profit waits.
    clock.Play(120);
    EXPECT_EQ(stall->ProfitTimingProcess(), nullptr);
    // Both balances are read before the press, so the check sees only what this collection adds.
    // The XP must stay as it was: event profit pays none.
    const std::int64_t before = EventCash();
    const std::int64_t xpBefore = balance.GetValue(CurrencyType::XP);
    stall->OnPressed();
    clock.Play(2);
    EXPECT_EQ(EventCash() - before, c.paid);
    EXPECT_EQ(balance.GetValue(CurrencyType::XP), xpBefore);
    ASSERT_NE(stall->ProfitTimingProcess(), nullptr);
    EXPECT_FALSE(stall->ProfitTimingProcess()->Paused());
    // The people and staff added by hand at the top of the pass are taken back by hand, so they do
    // not carry over into the second case.
    island->IslandState().AddPopulation(-c.employees);
    island->IslandState().AddEmployees(-c.employees);
    stall->Destroy();
    at = GridIndex(at.u + 4, at.v);
  }
}

TEST_F(EventIslandKindsTest, StaffComesOneAtATimeUpToTheJobsAndLeavesOneAtATimeWithoutARoad) {
  // Ten people are more than the 4 jobs, so the jobs set the limit here.
  island->IslandState().AddPopulation(10);
  auto* stall = Place<EventIslandCommercialBuilding>(*island, "stall", Built());
  ASSERT_NE(stall, nullptr);
  std::vector<std::int32_t> counts;
  // Attached before the clock moves, so the list also catches the first hire.
  stall->EmployeeCountChangedEvent.Add([&](std::int32_t count, std::int32_t change) {
    EXPECT_EQ(std::abs(change), 1);
    counts.push_back(count);
  });
  clock.Play(1.05);
  EXPECT_EQ(stall->Employees(), 1);
  for (int second = 0; second < 30; ++second) clock.Play(1);
  EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(island->IslandState().Employees(), 4);
  EXPECT_EQ(island->IslandState().Jobs(), 4);

  // More workers than people: they leave one by one, never below zero.
  island->IslandState().AddPopulation(-10);
  for (int second = 0; second < 30; ++second) clock.Play(1);
  // The list is never cleared, so the four hires come first and the departures follow, ending at
  // 0.
  EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2, 3, 4, 3, 2, 1, 0}));
}

TEST_F(EventIslandKindsTest, HousesFillWhileTheIslandIsHappyAndAGoneHouseTakesItsCountsAlong) {
  // Happiness of 3 is set below the hut's 4 places on purpose: the hut stops at 3 people, which
  // shows that happiness, not housing, holds it back.
  island->IslandState().AddHappiness(3);
  auto* hut = Place<EventIslandResidentialBuilding>(*island, "hut", Built());
  ASSERT_NE(hut, nullptr);
  EXPECT_EQ(hut->Housing(), 4);
  for (int second = 0; second < 20; ++second) clock.Play(1);
  EXPECT_EQ(hut->People(), 3);
  EXPECT_EQ(island->IslandState().Population(), 3);
  EXPECT_EQ(island->IslandState().Housing(), 4);

  // From here on the checks go through the island, not the hut's pointer.
  hut->Destroy();
  EXPECT_EQ(island->IslandState().Population(), 0);
  EXPECT_EQ(island->IslandState().Housing(), 0);
}

TEST_F(EventIslandKindsTest, AParkGivesTheHappinessOfItsLevelAndNothingPastItsTable) {
  struct Case {
    std::int32_t level;
    std::int32_t happiness;
  };
  GridIndex at{4, 4};
  // Levels count from zero. Level 3 lies past the table and gives 0 rather than repeating the 10
  // of level 2.
  for (const Case c : {Case{0, 6}, Case{2, 10}, Case{3, 0}}) {
    SCOPED_TRACE(c.level);
    auto* well = Place<EventIslandCommunityBuilding>(*island, "well", Built(c.level), at);
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(well->Happiness(), c.happiness);
    EXPECT_EQ(well->CurrentHappiness(), c.happiness);
    EXPECT_EQ(island->IslandState().Happiness(), c.happiness);
    well->Destroy();
    // The total must return to 0, because the next pass compares the whole island's happiness with
    // a single well.
    EXPECT_EQ(island->IslandState().Happiness(), 0);
    at = GridIndex(at.u + 4, at.v);
  }
}

TEST_F(EventIslandKindsTest, ALandmarkBoostsOnlyWhileBuiltOrUpgradingAndBoostedNeighboursGrow) {
  auto* well = Place<EventIslandCommunityBuilding>(*island, "well", Built(), {6, 4});
  ASSERT_NE(well, nullptr);
  EXPECT_EQ(well->CurrentHappiness(), 6);

  std::unique_ptr<IIslandGridObject> road = eventFactory.DeserializeGridTile(
      StorageDictionary(), &eventList.RoadProperties(), {2, 4}, BuildingObtainSource::Road);
  ASSERT_TRUE(island->AddGridTile(std::move(road)));
  // A landmark under construction boosts nothing.
  StorageDictionary constructing;
  // Only the state is saved, with no process beside it, yet the construction still runs and can be
  // finished by a press once 60.5 seconds have passed.
  constructing.Set("State", static_cast<std::int32_t>(BuildingState::Constructing));
  auto* building = Place<EventIslandLandmarkBuilding>(*island, "tower", constructing, {4, 4});
  ASSERT_NE(building, nullptr);
  EXPECT_EQ(well->CurrentHappiness(), 6);
  std::vector<BuildingProperty> changed;
  building->StatsChangedEvent.Add([&changed](BuildingProperty property) { changed.push_back(property); });
  clock.Play(60.5);
  building->OnPressed();
  EXPECT_EQ(building->State(), BuildingState::Normal);
  // The boost adds half: 6 becomes 9.
  EXPECT_EQ(well->CurrentHappiness(), 9);
  // The percentage is told as the reach, then the tiles as the percentage.
  const std::vector<BuildingProperty> pair = {BuildingProperty::BoostReach, BuildingProperty::BoostPercentage};
  // Looks for the two notices side by side and in this order; others may come before or after
  // them.
  EXPECT_NE(std::search(changed.begin(), changed.end(), pair.begin(), pair.end()), changed.end());

  building->Destroy();
  EXPECT_EQ(well->CurrentHappiness(), 6);
  EXPECT_EQ(island->IslandState().Happiness(), 6);
}

TEST_F(EventIslandKindsTest, TheIslandWaitsForItsLongestConstructionAndItsLongestProfitPeriod) {
  EXPECT_EQ(island->GetReadyTimes().CranesSeconds, 0);
  EXPECT_EQ(island->GetReadyTimes().ProfitSeconds, 0);
  island->IslandState().AddPopulation(4);
  island->IslandState().AddEmployees(4);
  ASSERT_NE(Place<EventIslandCommercialBuilding>(*island, "stall", Staffed(4), {8, 4}), nullptr);
  EventIslandBuilding* tower = nullptr;
  // The callback must have run by the time the call returns, since the pointer is checked at once,
  // without playing the clock.
  island->BuyBuilding(Event("tower"), GridArea({4, 4}, Event("tower").Size()),
                      {.Cost = Event("tower").BaseConstructionCost(), .Instant = false},
                      [&tower](IIslandBuilding* building) { tower = dynamic_cast<EventIslandBuilding*>(building); });
  ASSERT_NE(tower, nullptr);
  ASSERT_EQ(tower->State(), BuildingState::Constructing);
  const EventIsland::ReadyTimes start = island->GetReadyTimes();
  EXPECT_GT(start.CranesSeconds, 0) << "the tower holds a crane";
  EXPECT_GT(start.ProfitSeconds, 0) << "the stall's period runs";
  clock.Play(20);
  const EventIsland::ReadyTimes later = island->GetReadyTimes();
  EXPECT_NEAR(later.CranesSeconds, start.CranesSeconds - 20, 0.1);
  EXPECT_NEAR(later.ProfitSeconds, start.ProfitSeconds - 20, 0.1);
  // Built, the tower frees its crane.
  clock.Play(later.CranesSeconds + 0.5);
  // The time running out is not enough: the press completes the construction and brings the state
  // to Normal.
  tower->OnPressed();
  ASSERT_EQ(tower->State(), BuildingState::Normal);
  EXPECT_EQ(island->GetReadyTimes().CranesSeconds, 0);
}

TEST_F(EventIslandKindsTest, AShopIsNeverOfferedAConversionIntoTheCurrencyItEarns) {
  auto* stall = Place<EventIslandCommercialBuilding>(*island, "stall", Built());
  auto* hut = Place<EventIslandResidentialBuilding>(*island, "hut", Built(), {8, 8});
  ASSERT_NE(stall, nullptr);
  ASSERT_NE(hut, nullptr);
  const CurrencyConversionProperties intoProfit("intoProfit", Currency(CurrencyType::Gold, 1),
                                                Currency(CurrencyType::EventIsland_Currency1, 10), 60,
                                                BuildingType::Commercial);
  // The reverse direction, spending the shop's currency to get cranes. It is allowed, so what
  // decides is the currency gained, not the one paid.
  const CurrencyConversionProperties intoCranes("intoCranes", Currency(CurrencyType::EventIsland_Currency1, 10),
                                                Currency(CurrencyType::EventIsland_Crane, 1), 60,
                                                BuildingType::Commercial);
  EXPECT_FALSE(stall->IsCurrencyConversionAllowed(intoProfit));
  EXPECT_TRUE(stall->IsCurrencyConversionAllowed(intoCranes));
  // The hut accepts the very conversion the shop refuses, although it is set up with the
  // commercial building type.
  EXPECT_TRUE(hut->IsCurrencyConversionAllowed(intoProfit));
  // A shop converts only with staff, a house only with people.
  EXPECT_FALSE(stall->CanConvertCurrencies());
  EXPECT_FALSE(hut->CanConvertCurrencies());
}

}  // namespace
}  // namespace isle
