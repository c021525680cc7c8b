/*
 * Plays houses in a small test world and compares their people with the island's population. Game
 * time is advanced by hand, so hours of waiting are not needed and arrivals can be timed to the
 * frame. The cases cover the direction of movement, its pace, a locked island, a level past the
 * table and extreme saved numbers.
 */
#include "src/buildings/kinds/residential_building.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/random.h"
#include "src/buildings/testing/kinds_world.h"

namespace isle {
namespace {

// A house anchored at (4,4), beside a road column at u = 5 unless a case leaves it out.
class ResidentialBuildingTest : public ::testing::Test, protected testing::KindsWorld {
 protected:
  // A fixed seed makes the random waits between arrivals the same in each run.
  ResidentialBuildingTest() { engine::Random::InitState(7); }
};

// Housing is 4 in each case. At happiness 1, 3 people drop to 2 and then 1, where the totals are
// equal and movement stops. At happiness 100, 1 person grows to 4 and the housing stops it.
// Without a road the same happiness doesn't help and 3 people fall to 0.
TEST(ResidentialBuilding, PeopleFollowTheTownsHappinessUpToTheHousingAndLeaveWithoutARoad) {
  struct Case {
    const char* name;
    std::int32_t people;
    std::int32_t happiness;
    bool road;
    std::int32_t after;
  };
  for (const Case& c :
       {Case{"as happy as it is full", 2, 2, true, 2}, Case{"one smile more", 2, 3, true, 3},
        Case{"very happy", 1, 100, true, 4}, Case{"unhappy", 3, 1, true, 1}, Case{"no road", 3, 100, false, 0}}) {
    SCOPED_TRACE(c.name);
    // The town-wide totals are the game's, so each case plays a game of its own.
    testing::KindsWorld world;
    std::unique_ptr<Island> island = world.NewIsland();
    if (c.road) world.RoadColumn(*island, 5, 0, 10);
    island->IslandState().AddHappiness(c.happiness);
    // A saved house: its people are already in its island's saved numbers.
    StorageDictionary saved;
    saved.Set(ResidentialBuilding::PeopleKey, c.people);
    saved.Set(ResidentialBuilding::HousingKey, 4);
    // Added by hand because a loaded house does not report its saved people; without this the
    // island's population would end up too low by that number.
    island->IslandState().AddPopulation(c.people);
    island->IslandState().AddHousing(4);
    auto* house = world.Place<ResidentialBuilding>(*island, "house", {4, 4}, saved);
    ASSERT_NE(house, nullptr);
    // Far longer than the three moves the longest case needs, so the result doesn't depend on the
    // random waits.
    world.Play(60);
    EXPECT_EQ(house->People(), c.after);
    EXPECT_EQ(house->Housing(), 4);
    EXPECT_EQ(island->IslandState().Population(), c.after);
  }
}

TEST_F(ResidentialBuildingTest, ResidentsArriveOneAtATimeEveryOneToThreeSecondsOfGameTime) {
  std::unique_ptr<Island> island = NewIsland();
  RoadColumn(*island, 5, 0, 10);
  island->IslandState().AddHappiness(100);
  ResidentialBuilding* house = Place<ResidentialBuilding>(*island, "house", {4, 4});
  ASSERT_NE(house, nullptr);
  std::vector<double> arrivals;
  double now = 0;
  house->CitizenCountChangedEvent.Add([&](std::int32_t, std::int32_t diff) {
    EXPECT_EQ(diff, 1);
    arrivals.push_back(now);
  });
  // now is the game time at the end of the frame being played.
  while (now < 20) {
    // Advanced before the frame is played, so an arrival during the frame is stamped with its end.
    now += 0.05;
    clock.Play(0.05);
  }

  // Four arrivals fill the house. At the latest allowed times they take 1.1 + 3 × 3.1 = 10.4
  // seconds, well within the 20 played.
  ASSERT_EQ(arrivals.size(), 4u);
  // The first arrival is held to about one second, the later gaps to between one and three. The
  // small tolerance below absorbs the rounding of added 0.05 steps, the 0.1 above it the length of
  // the frames.
  EXPECT_GE(arrivals[0], 1.0 - 1e-6);
  EXPECT_LE(arrivals[0], 1.1);
  for (std::size_t i = 1; i < arrivals.size(); ++i) {
    EXPECT_GE(arrivals[i] - arrivals[i - 1], 1.0 - 1e-6);
    EXPECT_LE(arrivals[i] - arrivals[i - 1], 3.1);
  }
  EXPECT_EQ(house->People(), 4);
  EXPECT_EQ(island->IslandState().Population(), 4);
}

TEST_F(ResidentialBuildingTest, NobodyMovesWhileTheIslandIsNotOpen) {
  // Built directly and opened only halfway through, so happiness, road and housing are all in
  // place while the island is still closed.
  auto island = std::make_unique<Island>(StorageDictionary(), testing::UniformSetup(20, 20), IslandProperties{},
                                         islandDependencies);
  RoadColumn(*island, 5, 0, 10);
  island->IslandState().AddHappiness(100);
  ResidentialBuilding* house = Place<ResidentialBuilding>(*island, "house", {4, 4});
  ASSERT_NE(house, nullptr);
  Play(30);
  EXPECT_EQ(house->People(), 0);
  island->InstantUnlock();
  Play(30);
  EXPECT_EQ(house->People(), 4);
}

TEST_F(ResidentialBuildingTest, ALevelBeyondThePeopleTableReadsItsLastEntryAndSaysSoOnce) {
  std::unique_ptr<Island> island = NewIsland();
  RoadColumn(*island, 5, 0, 19);
  // Has to exist before the house is placed, since placing it already reads the table with the
  // level that is too high.
  testing::LevelMessages messages;
  StorageDictionary saved;
  saved.Set(Building::LevelKey, 9);
  auto* house = Place<ResidentialBuilding>(*island, "house", {4, 4}, saved);
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(house->Housing(), 6);
  // The boost covers the house's area and raises 6 to 9. This recount meets the same level again,
  // yet the message count below stays at one.
  island->BoostGrid().SetBoost("landmark", GridArea({4, 4}, GridSize(2, 2)), 50);
  EXPECT_EQ(house->Housing(), 9);
  EXPECT_EQ(messages.count, 1);
}

TEST_F(ResidentialBuildingTest, NumbersFromABrokenSaveNeitherOverflowNorLeaveTheHouseOverfull) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  std::unique_ptr<Island> island = NewIsland();
  std::unique_ptr<Island> other = NewIsland(IslandId::IslandB);
  RoadColumn(*island, 5, 0, 19);
  island->IslandState().AddHappiness(100);
  std::vector<ResidentialBuilding*> houses;
  std::int32_t v = 4;
  for (std::int32_t people : {kMin, kMax}) {
    StorageDictionary saved;
    saved.Set(ResidentialBuilding::PeopleKey, people);
    // Each house pairs one extreme with the other. The one with the highest number of people is
    // cut to its housing of 4 by the recount; the one with the lowest stays negative until the
    // routine clamps it to 0.
    saved.Set(ResidentialBuilding::HousingKey, people == kMin ? kMax : kMin);
    houses.push_back(Place<ResidentialBuilding>(*island, "house", {4, v}, saved));
    ASSERT_NE(houses.back(), nullptr);
    // Three tiles apart, so the houses don't overlap and both stand beside the road.
    v += 3;
  }
  Play(20);
  for (ResidentialBuilding* house : houses) {
    EXPECT_EQ(house->Housing(), 4);
    EXPECT_GE(house->People(), 0);
    EXPECT_LE(house->People(), 4);
  }
  // Moved and destroyed, the houses take their numbers along without overflowing the island's.
  ASSERT_TRUE(island->MoveGridTileTo(*houses[0], *other));
  houses[0]->Destroy();
  houses[1]->Destroy();
}

}  // namespace
}  // namespace isle
