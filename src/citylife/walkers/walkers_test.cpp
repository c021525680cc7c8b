/*
 * Checks how a spawner manager fills an island with cars, pedestrians and boats according to the
 * tiles that offer them paths. The fixture draws a grid, builds the manager on it with four walker
 * kinds, and registers path providers tile by tile. The tests then call SpawnRoadAgents or fire
 * the roads event and look at the walkers that result. Build has to run before the fixture's
 * manager is used, as the pointer is null until then. The last test uses a drawn town in place of
 * hand-placed paths and steps it for a long run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/base/random.h"
#include "src/citylife/testing/city_life_world.h"
#include "src/citylife/walkers/walker_spawner_manager.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/setup_builder.h"

namespace isle {
namespace {

// The defaults describe a kind that roams the island, needs grass and belongs to no building, so a
// test names only what differs.
WalkerProperties Kind(std::string key, WalkerType type, SurfaceType surface = SurfaceType::Grass,
                      std::vector<const IBuildingProperties*> buildings = {},
                      WalkerAvailability availability = WalkerAvailability::Island) {
  return WalkerProperties(std::move(key), type, availability, surface, std::move(buildings));
}

// One path of its walker type at each given index.
class OnePathProvider final : public IPathProvider {
 public:
  explicit OnePathProvider(WalkerType type) : _type(type) {}
  std::vector<RoadAgentPathPtr> GeneratePaths(const GridIndex& index) const override {
    return {std::make_shared<const RoadAgentPath>(index, _type, _asset)};
  }

 private:
  WalkerType _type;
  // Two points at the same height, 0 and 1 across, take a walker straight over the middle of the
  // tile.
  RoadAgentPathAsset _asset{Direction::NW, Direction::SE, {{0, 0.5f}, {1, 0.5f}}};
};

// Its own reservation list stays empty; the test reads the reservations that RegisterBuilding
// returns instead. The properties are held by reference and must outlive it.
class TestBuilding final : public IWalkerBuilding {
 public:
  explicit TestBuilding(const IBuildingProperties& properties) : _properties(properties) {}
  const IBuildingProperties& WalkerBuildingProperties() const override { return _properties; }
  const std::vector<IWalkerReservation*>& WalkerReservations() const override { return _reservations; }

 private:
  const IBuildingProperties& _properties;
  std::vector<IWalkerReservation*> _reservations;
};

class WalkersTest : public ::testing::Test, protected testing::CityLifeWorld {
 protected:
  // A fixed seed makes the random choices repeat from run to run.
  void SetUp() override { engine::Random::InitState(7); }

  // The default second row is water, without which the boat kind would be ruled out.
  void Build(const std::vector<std::string>& surfaces = {"GGGGGGGG", "WWWWWWWW"}) {
    grid = std::make_unique<IsometricGrid>(testing::DrawSetup(surfaces));
    manager = std::make_unique<WalkerSpawnerManager>(*grid, roadsChanged, *timing, paths, agents, kinds);
  }
  // Gives the type count spawnable tiles, from u = 0 along one row. Calls within a test use
  // different rows so that their tiles do not overlap.
  void AddPaths(WalkerType type, int count, std::int32_t row) {
    providers.push_back(std::make_unique<OnePathProvider>(type));
    for (std::int32_t u = 0; u < count; ++u) {
      paths.RegisterPathProvider({u, row}, *providers.back());
      paths.UpdatePathsAtIndex({u, row});
    }
  }
  std::size_t Free(WalkerType type) const { return manager->GetSpawner(type)->IslandWalkers().size(); }

  // Declared before kinds because the mayor's entry there takes its address while the members are
  // being initialized.
  const IBuildingProperties& house = *list.GetAllIBuildingProperties().front();
  WalkerPropertiesList kinds{std::vector<WalkerProperties>{
      Kind("car", WalkerType::Car), Kind("citizen", WalkerType::Pedestrian), Kind("boat", WalkerType::Boat, SurfaceType::Water),
      Kind("mayor", WalkerType::Pedestrian, SurfaceType::Grass, {&house}, WalkerAvailability::None)}};
  engine::Event<> roadsChanged;
  // Held by pointer so that a provider registered by reference keeps its address when the vector
  // grows.
  std::vector<std::unique_ptr<OnePathProvider>> providers;
  std::unique_ptr<IsometricGrid> grid;
  // Declared last, so it is destroyed before the grid, the event and the kinds it was built with.
  std::unique_ptr<WalkerSpawnerManager> manager;
};

TEST_F(WalkersTest, EachTypeGetsItsShareOfTheSpawnableIndices) {
  struct Case {
    WalkerType type;
    int indices;
    std::size_t walkers;
  };
  // The pairs sit on either side of the count that earns a first walker: 2 pedestrian tiles give
  // none and 3 give one, with the same step at 7 for cars and 13 for boats. The 30 tiles giving 10
  // show the share growing in proportion.
  const Case cases[] = {{WalkerType::Pedestrian, 2, 0}, {WalkerType::Pedestrian, 3, 1}, {WalkerType::Car, 6, 0},
                        {WalkerType::Car, 7, 1},        {WalkerType::Boat, 12, 0},      {WalkerType::Boat, 13, 1},
                        {WalkerType::Pedestrian, 30, 10}};
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.indices);
    // Each case has its own paths and agents, so tiles and walkers from earlier cases do not add
    // to its counts.
    PathsGrid island;
    RoadAgentManager islandAgents(island);
    OnePathProvider provider(c.type);
    for (std::int32_t u = 0; u < c.indices; ++u) {
      island.RegisterPathProvider({u, 0}, provider);
      island.UpdatePathsAtIndex({u, 0});
    }
    WalkerSpawnerManager walkers(*grid, roadsChanged, *timing, island, islandAgents, kinds);
    walkers.SpawnRoadAgents(false);
    EXPECT_EQ(walkers.GetSpawner(c.type)->IslandWalkers().size(), c.walkers);
    // The other types have no paths here, so the whole island holds just the walkers of the tested
    // type.
    EXPECT_EQ(islandAgents.RoadAgents().size(), c.walkers);
  }
}

TEST_F(WalkersTest, AnIslandWithoutTheKindsSurfaceNeverGetsThem) {
  Build({"GGGGGGGG"});
  // Forty tiles are well past the 13 that earn a boat, so only the missing water can keep the
  // count at zero.
  AddPaths(WalkerType::Boat, 40, 0);
  manager->SpawnRoadAgents(false);
  EXPECT_TRUE(manager->GetSpawner(WalkerType::Boat)->IslandWalkerKinds().empty());
  EXPECT_EQ(Free(WalkerType::Boat), 0u);
}

TEST_F(WalkersTest, ARefreshReplacesAThirdOfTheTargetStartingWithTheNewestWalker) {
  Build();
  AddPaths(WalkerType::Pedestrian, 9, 0);
  manager->SpawnRoadAgents(false);
  const std::vector<Walker*> three = manager->GetSpawner(WalkerType::Pedestrian)->IslandWalkers();
  manager->SpawnRoadAgents(true);
  // With 9 tiles the target is 3, and a refresh at that size is expected to replace nobody.
  EXPECT_EQ(manager->GetSpawner(WalkerType::Pedestrian)->IslandWalkers(), three);

  AddPaths(WalkerType::Pedestrian, 12, 1);  // 21 indices: a target of 7, so two are replaced
  manager->SpawnRoadAgents(false);
  // A copy, so the list from before the refresh can still be compared afterwards.
  const std::vector<Walker*> before = manager->GetSpawner(WalkerType::Pedestrian)->IslandWalkers();
  ASSERT_EQ(before.size(), 7u);
  manager->SpawnRoadAgents(true);
  const std::vector<Walker*>& after = manager->GetSpawner(WalkerType::Pedestrian)->IslandWalkers();
  ASSERT_EQ(after.size(), 7u);
  // The list runs from oldest to newest: the first five of seven stay in order, and the last two,
  // at 5 and 6, are gone.
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 5, after.begin()));
  EXPECT_EQ(std::find(after.begin(), after.end(), before[6]), after.end());
  EXPECT_EQ(std::find(after.begin(), after.end(), before[5]), after.end());
}

TEST_F(WalkersTest, ABuildingKeepsItsReservedWalkerAndLosesItWhenItGoes) {
  Build();
  TestBuilding home(house);
  const std::vector<IWalkerReservation*>& reservations = manager->RegisterBuilding(home);
  ASSERT_EQ(reservations.size(), 1u);
  // No paths yet: the claim waits.
  EXPECT_EQ(reservations[0]->Walker(), nullptr);
  // Two tiles are too few to earn a pedestrian by share, so the single agent counted below can
  // only be the reserved one.
  AddPaths(WalkerType::Pedestrian, 2, 0);
  roadsChanged.Fire();
  ASSERT_NE(reservations[0]->Walker(), nullptr);
  EXPECT_EQ(reservations[0]->Walker()->WalkerProperties().BaseKey(), "mayor");
  EXPECT_EQ(agents.RoadAgents().size(), 1u);
  manager->DeregisterBuilding(home);
  EXPECT_TRUE(agents.RoadAgents().empty());

  // No kind names this building, so it gets no reservations. That relies on the property list's
  // last entry not being its first, which is the house.
  TestBuilding other(*list.GetAllIBuildingProperties().back());
  EXPECT_TRUE(manager->RegisterBuilding(other).empty());
  manager->DeregisterBuilding(other);
}

TEST_F(WalkersTest, CarsAreFoundBeforePedestriansAndATrimmedWalkerLeavesTown) {
  Build();
  // Three pedestrian tiles and seven car tiles earn exactly one walker each.
  AddPaths(WalkerType::Pedestrian, 3, 0);
  AddPaths(WalkerType::Car, 7, 1);
  manager->SpawnRoadAgents(false);
  Walker* first = manager->FindWalker([](const Walker&) { return true; });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->WalkerType(), WalkerType::Car);
  EXPECT_EQ(manager->FindWalkers([](const Walker&) { return true; }).size(), 2u);
  int removed = 0;
  agents.RoadAgentRemovedEvent.Add([&](RoadAgent&) { ++removed; });
  // Leaves six car tiles, one short of a car, so the next spawn call trims the car while the
  // pedestrian's three tiles still hold.
  paths.DeregisterPathProvider({0, 1});
  manager->SpawnRoadAgents(false);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(Free(WalkerType::Car), 0u);
}

// A town of roads, paths and a river with bridges, stepped for 10,000 frames.
TEST_F(WalkersTest, OverTenThousandFramesEveryWalkerStaysOnItsOwnKindOfTile) {
  Draw({"RRRRRRRRRRRR", "P....X.....P", "P....X.....P", "PPPPPXPPPPPP", ".....W......", ".....W......",
        "RRRRRXRRRRRR", "R....W.....R", "RRRRRXRRRRRR", ".....W......", "WWWWWWWWWWWW"});
  Build({"GGGGGGGGGGGG", "WWWWWWWWWWWW"});
  manager->SpawnRoadAgents(false);
  const auto expected = [&](WalkerType type) {
    const auto ratio = std::find_if(WalkerSpawnerManager::RoadToRoadAgentRatio.begin(),
                                    WalkerSpawnerManager::RoadToRoadAgentRatio.end(),
                                    [&](const auto& row) { return row.first == type; })->second;
    // The cast drops the fraction, so a share below one whole walker gives none.
    return static_cast<std::size_t>(static_cast<float>(paths.GetSpawnableIndices(type).size()) * ratio);
  };
  for (WalkerType type : {WalkerType::Car, WalkerType::Pedestrian, WalkerType::Boat}) {
    SCOPED_TRACE(static_cast<int>(type));
    // Guards against an empty pass: without walkers of every type the long run would prove nothing
    // about the missing one.
    EXPECT_GT(expected(type), 0u);
    EXPECT_EQ(Free(type), expected(type));
  }
  for (int frame = 0; frame < 10000; ++frame) {
    clock.Play(1.0 / 30.0);
    agents.UpdateAll(1.5f);
    // Looks at every tenth frame, starting with frame 0, which makes 1,000 rounds of checks.
    if (frame % 10 != 0) continue;
    for (const RoadAgent* agent : agents.RoadAgents()) {
      const RoadBase* road = roadsGrid.GetRoad(GridIndex(agent->Position()));
      ASSERT_NE(road, nullptr) << agent->Position().ToString() << " at frame " << frame;
      // A tile can hold several layers, as where a road bridges the river, so one layer of the
      // agent's type is enough.
      const bool ownKind = std::any_of(road->RoadLayers().Layers().begin(), road->RoadLayers().Layers().end(),
                                       [&](const RoadLayer& layer) {
                                         return layer.RoadTypeData().RoadPathData.WalkerType == agent->WalkerType();
                                       });
      ASSERT_TRUE(ownKind) << agent->Position().ToString() << " at frame " << frame;
    }
  }
  // The counts must still match the shares after the run, so walkers are neither lost nor piled
  // up.
  for (WalkerType type : {WalkerType::Car, WalkerType::Pedestrian, WalkerType::Boat}) EXPECT_EQ(Free(type), expected(type));
}

}  // namespace
}  // namespace isle
