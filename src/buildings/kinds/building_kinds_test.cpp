// What the kinds do together: their statistics follow them between islands, and a whole town's
// statistics stay equal to their recount while it lives for an hour.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/kinds/happiness_building.h"
#include "src/buildings/kinds/landmark_building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/buildings/testing/building_world.h"
#include "src/buildings/testing/kinds_world.h"
#include "src/buildings/testing/test_town.h"

namespace isle {
namespace {

IslandStats StateOf(const Island& island) { return testing::KindsWorld::StateOf(island); }
// Filled by position, so the values must keep the field order: population, housing, happiness,
// employees, jobs.
IslandStats GameTotals(const GameState& game) {
  return {game.Population(), game.Housing(), game.Happiness(), game.Employees(), game.Jobs()};
}

// The same numbers go into the first island's totals and into the building's own save, as after
// loading a game. Placing the building must then leave the totals alone, and moving it must carry
// them over. For the shop, the second island ends with its 10 people plus 2 employees and 4 jobs,
// and the first with nothing.
TEST(BuildingKinds, AFirstPlacementAddsNothingAndAMoveTakesTheNumbersAlong) {
  struct Case {
    const char* baseKey;
    IslandStats saved;
  };
  // Each case's numbers must be the ones the building works out for itself. With jobs other than
  // 4, the shop would add the difference to the island on placement and the first comparison would
  // fail.
  for (const Case& c : {Case{"house", {.population = 3, .housing = 4}}, Case{"shop", {.employees = 2, .jobs = 4}},
                        Case{"park", {.happiness = 5}}}) {
    SCOPED_TRACE(c.baseKey);
    testing::KindsWorld world;
    std::unique_ptr<Island> first = world.NewIsland(IslandId::IslandA);
    std::unique_ptr<Island> second = world.NewIsland(IslandId::IslandB);
    world.RoadColumn(*first, 5, 0, 10);
    world.RoadColumn(*second, 5, 0, 10);
    // The first island's save already counts the building.
    first->IslandState().AddPopulation(c.saved.population);
    first->IslandState().AddHousing(c.saved.housing);
    first->IslandState().AddHappiness(c.saved.happiness);
    first->IslandState().AddEmployees(c.saved.employees);
    first->IslandState().AddJobs(c.saved.jobs);
    second->IslandState().AddPopulation(10);  // enough people for the shop's staff to stay
    // One storage serves all three kinds, because a case leaves the statistics it doesn't name at
    // zero.
    StorageDictionary saved;
    saved.Set(ResidentialBuilding::PeopleKey, c.saved.population);
    saved.Set(ResidentialBuilding::HousingKey, c.saved.housing);
    saved.Set(HappinessBuilding::HappinessKey, c.saved.happiness);
    saved.Set(CommercialBuilding::EmployeesKey, c.saved.employees);
    saved.Set(CommercialBuilding::JobsKey, c.saved.jobs);
    Building* building = world.Place(*first, c.baseKey, {4, 4}, saved);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(StateOf(*first), c.saved);
    EXPECT_EQ(StateOf(*first), world.Recount(*first));
    // Taken before the move, since what leaves one island and what joins the other must cancel out
    // in the game's totals.
    const IslandStats totals = GameTotals(world.gameState);

    ASSERT_TRUE(first->MoveGridTileTo(*building, *second));
    EXPECT_EQ(StateOf(*first), IslandStats{});
    EXPECT_EQ(StateOf(*second), (IslandStats{c.saved.population + 10, c.saved.housing, c.saved.happiness,
                                             c.saved.employees, c.saved.jobs}));
    EXPECT_EQ(GameTotals(world.gameState), totals);
  }
}

// The shipped catalogue's houses, shops, community buildings, decorations and landmarks.
class TownTest : public ::testing::Test, protected testing::BuildingWorld {
 protected:
  // Goes both into the island and into the recount. No building accounts for it, so two different
  // values would never compare equal.
  static constexpr std::int32_t kBaseHappiness = 400;

  // The fixed seed makes the random waits between citizen steps repeat from run to run, so a
  // failure can be reproduced.
  TownTest()
      : island(std::make_unique<Island>(StorageDictionary(), testing::UniformSetup(200, 48, 'G'),
                                        IslandProperties{.BaseHappiness = kBaseHappiness}, islandDependencies)) {
    engine::Random::InitState(11);
    island->InstantUnlock();
  }

  // Compares the running totals twice: with a fresh recount over the buildings, and with the
  // game's totals. The second holds because this is the only island in the game.
  void ExpectConsistent(const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(StateOf(*island), island->GridObjectCollection().CalculateIslandStats(kBaseHappiness));
    EXPECT_EQ(GameTotals(gameState), StateOf(*island));
  }

  // Destroyed before the BuildingWorld base, so the island's dependencies outlive it.
  std::unique_ptr<Island> island;
};

TEST_F(TownTest, ATownOfFiveHundredBuildingsKeepsItsStatisticsEqualToTheirRecountForAnHour) {
  const std::vector<std::string> kinds = {
      "sprigCottage", "kelpAndCrumbBakery", "sprigCottage",      "sunflowerBed",        "tidewaterRow",
      "mossyBench",   "pebblestoneGrocer",  "beaconFireStation", "sprigCottage",        "lanternPost",
      "sprigCottage", "kelpAndCrumbBakery", "gullwingFlats",     "whaleboneClocktower", "wishingFountain"};
  testing::TestTown town = testing::BuildTestTown(*island, factory, catalogue.list, kinds, 500);
  ASSERT_EQ(town.buildings.size(), 500u);
  ExpectConsistent("built");

  // These pointers don't own the buildings. The landmark demolished below keeps its entry, so
  // later on only the size of the vector may be used, not that pointer.
  std::vector<CommercialBuilding*> shops;
  std::vector<LandmarkBuilding*> landmarks;
  for (Building* building : town.buildings) {
    if (auto* shop = dynamic_cast<CommercialBuilding*>(building)) shops.push_back(shop);
    if (auto* landmark = dynamic_cast<LandmarkBuilding*>(building)) landmarks.push_back(landmark);
  }
  ASSERT_FALSE(shops.empty());
  // One landmark is demolished, so a second is needed for the final count to stay above zero.
  ASSERT_GE(landmarks.size(), 2u);

  for (std::int32_t second = 1; second <= 3600; ++second) {
    clock.Play(1.0);
    // The check comes before the changes of the same second. Roads removed at 900 are therefore
    // first checked at 1200, after 300 seconds of their effect.
    if (second % 300 == 0) {
      for (CommercialBuilding* shop : shops) shop->OnPressed();
      ExpectConsistent("collected");
    }
    if (second == 900) {
      // A stretch of the first road goes: its buildings lose their road.
      auto batch = island->BatchBuild();
      // The lookup isn't tested for null, so the town must have a tile in each of these sixty
      // cells.
      for (std::int32_t u = 0; u < 60; ++u) island->IsometricGrid().GetGridObject(GridIndex(u, 0))->Destroy();
    }
    if (second == 1200) {
      landmarks.front()->StartDemolishing();
      ASSERT_EQ(landmarks.front()->State(), BuildingState::Demolishing);
    }
    if (second == 1500) {
      auto batch = island->BatchBuild();
      // The same sixty cells get their road back, which leaves 2100 seconds for staff to return.
      for (std::int32_t u = 0; u < 60; ++u) {
        island->AddGridTile(factory.DeserializeGridTile(StorageDictionary(), &catalogue.list.RoadProperties(),
                                                        GridIndex(u, 0), BuildingObtainSource::Road));
      }
    }
  }
  ExpectConsistent("an hour later");
  EXPECT_EQ(island->GridObjectCollection().GetBuildingCount<LandmarkBuilding>(),
            static_cast<std::int32_t>(landmarks.size()) - 1);
  // An empty town would also equal its recount, so these two make sure that people really live and
  // work here.
  EXPECT_GT(island->IslandState().Population(), 0);
  EXPECT_GT(island->IslandState().Employees(), 0);
}

}  // namespace
}  // namespace isle
