/*
 * Lays sidewalks on a 16 by 16 island and checks the tiles, walker paths and decorations that come
 * out. Registering an area lays its stoeps and creates its nodes and paths; joins, path
 * connections and pieces follow with UpdateArea, so the order is register, then update. An area is
 * given by its highest index and its size: {{5, 5}, {2, 2}} covers 4 to 5 on both axes. NW and SE
 * are the sides toward lower and higher u, NE and SW those toward lower and higher v. Random draws
 * are scripted, which makes the picks repeatable.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/builder/stoeps/stoeps_manager.h"
#include "src/citylife/road_agents/paths_grid.h"
#include "src/citylife/road_agents/road_agent_path_assets.h"
#include "src/foundations/geometry/direction_extensions.h"
#include "src/foundations/testing/scripted_random_provider.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/setup_builder.h"

namespace isle {
namespace {

using Flags = StoepDecorationPlacementFlags;

// A grass island, its stoeps, and one decoration that fits every place (so every location shows a
// piece) unless a test gives its own list.
struct StoepsWorld {
  // The walkers' grid is null here, so a test in this world sees only the manager's own path data;
  // the pedestrian test builds a manager with a real grid.
  explicit StoepsWorld(std::vector<StoepDecorationProperties> decorations = {AnyPiece()})
      : grid(testing::UniformSetup(16, 16)), list(std::move(decorations)), manager(grid, nullptr, list, &random) {
    // Both counters run from construction on and are not reset, so the tests compare running
    // totals.
    manager.DecorationsGrid().DecorationAddedEvent.Add([this](const StoepDecoration&) { ++added; });
    manager.DecorationsGrid().DecorationRemovedEvent.Add([this](const StoepDecoration&) { ++removed; });
  }

  static StoepDecorationProperties AnyPiece() {
    return {"bench", SurfaceType::Grass, static_cast<Flags>(15), Direction::None, false, 1.0f};
  }

  // Enough draws for anything: the edges' end tiles take the first, the rest fall in the middle.
  void Script(std::size_t count = 200, float value = 0.25f) { random.floats.assign(count, value); }

  const Stoep& StoepAt(std::int32_t u, std::int32_t v) const {
    Stoep* stoep = nullptr;
    EXPECT_TRUE(manager.StoepsGrid().TryGetStoep({u, v}, stoep)) << u << "," << v;
    return *stoep;
  }

  // The manager is built from the three members above it and must not outlive them, so they have
  // to stay declared before it: members are built in this order and destroyed in reverse.
  testing::ScriptedRandomProvider random;
  IsometricGrid grid;
  StoepDecorationPropertiesList list;
  StoepsManager manager;
  int added = 0;
  int removed = 0;
};

TEST(StoepsTest, JoinsOfATwoByTwoAreaFaceEachOther) {
  StoepsWorld world;
  world.Script();
  StoepArea area({{5, 5}, {2, 2}}, true, true);
  world.manager.RegisterStoepArea(area);
  EXPECT_EQ(world.manager.StoepsGrid().Stoeps().size(), 4u);
  EXPECT_EQ(world.StoepAt(5, 5).StoepTile(), StoepTile());  // joins wait for the update
  world.manager.UpdateArea(area);
  // Within the area (5, 5) has its neighbours at (4, 5) and (5, 4), on its NW and NE sides, which
  // the first two flags stand for. (4, 4), at the opposite corner, joins on the other two.
  EXPECT_EQ(world.StoepAt(5, 5).StoepTile(), StoepTile(true, true, false, false));
  EXPECT_EQ(world.StoepAt(4, 4).StoepTile(), StoepTile(false, false, true, true));
  EXPECT_EQ(world.StoepAt(5, 4).SurfaceType(), SurfaceType::Grass);
}

// Tile pictures are named by one kind of ground; a set of kinds has no name, and its preview would
// ask for pictures that do not exist.
TEST(StoepsTest, APreviewLaysItsStoepOnOneNamedKindOfLand) {
  // One kind of land comes back unchanged. A set that holds Grass gives Grass, another set gives a
  // land kind it contains (Beach and Sand give Beach, Water and Rock give Rock), and None falls
  // back to Grass.
  const struct {
    SurfaceType building;
    SurfaceType preview;
  } cases[] = {
      {.building = SurfaceType::Grass, .preview = SurfaceType::Grass},
      {.building = SurfaceType::Snow, .preview = SurfaceType::Snow},
      {.building = SurfaceType::AnyTypeOfLand, .preview = SurfaceType::Grass},
      {.building = SurfaceType::Beach | SurfaceType::Sand, .preview = SurfaceType::Beach},
      {.building = SurfaceType::Mud | SurfaceType::Grass, .preview = SurfaceType::Grass},
      {.building = SurfaceType::Water | SurfaceType::Rock, .preview = SurfaceType::Rock},
      {.building = SurfaceType::None, .preview = SurfaceType::Grass},
  };
  for (const auto& c : cases) {
    const SurfaceType preview = StoepsGrid::PreviewSurfaceType(c.building);
    EXPECT_EQ(preview, c.preview) << static_cast<int>(c.building);
    // A picture is looked up by this name, so an empty one would mean the choice was still a set
    // of kinds.
    EXPECT_FALSE(NameOf(preview).empty()) << static_cast<int>(c.building);
  }
}

TEST(StoepsTest, UpdatesRaiseTileChangesOnlyForRealChangesAndNeighboursJoinAfterTheirOwnUpdate) {
  StoepsWorld world;
  world.Script();
  StoepArea left({{5, 5}, {1, 1}}, true, true);
  StoepArea right({{6, 5}, {1, 1}}, true, true);
  world.manager.RegisterStoepArea(left);
  world.manager.RegisterStoepArea(right);
  Stoep* leftStoep = nullptr;
  // The pointer is taken after registration, because the stoep exists only from then on; the
  // updates below change this same object.
  world.manager.StoepsGrid().TryGetStoep({5, 5}, leftStoep);
  int changes = 0;
  leftStoep->StoepTileChangedEvent.Add([&changes] { ++changes; });
  world.manager.UpdateArea(left);
  // The second update works out the same joins again, so the tile stays equal and the event is not
  // raised: one change in all.
  world.manager.UpdateArea(left);
  EXPECT_EQ(changes, 1);
  // The right area is only registered so far, yet its stoep already counts as a neighbour for the
  // join.
  EXPECT_TRUE(world.StoepAt(5, 5).StoepTile().SE);
  EXPECT_FALSE(world.StoepAt(6, 5).StoepTile().NW);  // its own area was not updated yet
  world.manager.UpdateArea(right);
  EXPECT_TRUE(world.StoepAt(6, 5).StoepTile().NW);
}

TEST(StoepsTest, DisabledAndRepeatedRegistrationsChangeNothing) {
  StoepsWorld world;
  world.Script();
  int stoepsAdded = 0;
  world.manager.StoepsGrid().StoepAddedEvent.Add([&stoepsAdded](Stoep&) { ++stoepsAdded; });
  StoepArea disabled({{3, 3}, {2, 2}}, false, true);
  // The manager returns before it records the area, so none of the three grids hears of it.
  world.manager.RegisterStoepArea(disabled);
  EXPECT_EQ(stoepsAdded, 0);
  StoepArea area({{3, 3}, {2, 2}}, true, true);
  world.manager.RegisterStoepArea(area);
  // The repeat stops at the set with a warning; otherwise the 2 by 2 area would be passed to the
  // grids a second time.
  world.manager.RegisterStoepArea(area);
  EXPECT_EQ(stoepsAdded, 4);
  world.manager.DeregisterStoepArea(area);
  EXPECT_TRUE(world.manager.StoepsGrid().Stoeps().empty());
  world.manager.DeregisterStoepArea(area);  // not registered any more
}

TEST(StoepsTest, AccessibilityChangesAreAnnouncedOnce) {
  StoepArea area({{1, 1}, {1, 1}}, true, false);
  int changes = 0;
  area.AccessibilityChangedEvent.Add([&changes](IStoepArea&) { ++changes; });
  area.SetAccessible(true);
  // Setting the value it already has must stay silent, since a listening grid would otherwise
  // rebuild for nothing.
  area.SetAccessible(true);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(area.IsAccessible());
}

TEST(StoepsTest, PathsWalkTheBorderAndJoinOnlyAccessibleNeighbours) {
  StoepsWorld world;
  world.Script();
  // Covers 4 to 6 on both axes: eight border tiles round the inner tile (5, 5).
  StoepArea big({{6, 6}, {3, 3}}, true, true);
  world.manager.RegisterStoepArea(big);
  const IReadOnlyStoepPathsGrid& paths = world.manager.PathsGrid();
  const StoepPath* path = nullptr;
  ASSERT_TRUE(paths.TryGetStoepPath({4, 4}, path));
  // Clockwise runs (4, 4), (5, 4), (6, 4) and on round. The corner is therefore entered from (4,
  // 5) on its SW side, or from outside on its NW side. Counter-clockwise is the same way reversed,
  // so these entry sides are its exit sides.
  EXPECT_EQ(path->ClockwisePathData()._entryDirections, Direction::SW | Direction::NW);
  EXPECT_EQ(path->CounterClockwisePathData()._exitDirections, Direction::SW | Direction::NW);
  ASSERT_TRUE(paths.TryGetStoepPath({5, 4}, path));
  // On this side tile NW leads back to the corner (4, 4) and NE faces out of the area.
  EXPECT_EQ(path->ClockwisePathData()._entryDirections, Direction::NW | Direction::NE);
  EXPECT_FALSE(paths.HasPath({5, 5}));  // inner tiles have none

  StoepArea single({{9, 9}, {1, 1}}, true, true);
  world.manager.RegisterStoepArea(single);
  ASSERT_TRUE(paths.TryGetStoepPath({9, 9}, path));
  // A one-tile area has no ring to go round, so its clockwise data is empty and every direction
  // belongs to the counter-clockwise lane.
  EXPECT_EQ(path->ClockwisePathData(), StoepPath::PathData::None);
  EXPECT_EQ(path->CounterClockwisePathData(), StoepPath::PathData::All);

  int changed = 0;
  world.manager.PathsGrid().PathsChangedEvent.Add([&changed] { ++changed; });
  world.manager.UpdateArea(big);
  // The event is raised once for the whole area, not once for each of its tiles.
  EXPECT_EQ(changed, 1);
  ASSERT_TRUE(paths.TryGetStoepPath({5, 4}, path));
  // Clockwise a walker comes in from (4, 4) and leaves toward (6, 4).
  EXPECT_TRUE(path->PathTile().NW.ClockwiseConnection.CanEnter);
  EXPECT_TRUE(path->PathTile().SE.ClockwiseConnection.CanExit);
  EXPECT_EQ(path->PathTile().SW, StoepPathConnections::None);  // the inner tile has no path

  // No UpdateArea call is needed here: the change of access alone triggers the second event.
  big.SetAccessible(false);  // the area updates itself
  EXPECT_EQ(changed, 2);
  // The closed area keeps its path objects with empty tiles, so the pointer fetched earlier shows
  // the change; only deregistering takes the paths away.
  EXPECT_EQ(path->PathTile(), StoepPathTile::Empty);
  world.manager.DeregisterStoepArea(big);
  EXPECT_FALSE(paths.HasPath({4, 4}));
}

// Walkers use the sidewalks: the border tiles of an open area offer the island's paths grid a ring
// in both directions, which closes again when the area does.
TEST(StoepsTest, AnOpenAreaGivesPedestriansARingRoundItsBorderInBothDirections) {
  std::unique_ptr<RoadPathAssetCollection> collection = RoadPathAssetCollection::Load();
  collection->Initialize();
  PathsGrid pathsGrid;
  testing::ScriptedRandomProvider random;
  random.floats.assign(200, 0.25f);
  const IsometricGrid grid(testing::UniformSetup(16, 16));
  // No decorations are needed for this test, so the list is empty and no piece can be placed.
  const StoepDecorationPropertiesList none(std::vector<StoepDecorationProperties>{});
  StoepsManager manager(grid, &pathsGrid, none, &random);
  StoepArea area({{6, 6}, {3, 3}}, true, true);
  StoepArea lone({{12, 12}, {1, 1}}, true, true);
  manager.RegisterStoepArea(area);
  manager.RegisterStoepArea(lone);
  // The connections between tiles are worked out by the update, so the ring is checked only after
  // both areas had theirs.
  manager.UpdateArea(area);
  manager.UpdateArea(lone);

  // Eight border tiles; the middle and a lone tile with no neighbour have no way through.
  EXPECT_EQ(pathsGrid.GetSpawnableIndices(WalkerType::Pedestrian).size(), 8u);
  EXPECT_TRUE(pathsGrid.GetPathsAtIndex({5, 5}, WalkerType::Pedestrian).empty());
  EXPECT_TRUE(pathsGrid.GetPathsAtIndex({12, 12}, WalkerType::Pedestrian).empty());
  // A side tile is walked through both ways; each way leaves where the next tile takes it in.
  const auto side = pathsGrid.GetPathsAtIndex({5, 4}, WalkerType::Pedestrian);
  // One path for the clockwise lane and one for the counter-clockwise lane.
  ASSERT_EQ(side.size(), 2u);
  for (const RoadAgentPathPtr& path : side) {
    SCOPED_TRACE(static_cast<int>(path->EntryDirection()));
    // A side tile is crossed straight, so a walker who comes in from NW goes out toward SE.
    EXPECT_EQ(path->EntryDirection(), DirectionExtensions::Opposite(path->ExitDirection()));
    // ExitIndex is the tile the walker steps onto, and that tile is entered from the side opposite
    // to the exit: leaving (5, 4) toward SE means entering (6, 4) from NW.
    const auto next = pathsGrid.GetPathsFromDirectionAtIndex(path->ExitIndex(), WalkerType::Pedestrian,
                                                             DirectionExtensions::Opposite(path->ExitDirection()));
    ASSERT_FALSE(next.empty());
    // The two lanes meet at the tiles' common side.
    const GridPoint end = path->Position(path->TotalDistance());
    const GridPoint start = next.front()->Position(0);
    EXPECT_NEAR(end.U, start.U, 1e-4);
    EXPECT_NEAR(end.V, start.V, 1e-4);
  }
  // Round the ring: twelve steps through corner and side tiles, never off the border.
  RoadAgentPathPtr path = side.front();
  // The ring has eight tiles, so twelve steps make a lap and a half and also cross the point where
  // the walk began.
  for (int step = 0; step < 12; ++step) {
    const auto next = pathsGrid.GetPathsFromDirectionAtIndex(path->ExitIndex(), WalkerType::Pedestrian,
                                                             DirectionExtensions::Opposite(path->ExitDirection()));
    // Exactly one continuation keeps the walker in its lane; a second one would let it turn round
    // or change lanes.
    ASSERT_EQ(next.size(), 1u) << step;
    path = next.front();
    const GridIndex at = path->ExitIndex();
    EXPECT_FALSE(at.u == 5 && at.v == 5);
    EXPECT_TRUE(at.u >= 4 && at.u <= 6 && at.v >= 4 && at.v <= 6) << at.u << "," << at.v;
  }

  // Closing and reopening reach the walkers' grid through the area's own event. The lone tile
  // offers no spawnable index at any time, so the counts go from 8 to 0 and back to 8.
  area.SetAccessible(false);
  EXPECT_TRUE(pathsGrid.GetSpawnableIndices(WalkerType::Pedestrian).empty());
  area.SetAccessible(true);
  EXPECT_EQ(pathsGrid.GetSpawnableIndices(WalkerType::Pedestrian).size(), 8u);
  manager.DeregisterStoepArea(area);
  EXPECT_TRUE(pathsGrid.GetSpawnableIndices(WalkerType::Pedestrian).empty());
}

TEST(StoepsTest, AnAccessiblePathMayBeEnteredFromAClosedNeighbourButNotLeftTowardIt) {
  StoepsWorld world;
  world.Script();
  StoepArea open({{5, 5}, {1, 1}}, true, true);
  StoepArea closed({{6, 5}, {1, 1}}, true, false);
  world.manager.RegisterStoepArea(open);
  world.manager.RegisterStoepArea(closed);
  // Only the open area is updated, because the connections under test belong to its own tile.
  world.manager.UpdateArea(open);
  const StoepPath* path = nullptr;
  ASSERT_TRUE(world.manager.PathsGrid().TryGetStoepPath({5, 5}, path));
  // The closed tile (6, 5) lies on the SE side. Both areas are single tiles, whose directions all
  // belong to the counter-clockwise lane, so that is the connection to look at.
  EXPECT_TRUE(path->PathTile().SE.CounterClockwiseConnection.CanEnter);
  EXPECT_FALSE(path->PathTile().SE.CounterClockwiseConnection.CanExit);
}

TEST(StoepsTest, ASingleAreaGetsCornerPiecesNudgedInward) {
  StoepsWorld world;
  world.Script();
  StoepArea area({{5, 5}, {1, 1}}, true, true);
  world.manager.RegisterStoepArea(area);
  EXPECT_EQ(world.added, 0);  // registering places nothing
  world.manager.UpdateArea(area);
  // Four corners and four edges of the one tile get a piece each.
  EXPECT_EQ(world.added, 8);
  // FindNode is called on the concrete graph, which the manager returns as a read-only grid. The
  // cast holds as long as the manager builds a StoepDecorationsGraph.
  const auto& graph = static_cast<const StoepDecorationsGraph&>(world.manager.DecorationsGrid());
  // Points are numbered so that tile (5, 5) has its corners from (4, 4) to (5, 5). Each piece
  // moves 0.1 toward the tile's middle on both axes, so 4 becomes 4.1 and 5 becomes 4.9.
  const struct {
    GridIndex index;
    GridPoint position;
  } corners[] = {{{4, 4}, {4.1f, 4.1f}}, {{5, 4}, {4.9f, 4.1f}}, {{5, 5}, {4.9f, 4.9f}}, {{4, 5}, {4.1f, 4.9f}}};
  for (const auto& corner : corners) {
    const auto* node = graph.FindNode(corner.index);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetPlacementFlags(), Flags::Corner);
    ASSERT_NE(node->Decoration(), nullptr);
    EXPECT_NEAR(node->Decoration()->Position().U, corner.position.U, 1e-5);
    EXPECT_NEAR(node->Decoration()->Position().V, corner.position.V, 1e-5);
    EXPECT_FALSE(node->Decoration()->IsMirrored());
  }
  for (const StoepDecoration* piece : graph.GetDecorations(area)) EXPECT_EQ(piece->Areas().size(), 1u);
  EXPECT_EQ(graph.GetDecorations(area).size(), 8u);
  // The eight old pieces are removed and eight new ones added, which brings the running total of
  // additions to 16.
  world.manager.UpdateArea(area);  // every piece is picked anew
  EXPECT_EQ(world.removed, 8);
  EXPECT_EQ(world.added, 16);
}

TEST(StoepsTest, AdjacentAreasShareAJunctionAndDeregisteringOneRepicksIt) {
  StoepsWorld world;
  world.Script();
  StoepArea left({{5, 5}, {1, 1}}, true, true);
  StoepArea right({{6, 5}, {1, 1}}, true, true);
  world.manager.RegisterStoepArea(left);
  world.manager.RegisterStoepArea(right);
  world.manager.UpdateArea(left);
  world.manager.UpdateArea(right);
  const auto& graph = static_cast<const StoepDecorationsGraph&>(world.manager.DecorationsGrid());
  // This point is the left tile's corner at high u and the right tile's corner at low u, so both
  // areas share one node.
  const auto* node = graph.FindNode({5, 5});
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Areas().size(), 2u);
  EXPECT_EQ(node->GetPlacementFlags(), Flags::Junction);
  // The left tile pulls the piece toward lower u and the right tile toward higher u, which cancels
  // out. Both lie on the lower v side of the point, so 0.1 in that direction remains.
  EXPECT_NEAR(node->Offset().U, 0.0f, 1e-6);
  EXPECT_NEAR(node->Offset().V, -0.1f, 1e-6);

  world.manager.DeregisterStoepArea(right);
  // The node outlives the removal because the left area still uses it, so the pointer stays good
  // and the place turns back into a corner.
  EXPECT_EQ(node->Areas().size(), 1u);
  EXPECT_EQ(node->GetPlacementFlags(), Flags::Corner);
  EXPECT_EQ(graph.FindNode({6, 4}), nullptr);  // only the right area had a corner there
  // The left area is left with a full set of its own, four corners and four edges.
  EXPECT_EQ(graph.Decorations().size(), 8u);
}

TEST(StoepsTest, FourStoepsAroundAPointMakeAnAlley) {
  StoepsWorld world;
  world.Script();
  // The four tiles meet at the point (5, 5), and each belongs to a different area.
  StoepArea a({{5, 5}, {1, 1}}, true, true), b({{6, 5}, {1, 1}}, true, true), c({{6, 6}, {1, 1}}, true, true),
      d({{5, 6}, {1, 1}}, true, true);
  for (StoepArea* area : {&a, &b, &c, &d}) world.manager.RegisterStoepArea(*area);
  // Updating one area is enough here: the node knows all four areas from their registration.
  world.manager.UpdateArea(a);
  const auto& graph = static_cast<const StoepDecorationsGraph&>(world.manager.DecorationsGrid());
  const auto* node = graph.FindNode({5, 5});
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Areas().size(), 4u);
  EXPECT_EQ(node->GetPlacementFlags(), Flags::Alley);
  // The pulls of four tiles round one point cancel on both axes, so the piece stands exactly on
  // the point.
  EXPECT_EQ(node->Offset().U, 0.0f);
  EXPECT_EQ(node->Offset().V, 0.0f);
}

TEST(StoepsTest, OrientationDecidesWhereAPieceFitsAndWhetherItIsMirrored) {
  const StoepDecorationProperties neMirrorable("lamp", SurfaceType::Grass, static_cast<Flags>(15), Direction::NE, true, 1);
  const StoepDecorationProperties neFixed("sign", SurfaceType::Grass, static_cast<Flags>(15), Direction::NE, false, 1);
  const StoepDecorationProperties all("fountain", SurfaceType::Grass, static_cast<Flags>(15), Direction::All, false, 1);
  // In the cases below the mask 3 admits corners and junctions but not straight edges.
  const StoepDecorationProperties cornerOnly("pot", SurfaceType::Grass, static_cast<Flags>(3), Direction::None,
                                             false, 1);
  // The side matters on straight edges: a mirrorable NE piece also fits NW, a fixed one does not,
  // and one facing all ways fits no single side such as NE. On corners and alleys the side is None
  // and orientation does not rule a piece out.
  const struct {
    const StoepDecorationProperties* piece;
    Flags place;
    Direction side;
    bool fits;
  } cases[] = {
      {&neMirrorable, Flags::Straight, Direction::NW, true},  {&neMirrorable, Flags::Straight, Direction::SE, false},
      {&neFixed, Flags::Straight, Direction::NW, false},      {&neFixed, Flags::Corner, Direction::None, true},
      {&all, Flags::Straight, Direction::NE, false},          {&all, Flags::Alley, Direction::None, true},
      {&cornerOnly, Flags::Junction, Direction::None, true},  {&cornerOnly, Flags::Straight, Direction::SW, false},
      {&cornerOnly, Flags::Corner, Direction::None, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.piece->IsValidPlacement(SurfaceType::Grass, c.place, c.side), c.fits)
        << c.piece->BaseKey() << " " << static_cast<int>(c.place) << " " << static_cast<int>(c.side);
  }
  // The side matches here, so it is the ground alone that rules the piece out.
  EXPECT_FALSE(neMirrorable.IsValidPlacement(SurfaceType::Beach, Flags::Straight, Direction::NE));

  // A piece without orientation is reported mirrored on every edge and not on the corners.
  StoepsWorld world;
  world.Script();
  StoepArea area({{5, 5}, {1, 1}}, true, true);
  world.manager.RegisterStoepArea(area);
  world.manager.UpdateArea(area);
  // Each true counts as 1. Of the eight pieces round a single tile the four on the edges are
  // mirrored.
  int mirrored = 0;
  for (const StoepDecoration* piece : world.manager.DecorationsGrid().Decorations()) mirrored += piece->IsMirrored();
  EXPECT_EQ(mirrored, 4);
}

TEST(StoepsTest, TheWeightedPickTakesTheFirstRunningSumPastTheDraw) {
  // On a grass corner only a (weight 1) and b (weight 3) fit, so the running sums are 1 and 4; the
  // water piece's weight of 5 must not count.
  StoepDecorationPropertiesList list({{"a", SurfaceType::Grass, Flags::Corner, Direction::None, false, 1},
                                      {"water", SurfaceType::Water, Flags::Corner, Direction::None, false, 5},
                                      {"b", SurfaceType::Grass, Flags::Corner, Direction::None, false, 3}});
  testing::ScriptedRandomProvider random;
  // 0.5 lies below the first sum and gives a; 1.5 passes it and gives b. 4.0 equals the total, the
  // upper end of the range, and must still give the last fitting piece rather than none.
  random.floats = {0.5f, 1.5f, 4.0f};
  EXPECT_EQ(list.TryGetRandomStoepDecoration(SurfaceType::Grass, Flags::Corner, Direction::None, &random)->BaseKey(), "a");
  EXPECT_EQ(list.TryGetRandomStoepDecoration(SurfaceType::Grass, Flags::Corner, Direction::None, &random)->BaseKey(), "b");
  EXPECT_EQ(list.TryGetRandomStoepDecoration(SurfaceType::Grass, Flags::Corner, Direction::None, &random)->BaseKey(), "b");
  // The draw runs from 0 to the sum of the fitting weights, 1 + 3.
  EXPECT_EQ(random.floatDraws.back(), std::make_pair(0.0f, 4.0f));
  EXPECT_EQ(list.TryGetRandomStoepDecoration(SurfaceType::Grass, Flags::Alley, Direction::None, &random), nullptr);

  // A place where nothing fits gets no piece and no event.
  StoepsWorld world({{"water", SurfaceType::Water, Flags::Corner, Direction::None, false, 1}});
  // The only piece needs water and this island is grass, so the area's places all stay empty.
  world.Script();
  StoepArea area({{5, 5}, {1, 1}}, true, true);
  world.manager.RegisterStoepArea(area);
  world.manager.UpdateArea(area);
  EXPECT_EQ(world.added, 0);
}

}  // namespace
}  // namespace isle
