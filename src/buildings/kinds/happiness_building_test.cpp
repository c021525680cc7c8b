/*
 * Checks how much happiness a building gives and that the island's total follows it. The tests
 * place buildings from the test catalogue on a fresh island, change level, road, state or boost,
 * and compare the building's own number with the island's. The last test also covers housing and
 * jobs, since those kinds clamp their boost in the same way.
 */
#include "src/buildings/kinds/happiness_building.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/kinds/community_building.h"
#include "src/buildings/kinds/decoration_building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/buildings/testing/kinds_world.h"

namespace isle {
namespace {


// The test catalogue's park (happiness 5, then 7) anchored at (4,4) beside a road column at u = 5.
class HappinessBuildingTest : public ::testing::Test, protected testing::KindsWorld {};

TEST_F(HappinessBuildingTest, HappinessComesFromTheLevelTableAndALevelOutsideItGivesNothing) {
  struct Case {
    std::int32_t level;
    std::int32_t happiness;
    bool logged;
  };
  // The table has two entries, so level 2 lies just past its end and -1 just before its start;
  // both must count 0 and be logged.
  for (const Case& c : {Case{0, 5, false}, Case{1, 7, false}, Case{2, 0, true}, Case{-1, 0, true}}) {
    SCOPED_TRACE(c.level);
    std::unique_ptr<Island> island = NewIsland();
    RoadColumn(*island, 5, 0, 10);
    testing::LevelMessages messages;
    StorageDictionary saved;
    saved.Set(Building::LevelKey, c.level);
    auto* park = Place<HappinessBuilding>(*island, "park", {4, 4}, saved);
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(park->Happiness(), c.happiness);
    EXPECT_EQ(park->CurrentHappiness(), c.happiness);
    EXPECT_EQ(island->IslandState().Happiness(), c.happiness);
    // Asked once more so that the count below shows a broken level is logged once, not on each
    // read.
    park->Happiness();
    EXPECT_EQ(messages.count, c.logged ? 1 : 0);
    RemoveAt(*island, {4, 4});
    // Removal must take back exactly what was given, also where that was 0.
    EXPECT_EQ(island->IslandState().Happiness(), 0);
  }
}

TEST_F(HappinessBuildingTest, ARoadlessParkGivesNothingWhileOneThatIsUpgradingKeepsItsHappiness) {
  std::unique_ptr<Island> island = NewIsland();
  RoadColumn(*island, 5, 0, 10);
  auto* park = Place<HappinessBuilding>(*island, "park", {4, 4});
  ASSERT_NE(park, nullptr);
  std::vector<BuildingProperty> changes;
  // Added after placing, so the gain from placing the park is not recorded.
  park->StatsChangedEvent.Add([&](BuildingProperty property) { changes.push_back(property); });
  RemoveAt(*island, {5, 4});
  RemoveAt(*island, {5, 3});
  EXPECT_EQ(park->CurrentHappiness(), 0);
  EXPECT_EQ(island->IslandState().Happiness(), 0);
  // Two road tiles go but only one event comes, because setting the same happiness again returns
  // early.
  EXPECT_EQ(changes, std::vector<BuildingProperty>{BuildingProperty::Happiness});

  // A finished upgrade waits for the press; losing its road meanwhile, the park keeps what it gave.
  StorageDictionary saved;
  saved.SetEnum(Building::StateKey, BuildingState::WaitingForUpgradeFinish);
  saved.Set(HappinessBuilding::HappinessKey, 5);
  // Placing a saved building does not add its saved 5, so the total is given it by hand; otherwise
  // taking it away later would not end at 0.
  island->IslandState().AddHappiness(5);
  auto* upgrading = Place<HappinessBuilding>(*island, "park", {4, 8}, saved);
  ASSERT_NE(upgrading, nullptr);
  RemoveAt(*island, {5, 8});
  RemoveAt(*island, {5, 7});
  EXPECT_FALSE(upgrading->HasRoad());
  EXPECT_EQ(upgrading->CurrentHappiness(), 5);
  // The press ends the upgrade and the stats are counted again: level 1 would give 7, but without
  // a road it gives 0.
  upgrading->OnPressed();
  EXPECT_EQ(upgrading->CurrentLevel(), 1);
  EXPECT_EQ(upgrading->CurrentHappiness(), 0);
  EXPECT_EQ(island->IslandState().Happiness(), 0);
}

TEST_F(HappinessBuildingTest, DecorationsThatNeedNoRoadGiveTheirHappinessAnywhere) {
  std::unique_ptr<Island> island = NewIsland();
  auto* flowers = Place<DecorationBuilding>(*island, "flowers", {10, 10});
  ASSERT_NE(flowers, nullptr);
  // The stats ask for a road here too, so a kind that needs none must count as having one.
  EXPECT_EQ(flowers->CurrentHappiness(), 3);
  EXPECT_EQ(island->IslandState().Happiness(), 3);
}

// What each kind counts at a boost: a boost above 100 counts as 100 and one below 0 as 0.
TEST_F(HappinessBuildingTest, EveryKindCountsItsBoostClampedToZeroToAHundred) {
  struct Case {
    std::int32_t boost;
    std::int32_t housing, jobs, happiness;
  };
  std::unique_ptr<Island> island = NewIsland();
  RoadColumn(*island, 5, 0, 19);
  auto* house = Place<ResidentialBuilding>(*island, "house", {4, 4});
  auto* shop = Place<CommercialBuilding>(*island, "shop", {4, 8});
  auto* park = Place<CommunityBuilding>(*island, "park", {4, 12});
  ASSERT_TRUE(house != nullptr && shop != nullptr && park != nullptr);
  // 5 × 1.5 = 7.5 is rounded up.
  for (const Case& c :
       {Case{-50, 4, 4, 5}, Case{0, 4, 4, 5}, Case{50, 6, 6, 8}, Case{100, 8, 8, 10}, Case{150, 8, 8, 10}}) {
    SCOPED_TRACE(c.boost);
    // The same identifier is used each time, so each boost replaces the last. The area runs back
    // from its anchor, over v 1 to 12, and takes in all three buildings.
    island->BoostGrid().SetBoost("landmark", GridArea({4, 12}, GridSize(4, 12)), c.boost);
    EXPECT_EQ(house->Housing(), c.housing);
    EXPECT_EQ(shop->Jobs(), c.jobs);
    EXPECT_EQ(park->CurrentHappiness(), c.happiness);
    // The island's totals are built from differences; comparing them with a fresh count shows any
    // drift.
    EXPECT_EQ(StateOf(*island), Recount(*island));
  }
}

}  // namespace
}  // namespace isle
