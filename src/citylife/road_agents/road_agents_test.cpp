/*
 * Checks road agents from the bottom up: single paths and templates, the paths a grid of roads
 * yields, and walkers that travel along them. Roads are drawn as text, where a character's column
 * is u and its row is v. Walker tests put time forward on a test clock and, where the route
 * matters, script the random picks, so every end position can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/base/random.h"
#include "engine/core/testing/log_capture.h"
#include "src/citylife/road_agents/roads_grid_path_generator.h"
#include "src/citylife/testing/city_life_world.h"
#include "src/citylife/walkers/walker.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/foundations/testing/scripted_random_provider.h"

namespace isle {
namespace {

using testing::LayersOf;

// Leaves the four neighbour types at Ignore, so no side is blocked.
RoadAgentPathAsset Straight(Direction entry, Direction exit, std::vector<GridPoint> points) {
  return RoadAgentPathAsset(entry, exit, std::move(points));
}

// Placed on tile (3, 4), the offsets become (3, 4.5), (3.5, 4.5) and (3.5, 5.5), with total
// distances 0, 0.5 and 1.5. A distance that falls exactly on a waypoint belongs to that waypoint,
// so 0.5 gives index 1. Distance 1.0 is halfway along the second leg, hence v = 5.0, and 9 is held
// at the last point.
TEST(RoadAgentPathTest, WaypointsCarryTheirDistancesAndPositionsClampToTheEnds) {
  const RoadAgentPathAsset asset = Straight(Direction::NW, Direction::SE, {{0, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.5f}});
  const RoadAgentPath path({3, 4}, WalkerType::Car, asset);
  EXPECT_EQ(path.ExitIndex(), (GridIndex{4, 4}));
  EXPECT_FLOAT_EQ(path.TotalDistance(), 1.5f);
  EXPECT_EQ(path.Waypoints()[0].GridPoint, (GridPoint{3, 4.5f}));
  struct Case {
    float distance;
    std::size_t index;
    GridPoint position;
  };
  const Case cases[] = {{0, 0, {3, 4.5f}},       {0.25f, 0, {3.25f, 4.5f}}, {0.5f, 1, {3.5f, 4.5f}},
                        {1.0f, 1, {3.5f, 5.0f}}, {1.5f, 2, {3.5f, 5.5f}},    {9.0f, 2, {3.5f, 5.5f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    EXPECT_EQ(RoadAgentPath::CalculateWaypointIndex(c.distance, path.Waypoints()), c.index);
    EXPECT_NEAR(path.Position(c.distance).U, c.position.U, 1e-5);
    EXPECT_NEAR(path.Position(c.distance).V, c.position.V, 1e-5);
  }
  // Without an exit side there is no neighbour to lead to, so the exit index is the path's own
  // tile.
  const RoadAgentPath ending({0, 0}, WalkerType::Car, Straight(Direction::NW, Direction::None, {{0, 0}, {1, 0}}));
  EXPECT_EQ(ending.ExitIndex(), (GridIndex{0, 0}));
}

// Of the five templates three are refused: one has a single waypoint, one has two equal waypoints
// and so no length, and one enters from an unknown side. The two good ones around them must
// survive, which shows that a bad template does not take its set with it.
TEST(RoadAgentPathAssetsTest, TemplatesWithoutTwoWaypointsOrALengthAreRefused) {
  const nlohmann::json root = nlohmann::json::parse(R"({"entries": [{"key": "Straight", "value": {"paths": [
      {"entry": "NW", "exit": "SE", "waypoints": [[0, 0.5], [1, 0.5]]},
      {"entry": "NE", "exit": "SW", "waypoints": [[0.5, 0]]},
      {"entry": "SE", "exit": "NW", "waypoints": [[0.5, 0.5], [0.5, 0.5]]},
      {"entry": "Up", "exit": "NW", "waypoints": [[0, 0], [1, 1]]},
      {"entry": "SW", "exit": "NE", "block": ["NW"], "waypoints": [[0.5, 1], [0.5, 0]]}]}}]})");
  engine::testing::LogCapture log;
  std::unique_ptr<RoadPathAssetCollection> collection = RoadPathAssetCollection::FromJson(root, "test");
  // Makes this collection the one that the static GetAsset below looks in.
  collection->Initialize();
  const auto assets = RoadPathAssetCollection::GetAsset(WalkerPathType::Straight);
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(assets->PathAssets().size(), 2u);
  EXPECT_NE(assets->GetPathAsset({Direction::NW, Direction::SE}), nullptr);
  EXPECT_EQ(assets->GetPathAsset({Direction::NE, Direction::SW}), nullptr);
  EXPECT_EQ(assets->GetPathAsset({Direction::SW, Direction::NE})->GetNeighbourType(Direction::NW), NeighbourType::Block);
  // All is not a single side, so it takes the default branch and counts as blocked.
  EXPECT_EQ(assets->GetPathAsset({Direction::SW, Direction::NE})->GetNeighbourType(Direction::All), NeighbourType::Block);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "needs two waypoints and a length"));
}

class PathsGridTest : public ::testing::Test, protected testing::CityLifeWorld {
 protected:
  // Keeps the order in which the grid lists the paths, so the comparisons in the tests check that
  // order as well as the contents.
  std::vector<std::pair<Direction, Direction>> PathsAt(GridIndex index, WalkerType type) const {
    std::vector<std::pair<Direction, Direction>> result;
    for (const RoadAgentPathPtr& path : paths.GetPathsAtIndex(index, type)) {
      result.emplace_back(path->EntryDirection(), path->ExitDirection());
    }
    return result;
  }
  using Pairs = std::vector<std::pair<Direction, Direction>>;
};

// Tile (2, 1) has road on both sides along u and gets a path each way, while the ends (1, 1) and
// (3, 1) have one neighbour and send traffic back to it. The one-way pair shows paths that start
// or stop inside a tile, written with None on that side.
TEST_F(PathsGridTest, RoadsOfferThroughTurningAndStartingPathsByTheirJoins) {
  // A road along u from (1,1) to (3,1); a one-way road flowing SE from (1,3) to (2,3).
  Draw({"....", ".RRR"});
  Lay({1, 3}, LayersOf({{RoadType::OneWayRoad, Direction::SE}}));
  Lay({2, 3}, LayersOf({{RoadType::OneWayRoad, Direction::SE}}));
  EXPECT_EQ(PathsAt({2, 1}, WalkerType::Car), (Pairs{{Direction::NW, Direction::SE}, {Direction::SE, Direction::NW}}));
  // Dead ends turn traffic round.
  EXPECT_EQ(PathsAt({3, 1}, WalkerType::Car), (Pairs{{Direction::NW, Direction::NW}}));
  EXPECT_EQ(PathsAt({1, 1}, WalkerType::Car), (Pairs{{Direction::SE, Direction::SE}}));
  // The one-way road's first tile only has exits, so it gets one starting path; its last tile an end.
  EXPECT_EQ(PathsAt({1, 3}, WalkerType::Car), (Pairs{{Direction::None, Direction::SE}}));
  EXPECT_EQ(PathsAt({2, 3}, WalkerType::Car), (Pairs{{Direction::NW, Direction::None}}));
  EXPECT_TRUE(PathsAt({2, 1}, WalkerType::Pedestrian).empty());
  // A side without a road and a tile without any road both give an empty list, not an error.
  EXPECT_TRUE(paths.GetPathsFromDirectionAtIndex({2, 1}, WalkerType::Car, Direction::NE).empty());
  EXPECT_TRUE(paths.GetPathsFromDirectionAtIndex({9, 9}, WalkerType::Car, Direction::NW).empty());
  EXPECT_EQ(paths.GetPathsFromDirectionAtIndex({2, 1}, WalkerType::Car, Direction::NW).size(), 1u);
}

// The middle tile holds a road along u and a river along v. Each walker type sees only the paths
// of its own layer, so no car turns into the water.
TEST_F(PathsGridTest, ACrossingGivesEachLayerPathsForItsOwnWalkers) {
  Draw({".W.", "RXR", ".W."});
  EXPECT_EQ(PathsAt({1, 1}, WalkerType::Car), (Pairs{{Direction::NW, Direction::SE}, {Direction::SE, Direction::NW}}));
  // Boats never enter a crossing, so its river layer only starts them; and nobody walks there.
  EXPECT_EQ(PathsAt({1, 1}, WalkerType::Boat), (Pairs{{Direction::None, Direction::NE}}));
  EXPECT_TRUE(PathsAt({1, 1}, WalkerType::Pedestrian).empty());
}

// Tile (1, 1) is joined to NW, NE and SE. The neighbour types are given in the order NW, NE, SW,
// SE, so the first template blocks NE, where a road is, and the second blocks SW, where none is.
TEST_F(PathsGridTest, ABlockedSideForbidsATemplateTowardsAConnectedNeighbour) {
  Draw({".R.", "RRR"});
  const RoadLayer& layer = roadsGrid.GetRoad({1, 1})->RoadLayers().Layers()[0];
  const RoadAgentPathAssets assets({RoadAgentPathAsset(Direction::NW, Direction::SE, {{0, 0.5f}, {1, 0.5f}},
                                                       NeighbourType::Ignore, NeighbourType::Block),
                                    RoadAgentPathAsset(Direction::SE, Direction::NW, {{1, 0.5f}, {0, 0.5f}},
                                                       NeighbourType::Ignore, NeighbourType::Ignore,
                                                       NeighbourType::Block)});
  const std::vector<RoadAgentPathPtr> generated = RoadsGridPathGenerator::GeneratePaths({1, 1}, layer, &assets);
  // NE is joined, SW is not: only the template that blocks SW is used.
  ASSERT_EQ(generated.size(), 1u);
  EXPECT_EQ(generated[0]->EntryDirection(), Direction::SE);
}

// An updated tile is taken out and added again at the back. The order matters to the walker tests
// below, whose first scripted number picks the spawn tile by its place in this list.
TEST_F(PathsGridTest, RegeneratingAnIndexMovesItToTheEndOfTheSpawnableList) {
  Draw({"RRR"});
  EXPECT_EQ(paths.GetSpawnableIndices(WalkerType::Car), (std::vector<GridIndex>{{0, 0}, {1, 0}, {2, 0}}));
  paths.UpdatePathsAtIndex({0, 0});
  EXPECT_EQ(paths.GetSpawnableIndices(WalkerType::Car), (std::vector<GridIndex>{{1, 0}, {2, 0}, {0, 0}}));
  roadsGrid.RemoveRoad({1, 0});
  EXPECT_EQ(paths.GetSpawnableIndices(WalkerType::Car), (std::vector<GridIndex>{{2, 0}, {0, 0}}));
  EXPECT_TRUE(paths.GetSpawnableIndices(WalkerType::Boat).empty());
}

TEST_F(PathsGridTest, APathsSuccessorsFollowTheExitTileThroughUpdatesAndRemoval) {
  Draw({"RRR"});
  // The path through the middle tile towards (2, 0). It is kept for the whole test, while the
  // lambda below asks for its successors afresh on each call.
  const RoadAgentPathPtr east = paths.GetPathsFromDirectionAtIndex({1, 0}, WalkerType::Car, Direction::NW)[0];
  ASSERT_EQ(east->ExitIndex(), (GridIndex{2, 0}));
  const auto successors = [&] {
    Pairs result;
    for (const RoadAgentPathPtr& path : paths.GetSuccessorPaths(*east)) {
      result.emplace_back(path->EntryDirection(), path->ExitDirection());
    }
    return result;
  };
  // Tile (2, 0) is a dead end, so the one way on is to enter from NW and turn back to NW.
  EXPECT_EQ(successors(), (Pairs{{Direction::NW, Direction::NW}}));
  // Regenerating a tile replaces its lists instead of adding to them, and leaves its neighbours' alone.
  paths.UpdatePathsAtIndex({2, 0});
  paths.UpdatePathsAtIndex({2, 0});
  EXPECT_EQ(successors(), (Pairs{{Direction::NW, Direction::NW}}));
  EXPECT_EQ(PathsAt({2, 0}, WalkerType::Car), (Pairs{{Direction::NW, Direction::NW}}));
  EXPECT_EQ(PathsAt({1, 0}, WalkerType::Car), (Pairs{{Direction::NW, Direction::SE}, {Direction::SE, Direction::NW}}));
  roadsGrid.RemoveRoad({2, 0});
  EXPECT_TRUE(successors().empty());
  EXPECT_TRUE(PathsAt({2, 0}, WalkerType::Car).empty());
  // A path that ends inside its tile goes on only with one that starts there.
  Lay({5, 5}, LayersOf({{RoadType::OneWayRoad, Direction::SE}}));
  Lay({6, 5}, LayersOf({{RoadType::OneWayRoad, Direction::SE}}));
  // Tile (6, 5) is the last of the one-way pair. The only starting path is on (5, 5), a different
  // tile, so this path has no successor.
  const RoadAgentPathPtr end = paths.GetPathsAtIndex({6, 5}, WalkerType::Car)[0];
  ASSERT_EQ(end->ExitDirection(), Direction::None);
  EXPECT_TRUE(paths.GetSuccessorPaths(*end).empty());
}

// Adds the car that the walker tests below send out on the drawn roads.
class RoadAgentTest : public PathsGridTest {
 protected:
  WalkerProperties car{"walkerCarRed", WalkerType::Car, WalkerAvailability::Island, SurfaceType::Grass};
};

// No road is drawn, so there is no tile to start from; the refused walker must not be left in the
// list of agents.
TEST_F(RoadAgentTest, WithoutSpawnableIndicesSpawningFailsAndTheListStays) {
  Walker walker(car, *timing, paths);
  EXPECT_FALSE(agents.TrySpawnRoadAgent(walker));
  EXPECT_TRUE(agents.RoadAgents().empty());
}

// At 2 tiles a second, 0.75 seconds is 1.5 tiles. The first tile takes 1 of them, and the
// remaining 0.5 is spent in (2, 0), whose path leads on to (3, 0). Heading along u gives the angle
// 305.
TEST_F(RoadAgentTest, AnAgentCarriesItsLeftoverDistanceIntoTheNextTileAndHeadsAlongItsWay) {
  Draw({"RRRR"});
  testing::ScriptedRandomProvider random;
  // Spawnable index (1,0); its NW-to-SE path; then the one path on from each tile.
  random.ints = {1, 0, 0, 0, 0};
  Walker walker(car, *timing, paths, &random);
  ASSERT_TRUE(agents.TrySpawnRoadAgent(walker));
  ASSERT_EQ(walker.Path()->EntryDirection(), Direction::NW);
  clock.Play(0.75);
  walker.Update(2.0f);
  EXPECT_EQ(walker.Path()->ExitIndex(), (GridIndex{3, 0}));
  EXPECT_NEAR(walker.AmountTraveledInTile(), 0.5f, 1e-4);
  EXPECT_NEAR(walker.Angle(), 305.0f, 1e-3);
}

// The time counted in one update is capped at 300 seconds. From (2, 0) that is 30 tiles, to (32,
// 0), whose exit is (33, 0); the full 600 seconds would be 60 tiles, more than the row of 40 has.
TEST_F(RoadAgentTest, AGapOfTenMinutesMovesOnlyFiveMinutesWorth) {
  Draw({std::string(40, 'R')});
  testing::ScriptedRandomProvider random;
  random.ints = {2, 0};
  // One pick for each tile entered. Thirty are used, so 40 is enough.
  for (int i = 0; i < 40; ++i) random.ints.push_back(0);
  Walker walker(car, *timing, paths, &random);
  ASSERT_TRUE(agents.TrySpawnRoadAgent(walker));
  ASSERT_EQ(walker.Path()->ExitIndex(), (GridIndex{3, 0}));
  clock.Play(600);
  walker.Update(0.1f);
  // 30 tiles at 0.1 a second for 300 seconds, not 60.
  EXPECT_EQ(walker.Path()->ExitIndex(), (GridIndex{33, 0}));
}

// The tile has no road to its NW, so the path entering from NE comes first in its list and the
// scripted path pick is 0. The 0.3 tiles travelled keep the walker on its first, straight path.
TEST_F(RoadAgentTest, AnAgentHeadingAlongVFacesThirtyFiveDegrees) {
  Draw({"R", "R", "R", "R"});
  testing::ScriptedRandomProvider random;
  // Index (0,1), its NE-to-SW path (second in NW, NE, SE, SW entry order).
  random.ints = {1, 0, 0, 0};
  Walker walker(car, *timing, paths, &random);
  ASSERT_TRUE(agents.TrySpawnRoadAgent(walker));
  ASSERT_EQ(walker.Path()->EntryDirection(), Direction::NE);
  clock.Play(0.3);
  walker.Update(1.0f);
  EXPECT_NEAR(walker.Angle(), 35.0f, 1e-3);
}

// The random picks are not scripted, because either start tile leads to the same end: at 1 tile a
// second the 10 simulated seconds are far more than the two tiles need. The later updates and the
// explicit Remove must not raise the removed event a second time.
TEST_F(RoadAgentTest, AnAgentWithNowhereToGoLeavesTownOnce) {
  Lay({1, 1}, LayersOf({{RoadType::OneWayRoad, Direction::SE}}));
  Lay({2, 1}, LayersOf({{RoadType::OneWayRoad, Direction::SE}}));
  Walker walker(car, *timing, paths);
  ASSERT_TRUE(agents.TrySpawnRoadAgent(walker));
  int removed = 0;
  agents.RoadAgentRemovedEvent.Add([&](RoadAgent&) { ++removed; });
  for (int i = 0; i < 100; ++i) {
    clock.Play(0.1);
    agents.UpdateAll(1.0f);
  }
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(agents.RoadAgents().empty());
  walker.Remove();
  EXPECT_EQ(removed, 1);
}

}  // namespace
}  // namespace isle
