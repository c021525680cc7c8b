/*
 * Checks the grid's rules in memory: bounds, ground types, placement, removal, moves, events,
 * queries, drawing order and the shares of each ground type. Most tests build a grid from a
 * uniform or drawn setup, add fake objects and compare cells, logs and events. Areas are anchored
 * at their greatest u and v and extend toward smaller values, so a 3x3 area at (9,9) covers 7..9;
 * the expected tiles throughout follow from that. Moves start at the object: its MovedEvent
 * reaches the grid, which rewrites its cells and then raises its own event. In drawn setups a
 * character stands for a tile, with u along the string and v down the rows.
 */
#include "src/grid/isometric_grid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/testing/fake_grid_object.h"
#include "src/grid/testing/setup_builder.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using testing::FakeGridObject;
using testing::FakeTileProperties;

// Counts the grid's events and checks, as each arrives, that the grid already shows the change.
struct EventLog {
  // The handlers capture this log and the grid by reference, so the log has to stay in place for
  // as long as the grid raises events. Because they read the grid while the event is running, they
  // fail if the grid were to announce a change before its cells and lookups are updated.
  explicit EventLog(IsometricGrid& grid) {
    grid.GridObjectAddedEvent.Add([&](IGridObject& object) {
      ++added;
      EXPECT_EQ(grid.GetGridObject(object.Area().Index()), &object);
    });
    grid.GridObjectRemovedEvent.Add([&](IGridObject& object) {
      ++removed;
      EXPECT_FALSE(grid.ContainsGridObject(object));
    });
    grid.GridObjectMovedEvent.Add([&](IGridObject& object, GridArea from, GridArea to) {
      // The old and new areas are stored as passed, since by now the object itself reports only
      // the new one.
      moves.push_back({from, to});
      EXPECT_EQ(grid.GetGridObject(to.Index()), &object);
    });
  }
  int added = 0;
  int removed = 0;
  std::vector<std::pair<GridArea, GridArea>> moves;
};

TEST(IsometricGridTest, TilesOutsideTheGridAnswerNo) {
  IsometricGrid grid(testing::UniformSetup(10, 10));
  FakeTileProperties house("house", {1, 1});
  // Placed on the last column on purpose. Cells lie row by row at v * size.u + u, so without a
  // bounds check (10,3) would read cell 40, which is the tile (0,4), and (-1,3) would read cell
  // 29, the tile (9,2).
  FakeGridObject object(house, {9, 3}, "a");
  grid.AddGridObject(object);

  EXPECT_EQ(grid.Size(), GridSize(10, 10));
  EXPECT_FALSE(grid.IsWithinBounds(10, 3));
  EXPECT_EQ(grid.GetSurfaceType(10, 3), SurfaceType::None);
  // GetSurfaceType reports None out here, yet the mask None does not match: a tile outside the
  // grid is not the same as a tile without ground.
  EXPECT_FALSE(grid.IsSurfaceType(10, 3, SurfaceType::None));
  EXPECT_FALSE(grid.IsBuildable(10, 3));
  EXPECT_EQ(grid.GetGridObject(10, 3), nullptr);
  EXPECT_EQ(grid.GetGridObject(-1, 3), nullptr);
  EXPECT_EQ(grid.GetGridObject(9, 3), &object);
  EXPECT_FALSE(grid.IsOccupied(10, 3, nullptr));

  // Unequal sides reveal swapped axes: with 12 by 8 tiles, v = 10 is outside while u = 10 is
  // inside.
  IsometricGrid wide(testing::UniformSetup(12, 8));
  EXPECT_FALSE(wide.IsWithinBounds(3, 10));
  EXPECT_TRUE(wide.IsWithinBounds(10, 3));
}

TEST(IsometricGridTest, AreaWithinBounds) {
  IsometricGrid grid(testing::UniformSetup(10, 10));
  struct Case {
    GridArea area;
    bool expected;
  };
  // The area at (10,9) covers u 8..10 and the one at (1,1) covers -1..1, so each leaves the grid
  // by one tile. The last two have a zero side and cover no tile, so their far-off anchors do not
  // matter, even when only one side is zero.
  for (const Case& c : std::vector<Case>{{{9, 9, 3, 3}, true},
                                         {{10, 9, 3, 3}, false},
                                         {{1, 1, 3, 3}, false},
                                         {{0, 0, 1, 1}, true},
                                         {{50, 50, 0, 0}, true},
                                         {{-5, 4, 2, 0}, true}}) {
    EXPECT_EQ(grid.IsWithinBounds(c.area), c.expected) << c.area.ToString();
  }
}

TEST(IsometricGridTest, SurfaceMasksDecideWhereObjectsFit) {
  // One row of eight tiles, the last without ground. No buildable pattern is given and the tiles
  // count as buildable, so only the mask decides.
  IsometricGrid grid(testing::DrawSetup({"GBWSRMN."}));
  struct Case {
    SurfaceType mask;
    std::string fits;  // per tile along u
  };
  for (const Case& c : std::vector<Case>{{SurfaceType::AnyTypeOfLand, "##.####."},
                                         {SurfaceType::Water, "..#....."},
                                         {SurfaceType::Grass, "#......."},
                                         {SurfaceType::All, "#######."},
                                         {SurfaceType::None, ".......#"}}) {
    std::string fits;
    // A 1x1 area per tile turns the answers into a string that can be compared with the expected
    // pattern at a glance.
    for (std::int32_t u = 0; u < 8; ++u) fits += grid.CanPlaceGridObject({u, 0, 1, 1}, c.mask, false, nullptr) ? '#' : '.';
    EXPECT_EQ(fits, c.fits) << static_cast<int>(c.mask);
  }
  // Only the mask None accepts a tile without ground.
  EXPECT_TRUE(grid.IsSurfaceType(7, 0, SurfaceType::None));
  EXPECT_FALSE(grid.IsSurfaceType(7, 0, SurfaceType::All));
}

TEST(IsometricGridTest, UnbuildableTilesTakeOnlyObjectsThatIgnoreThem) {
  // The second list marks buildable tiles with '#', so (1,0) is grass that cannot be built on.
  IsometricGrid grid(testing::DrawSetup({"GG"}, {"#."}));
  EXPECT_TRUE(grid.IsBuildable(0, 0));
  EXPECT_FALSE(grid.IsBuildable(1, 0));
  EXPECT_FALSE(grid.CanPlaceGridObject({1, 0, 1, 1}, SurfaceType::Grass, false, nullptr));
  EXPECT_TRUE(grid.CanPlaceGridObject({1, 0, 1, 1}, SurfaceType::Grass, true, nullptr));

  FakeTileProperties house("house", {1, 1});
  // The final true makes the object ignore the buildable flag; its ground mask still applies.
  FakeTileProperties portal("portal", {1, 1}, SurfaceType::AnyTypeOfLand, true);
  FakeGridObject onHouse(house, {1, 0}, "house");
  FakeGridObject onPortal(portal, {1, 0}, "portal");
  // The refused house must leave (1,0) empty, or the portal added next to the same tile would be
  // refused as overlapping.
  grid.AddGridObject(onHouse);
  grid.AddGridObject(onPortal);
  EXPECT_EQ(grid.GetGridObject(1, 0), &onPortal);
}

TEST(IsometricGridTest, RefusedAddsLogAndChangeNothing) {
  // The last row holds two special tiles: (8,4) is grass but unbuildable, and (9,4) is buildable
  // water, which the small object does not accept. Each therefore fails for one reason only.
  IsometricGrid grid(testing::DrawSetup({"GGGGGGGGGG", "GGGGGGGGGG", "GGGGGGGGGG", "GGGGGGGGGG", "GGGGGGGGGW"},
                                        {"##########", "##########", "##########", "##########", "########.#"}));
  EventLog events(grid);
  FakeTileProperties small("small", {1, 1});
  FakeTileProperties big("big", {3, 3});
  FakeGridObject first(small, {2, 2}, "first");
  grid.AddGridObject(first);

  struct Case {
    GridIndex anchor;
    const FakeTileProperties* properties;
    std::string message;
  };
  // The 3x3 areas cover u 8..10, then -1..1, then 1..3, where the last one meets the first object
  // at (2,2). Occupied, unbuildable and wrong ground share one message, while out of bounds has
  // its own.
  for (const Case& c : std::vector<Case>{
           {{10, 4}, &big, "[IslandB] GridObject's 'Fake x' Area ((10,4);(3x3)) is out of bounds."},
           {{1, 1}, &big, "[IslandB] GridObject's 'Fake x' Area ((1,1);(3x3)) is out of bounds."},
           {{3, 3}, &big,
            "[IslandB] GridObject's 'Fake x' Area ((3,3);(3x3)) overlaps with existing object or is placed in a "
            "non-buildable area."},
           {{8, 4}, &small,
            "[IslandB] GridObject's 'Fake x' Area ((8,4);(1x1)) overlaps with existing object or is placed in a "
            "non-buildable area."},
           {{9, 4}, &small,
            "[IslandB] GridObject's 'Fake x' Area ((9,4);(1x1)) overlaps with existing object or is placed in a "
            "non-buildable area."},
       }) {
    LogCapture log;
    // The identifier "x" is used again in each round. If a refused add left it recorded, the next
    // round would log a duplicate instead of the expected message.
    FakeGridObject object(*c.properties, c.anchor, "x");
    grid.AddGridObject(object);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.message;
    EXPECT_FALSE(grid.ContainsGridObject(object));
    for (const GridIndex index : object.Area().Indices()) {
      // The tile (2,2) holds the object placed first. Tiles outside the grid also pass, as they
      // answer null.
      if (index != GridIndex(2, 2)) {
        EXPECT_EQ(grid.GetGridObject(index), nullptr) << index.ToString();
      }
    }
  }
  EXPECT_EQ(grid.GridObjectCount(), 1u);
  EXPECT_EQ(grid.GetGridObject(2, 2), &first);
  EXPECT_EQ(events.added, 1);
}

TEST(IsometricGridTest, AnObjectOrIdentifierIsPlacedOnce) {
  IsometricGrid grid(testing::UniformSetup(10, 10));
  FakeTileProperties small("small", {1, 1});
  FakeGridObject object(small, {2, 2}, "same");
  FakeGridObject twin(small, {5, 5}, "same");
  grid.AddGridObject(object);

  LogCapture log;
  // Changes the object's anchor without the grid hearing of it. The new place is free, so the
  // second add can be refused only because the object is already placed.
  object.SetAnchorSilently({7, 7});
  grid.AddGridObject(object);
  grid.AddGridObject(twin);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is already on the grid"));
  // Either refusal would satisfy the log check above, so the count and the two empty tiles are
  // what show that both adds failed.
  EXPECT_EQ(grid.GridObjectCount(), 1u);
  EXPECT_EQ(grid.GetGridObject(7, 7), nullptr);
  EXPECT_EQ(grid.GetGridObject(5, 5), nullptr);
  EXPECT_EQ(grid.GetGridObject(2, 2), &object);
}

TEST(IsometricGridTest, AddAndRemoveFillAndClearTheCells) {
  IsometricGrid grid(testing::UniformSetup(10, 10));
  EventLog events(grid);
  FakeTileProperties big("big", {2, 3});
  FakeGridObject object(big, {5, 5}, "a");

  grid.AddGridObject(object);
  EXPECT_EQ(events.added, 1);
  EXPECT_EQ(grid.GetGridObject("a"), &object);
  // The 2x3 area covers u 4..5 and v 3..5, which makes (3,5) below the first tile beside it.
  for (const GridIndex index : GridArea(5, 5, 2, 3).Indices()) EXPECT_EQ(grid.GetGridObject(index), &object);
  EXPECT_EQ(grid.GetGridObject(3, 5), nullptr);

  grid.RemoveGridObject(object);
  EXPECT_EQ(events.removed, 1);
  EXPECT_EQ(grid.GridObjectCount(), 0u);
  EXPECT_EQ(grid.GetGridObject("a"), nullptr);
  for (const GridIndex index : GridArea(5, 5, 2, 3).Indices()) EXPECT_EQ(grid.GetGridObject(index), nullptr);
}

TEST(IsometricGridTest, RemovingClearsTheAreaRecordedAtTheAdd) {
  IsometricGrid grid(testing::UniformSetup(10, 10));
  FakeTileProperties small("small", {1, 1});
  FakeGridObject object(small, {2, 2}, "a");
  grid.AddGridObject(object);
  object.SetAnchorSilently({6, 6});
  // Clearing the area the object reports now would empty (6,6) and leave (2,2) pointing at an
  // object that is no longer placed.
  grid.RemoveGridObject(object);
  EXPECT_EQ(grid.GetGridObject(2, 2), nullptr);
  EXPECT_FALSE(grid.ContainsGridObject(object));
  // The cells are free again.
  FakeGridObject next(small, {2, 2}, "b");
  grid.AddGridObject(next);
  EXPECT_EQ(grid.GetGridObject(2, 2), &next);
}

TEST(IsometricGridTest, RemovingAnObjectThatIsNotPlacedLogs) {
  IsometricGrid grid(testing::UniformSetup(10, 10));
  EventLog events(grid);
  FakeTileProperties small("small", {1, 1});
  FakeGridObject object(small, {3, 3}, "x");
  LogCapture log;
  grid.RemoveGridObject(object);
  // The message gives the area the object reports, because the grid has no recorded one for it.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[IslandB] Grid does not contain Fake x at ((3,3);(1x1))."));
  EXPECT_EQ(events.removed, 0);
}

TEST(IsometricGridTest, MovesFollowTheObject) {
  IsometricGrid grid(testing::UniformSetup(10, 10));
  EventLog events(grid);
  FakeTileProperties big("big", {2, 2});
  FakeGridObject object(big, {5, 5}, "a");
  grid.AddGridObject(object);

  // The area goes from u 4..5 to u 5..6, so the column u = 5 belongs to both. The check must not
  // count the object as its own obstacle, and the old cells must be cleared before the new ones
  // are filled, or the shared column would end up empty.
  object.MoveTo({6, 5});  // overlaps its own old area
  ASSERT_EQ(events.moves.size(), 1u);
  EXPECT_EQ(events.moves[0].first, GridArea(5, 5, 2, 2));
  EXPECT_EQ(events.moves[0].second, GridArea(6, 5, 2, 2));
  EXPECT_EQ(grid.GetGridObject(4, 4), nullptr);
  EXPECT_EQ(grid.GetGridObject(6, 5), &object);

  // The grid stays subscribed after a move.
  object.MoveTo({9, 9});
  EXPECT_EQ(events.moves.size(), 2u);
  EXPECT_EQ(grid.GetGridObject(5, 5), nullptr);
  EXPECT_EQ(grid.GetGridObject(8, 8), &object);
}

TEST(IsometricGridTest, AnIllegalMoveThrowsAndKeepsTheOldCells) {
  IsometricGrid grid(testing::UniformSetup(10, 10));
  EventLog events(grid);
  FakeTileProperties big("big", {2, 2});
  FakeGridObject moving(big, {3, 3}, "a");
  FakeGridObject standing(big, {6, 6}, "b");
  grid.AddGridObject(moving);
  grid.AddGridObject(standing);

  // At (5,5) the object would cover 4..5 and hit the standing one at 5..6; at (10,3) it would
  // reach u = 10, outside the grid. The exception text is the same for both.
  for (GridIndex target : {GridIndex(5, 5), GridIndex(10, 3)}) {
    try {
      moving.MoveTo(target);
      ADD_FAILURE() << "moved to " << target.ToString();
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "GridObject moved to illegal position, Overlaps with other object!");
    }
    // Sets the object back to the place the grid still records, whatever anchor the failed move
    // left, so that the second target is tried from the same start.
    moving.SetAnchorSilently({3, 3});
  }
  EXPECT_TRUE(events.moves.empty());
  EXPECT_EQ(grid.GetGridObject(2, 2), &moving);
  EXPECT_EQ(grid.GetGridObject(5, 5), &standing);
  // This tile belongs to the first target but not to either object, so it shows that no part of
  // the refused area was filled.
  EXPECT_EQ(grid.GetGridObject(4, 4), nullptr);
}

TEST(IsometricGridTest, ARemovedObjectNoLongerMovesTheGrid) {
  IsometricGrid grid(testing::UniformSetup(10, 10));
  EventLog events(grid);
  FakeTileProperties small("small", {1, 1});
  FakeGridObject object(small, {3, 3}, "a");
  grid.AddGridObject(object);
  grid.RemoveGridObject(object);
  object.MoveTo({4, 4});
  EXPECT_TRUE(events.moves.empty());
  // Removal takes the grid's handler off the object, so nothing builds up when an object is added
  // and removed repeatedly.
  EXPECT_EQ(object.MovedEvent.Count(), 0u);

  // Taken off by a handler of its own move that runs before the grid's.
  FakeGridObject leaving(small, {6, 6}, "b");
  // Added before the object joins the grid, so this handler comes ahead of the grid's own. It
  // removes the object while the move is being announced, and the grid must then treat the move as
  // none of its business: no throw, no event and no filled cells.
  leaving.MovedEvent.Add([&](IGridObject& moved, GridArea, GridArea) { grid.RemoveGridObject(moved); });
  grid.AddGridObject(leaving);
  EXPECT_NO_THROW(leaving.MoveTo({7, 7}));
  EXPECT_TRUE(events.moves.empty());
  // The object already reports (7,7) when it is removed, so this tile is cleared only because the
  // recorded area is used.
  EXPECT_EQ(grid.GetGridObject(6, 6), nullptr);
  EXPECT_EQ(grid.GetGridObject(7, 7), nullptr);
}

TEST(IsometricGridTest, AnObjectMayOutliveItsGrid) {
  FakeTileProperties small("small", {1, 1});
  FakeGridObject object(small, {3, 3}, "a");
  {
    // The inner scope destroys the grid while the object still exists and may still carry its
    // handler.
    IsometricGrid grid(testing::UniformSetup(10, 10));
    grid.AddGridObject(object);
  }
  object.MoveTo({4, 4});  // must not reach the destroyed grid
  SUCCEED();
}

TEST(IsometricGridTest, ObjectQueries) {
  IsometricGrid grid(testing::UniformSetup(10, 10));
  FakeTileProperties wide("wide", {3, 1});
  FakeTileProperties small("small", {1, 1});
  FakeGridObject a(wide, {4, 4}, "a");   // u 2..4, v 4
  FakeGridObject b(small, {3, 5}, "b");  // below a
  FakeGridObject c(small, {9, 9}, "c");
  // Added in the order c, b, a, the reverse of their places on the grid, so that queries sorted by
  // addition and queries sorted by tile give different results.
  grid.AddGridObject(c);
  grid.AddGridObject(b);
  grid.AddGridObject(a);

  // The area covers u 1..4 and v 3..5 and is walked row by row. Object a fills three tiles of row
  // 4 but is listed once, and b follows from row 5.
  EXPECT_EQ(grid.GetGridObjects({4, 5, 4, 3}), (std::vector<IGridObject*>{&a, &b}));
  // Covers 9..12 on both axes; only (9,9) is on the grid, and the rest is passed over without
  // error.
  EXPECT_EQ(grid.GetGridObjects({12, 12, 4, 4}), (std::vector<IGridObject*>{&c}));
  EXPECT_TRUE(grid.GetGridObjects({1, 1, 2, 2}).empty());

  const auto isSmall = [](const IGridObject& object) { return object.Properties().BaseKey() == "small"; };
  EXPECT_EQ(grid.FindGridObject(isSmall), &c);
  EXPECT_EQ(grid.FindGridObjects(isSmall), (std::vector<IGridObject*>{&c, &b}));
  EXPECT_EQ(grid.FindGridObject([](const IGridObject&) { return false; }), nullptr);

  FakeGridObject namesake(small, {0, 0}, "b");
  // The namesake was not added. It counts as contained because the lookup goes by identifier, not
  // by object.
  EXPECT_TRUE(grid.ContainsGridObject(namesake));
  EXPECT_TRUE(grid.IsOccupied(3, 5, nullptr));
  EXPECT_FALSE(grid.IsOccupied(3, 5, &b));

  // Truncation toward zero: -0.5 reads tile 0, 9.99 tile 9.
  FakeGridObject corner(small, {0, 0}, "corner");
  grid.AddGridObject(corner);
  EXPECT_EQ(grid.GetGridObject(GridPoint(-0.5f, -0.9f)), &corner);
  EXPECT_EQ(grid.GetGridObject(GridPoint(9.99f, 9.5f)), &c);
  // Exactly -1 stays -1 after truncation and is outside, unlike the values between -1 and 0.
  EXPECT_EQ(grid.GetGridObject(GridPoint(-1.0f, 0.0f)), nullptr);
  // This value fits no 32-bit integer, and converting it directly is undefined in C++, so the
  // answer must not depend on such a cast.
  EXPECT_EQ(grid.GetGridObject(GridPoint(1e30f, 0.0f)), nullptr);
}

TEST(IsometricGridTest, DirectNeighbours) {
  IsometricGrid grid(testing::UniformSetup(10, 10));
  FakeTileProperties small("small", {1, 1});
  FakeTileProperties road("road", {1, 1});
  FakeGridObject house(small, {5, 5}, "house");
  FakeGridObject street(road, {6, 5}, "street");
  FakeGridObject diagonal(small, {6, 6}, "diagonal");
  grid.AddGridObject(house);
  grid.AddGridObject(diagonal);

  const auto isRoad = [](const IGridObject& object) { return object.Properties().BaseKey() == "road"; };
  // The street is not added yet; the only other object touches the house at a corner.
  EXPECT_FALSE(grid.ContainsDirectNeighbour(house, isRoad));
  EXPECT_FALSE(grid.ContainsDirectNeighbour(house, nullptr));  // corners do not count
  grid.AddGridObject(street);
  EXPECT_TRUE(grid.ContainsDirectNeighbour(house, isRoad));
  // A tile in the grid's corner has two of its neighbours outside, which count as empty.
  EXPECT_FALSE(grid.ContainsDirectNeighbour(GridArea(0, 0, 1, 1), nullptr));
}

TEST(IsometricGridTest, AvailableAndBuildableTiles) {
  IsometricGrid grid(testing::DrawSetup({"WG.", "GGG"}, {"#.#", "##."}));
  // The area covers u -1..2 and v -2..1. Tiles outside are dropped, and so is (2,0), which has no
  // ground; water counts as ground.
  EXPECT_EQ(grid.GetAvailableIndicesInArea({2, 1, 4, 4}),
            (std::vector<GridIndex>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}}));
  // Drops (1,0) and (2,1), which are marked unbuildable. The tile (2,0) is marked buildable but
  // stays out for want of ground.
  EXPECT_EQ(grid.GetBuildableIndicesInArea({2, 1, 4, 4}), (std::vector<GridIndex>{{0, 0}, {0, 1}, {1, 1}}));
  EXPECT_TRUE(grid.GetBuildableIndicesInArea({-5, -5, 3, 3}).empty());
}

TEST(IsometricGridTest, HasSurfaceType) {
  IsometricGrid mixed(testing::DrawSetup({"GW"}));
  IsometricGrid water(testing::DrawSetup({"WW"}));
  // Grass that is nowhere buildable, so the grid counts as having no ground type.
  IsometricGrid bare(testing::DrawSetup({"GG"}, {".."}));
  struct Case {
    const IsometricGrid* grid;
    SurfaceType type;
    bool expected;
  };
  // Grass is 1 and sand is 8. The mixed grid has grass and water, 1 + 4 = 5, so it lacks sand and
  // the combination is refused: a combined mask needs each of its types present. AnyTypeOfLand and
  // All are exceptions, for which one matching type is enough.
  const auto grassOrSand = static_cast<SurfaceType>(9);
  for (const Case& c : std::vector<Case>{{&mixed, SurfaceType::AnyTypeOfLand, true},
                                         {&mixed, SurfaceType::All, true},
                                         {&mixed, SurfaceType::Grass, true},
                                         {&mixed, SurfaceType::Water, true},
                                         {&mixed, grassOrSand, false},
                                         {&mixed, SurfaceType::None, false},
                                         {&water, SurfaceType::AnyTypeOfLand, false},
                                         {&water, SurfaceType::All, true},
                                         {&bare, SurfaceType::All, false},
                                         {&bare, SurfaceType::Grass, false}}) {
    EXPECT_EQ(c.grid->HasSurfaceType(c.type), c.expected) << static_cast<int>(c.type);
  }
  EXPECT_EQ(mixed.SurfaceTypeMask(), static_cast<SurfaceType>(5));
}

TEST(IsometricGridTest, SortingOrder) {
  struct Case {
    GridPoint anchor;
    GridSize size;
    std::int32_t expected;
  };
  // The expected values match ten times (u + v - size.u): (10 + 5 - 2) * 10 = 130. The height 9 in
  // the third case changes nothing. For (0.5,0.25) and width 1 the product is -2.5 and the result
  // -2, so rounding down, which would give -3, is ruled out.
  for (const Case& c : std::vector<Case>{{{10, 5}, {2, 2}, 130},
                                         {{0, 0}, {3, 3}, -30},
                                         {{10, 5}, {2, 9}, 130},
                                         {{0.5f, 0.25f}, {1, 1}, -2},
                                         {{1.05f, 0}, {0, 0}, 10}}) {
    EXPECT_EQ(IsometricGrid::GetSortingOrder(c.anchor, c.size), c.expected) << c.anchor.ToString();
  }
  // The area and index overloads must agree with the point form used above.
  EXPECT_EQ(IsometricGrid::GetSortingOrder(GridArea(10, 5, 2, 2)), 130);
  EXPECT_EQ(IsometricGrid::GetSortingOrder(GridIndex(0, 0), GridSize(3, 3)), -30);
}

TEST(IsometricGridTest, SurfaceSharesInStepsOfATwentieth) {
  using Counts = std::vector<std::pair<SurfaceType, std::int32_t>>;
  struct Case {
    Counts counts;
    std::vector<float> expected;
  };
  const auto G = SurfaceType::Grass;
  const auto W = SurfaceType::Water;
  const auto S = SurfaceType::Sand;
  const auto R = SurfaceType::Rock;
  // One step is 0.05, so the shares must add up to 20 steps. For 1 and 99 the small share rounds
  // to zero but is raised to one step, and the large one gives way, from 20 to 19. Three equal
  // counts are 6.67 steps each, rounded to 7, which makes 21; the first drops to 6, hence 0.3.
  for (const Case& c : std::vector<Case>{
           {{{G, 13}, {W, 5}, {S, 2}}, {0.65f, 0.25f, 0.1f}},
           {{{G, 1}, {R, 99}}, {0.05f, 0.95f}},
           {{{G, 1}, {R, 7}}, {0.1f, 0.9f}},     // 2.5 steps round to 2
           {{{G, 7}, {R, 33}}, {0.2f, 0.8f}},    // 3.5 steps round to 4
           {{{G, 1}, {W, 1}, {S, 1}}, {0.3f, 0.35f, 0.35f}},  // the first of equals absorbs the rest
           {{{R, 4}}, {1.0f}},
       }) {
    std::int32_t total = 0;
    for (const auto& [type, count] : c.counts) total += count;
    const TilesData::Percentages shares = TilesData::CalculateSurfaceTypePercentages(c.counts, total);
    ASSERT_EQ(shares.Count(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(shares.At(i).first, c.counts[i].first);
      // Multiples of 0.05 are mostly not exact in binary, so the shares are compared with a
      // tolerance.
      EXPECT_NEAR(shares.At(i).second, c.expected[i], 1e-6f) << i;
    }
  }
  // With no tiles there is nothing to divide by, and the result is empty.
  EXPECT_EQ(TilesData::CalculateSurfaceTypePercentages({}, 0).Count(), 0u);
}

TEST(IsometricGridTest, SharesCountOnlyBuildableGround) {
  // 13 grass, 5 water and 2 sand buildable; the unbuildable tiles and those without ground do not count.
  IsometricGrid grid(testing::DrawSetup({"GGGGGGGGGG", "GGGWWWWWSS", "RRRR......"},
                                        {"##########", "##########", "....######"}));
  const TilesData::Percentages& shares = grid.SurfaceTypePercentages();
  // Stops the test if a type is absent, since the lookups below are dereferenced without a check.
  ASSERT_EQ(shares.Count(), 3u);
  EXPECT_NEAR(*shares.Find(SurfaceType::Grass), 0.65f, 1e-6f);
  EXPECT_NEAR(*shares.Find(SurfaceType::Water), 0.25f, 1e-6f);
  EXPECT_NEAR(*shares.Find(SurfaceType::Sand), 0.1f, 1e-6f);
  // Rock is missing from the mask because its four tiles are unbuildable, so the mask follows the
  // same count as the shares.
  EXPECT_EQ(grid.SurfaceTypeMask(), static_cast<SurfaceType>(1 | 4 | 8));

  // A grid without any ground must come through construction with no shares and the mask None.
  IsometricGrid empty(testing::DrawSetup({"..."}));
  EXPECT_EQ(empty.SurfaceTypePercentages().Count(), 0u);
  EXPECT_EQ(empty.SurfaceTypeMask(), SurfaceType::None);
}

}  // namespace
}  // namespace isle
