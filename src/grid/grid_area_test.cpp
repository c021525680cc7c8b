/*
 * Checks areas against hand-worked tile lists, mostly small ones near anchor (5,5). The walks are
 * compared in order, not as sets, so a change of direction or starting corner fails. Overlap,
 * containment and growth are checked through tables, and the last test repeats the bounds checks
 * at the limits of 32-bit integers.
 */
#include "src/grid/grid_area.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace isle {
namespace {

using Indices = std::vector<GridIndex>;

TEST(GridAreaTest, CoversTilesTowardSmallerUAndV) {
  // Anchor 5 with sizes 2 and 3 covers u 4..5 and v 3..5. The corner points use the exclusive
  // lower bounds instead, so Top is (3,2), one less than the smallest tile on both axes.
  const GridArea area(5, 5, 2, 3);
  EXPECT_EQ(area.Indices().ToList(), (Indices{{4, 3}, {5, 3}, {4, 4}, {5, 4}, {4, 5}, {5, 5}}));
  EXPECT_EQ(area.Top(), GridPoint(3, 2));
  EXPECT_EQ(area.Bottom(), GridPoint(5, 5));
  EXPECT_EQ(area.Left(), GridPoint(3, 5));
  EXPECT_EQ(area.Right(), GridPoint(5, 2));
  EXPECT_EQ(area.Center(), GridPoint(4, 3.5f));
  EXPECT_EQ(area.ToString(), "((5,5);(2x3))");
}

TEST(GridAreaTest, EnumerationsRestartAndFillTheCallersList) {
  const GridArea area(1, 1, 2, 2);
  const Indices tiles{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  const Indices boundary{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const GridAreaIndices indices = area.Indices();
  const GridIndexWalk edge = area.EdgeIndices();
  // The second pass of each must start again from the first tile, not go on from where the first ended.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(Indices(indices.begin(), indices.end()), tiles);
    EXPECT_EQ(edge.ToList(), boundary);
  }

  // The leftover tile must be gone afterwards, which shows that the list is cleared before it is
  // filled.
  Indices list{{9, 9}};
  Indices& same = area.GetIndicesNonAlloc(list);
  // Comparing addresses shows that the caller's own list comes back, not a copy.
  EXPECT_EQ(&same, &list);
  EXPECT_EQ(list, (Indices{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

TEST(GridAreaTest, AreasWithoutTilesYieldNothing) {
  // A side of zero puts the smallest u at 5 - 0 + 1 = 6, above the largest, 5, so not even the
  // anchor is covered. Negative sides move it further up.
  for (const GridArea& area : {GridArea(5, 5, 0, 3), GridArea(5, 5, 3, 0), GridArea(5, 5, -2, -2)}) {
    EXPECT_TRUE(area.Indices().ToList().empty()) << area.ToString();
    EXPECT_FALSE(area.IsWithinBounds(5, 5)) << area.ToString();
  }
}

TEST(GridAreaTest, EdgeWalk) {
  struct Case {
    GridArea area;
    Indices expected;
  };
  for (const Case& c : std::vector<Case>{
           {{5, 5, 3, 3}, {{3, 3}, {4, 3}, {5, 3}, {5, 4}, {5, 5}, {4, 5}, {3, 5}, {3, 4}}},
           {{5, 5, 1, 1}, {{5, 5}}},
           // One tile deep along v: the row again on the third leg, without its last tile.
           {{5, 5, 2, 1}, {{4, 5}, {5, 5}, {4, 5}}},
           // One tile wide along u: the inner tiles of the second leg again on the fourth.
           {{5, 5, 1, 3}, {{5, 3}, {5, 4}, {5, 5}, {5, 4}}},
       }) {
    EXPECT_EQ(c.area.EdgeIndices().ToList(), c.expected) << c.area.ToString();
  }
}

TEST(GridAreaTest, NeighbourWalk) {
  struct Case {
    GridArea area;
    Indices expected;
  };
  // The walk follows the sides in the order small v, large u, large v, small u. The last case
  // shows that it isn't clipped at zero: a tile at the origin has neighbours with negative
  // coordinates.
  for (const Case& c : std::vector<Case>{
           {{5, 5, 2, 2}, {{4, 3}, {5, 3}, {6, 4}, {6, 5}, {5, 6}, {4, 6}, {3, 5}, {3, 4}}},
           {{5, 5, 1, 3}, {{5, 2}, {6, 3}, {6, 4}, {6, 5}, {5, 6}, {4, 5}, {4, 4}, {4, 3}}},
           {{0, 0, 1, 1}, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}},
       }) {
    EXPECT_EQ(c.area.DirectNeighbourIndices().ToList(), c.expected) << c.area.ToString();
  }
}

TEST(GridAreaTest, ColumnsHoldOneVAndRowsOneU) {
  // With u 4..5 and v 3..5, columns 6 and 2 lie just beyond either end of v, and row 3 lies just
  // below the smallest u.
  const GridArea area(5, 5, 2, 3);
  EXPECT_EQ(area.GetColumnIndices(4).ToList(), (Indices{{4, 4}, {5, 4}}));
  EXPECT_TRUE(area.GetColumnIndices(6).ToList().empty());
  EXPECT_TRUE(area.GetColumnIndices(2).ToList().empty());
  EXPECT_EQ(area.GetRowIndices(4).ToList(), (Indices{{4, 3}, {4, 4}, {4, 5}}));
  EXPECT_TRUE(area.GetRowIndices(3).ToList().empty());
}

TEST(GridAreaTest, Overlapping) {
  struct Case {
    GridArea a;
    GridArea b;
    bool expected;
  };
  // The third case touches without overlapping: on u the areas are the half-open ranges (2,4] and
  // (1,2], which share only the excluded end 2. The two cases with a 10x10 area swap the operands,
  // so containment counts as overlap both ways round.
  for (const Case& c : std::vector<Case>{
           {{3, 3, 1, 1}, {4, 3, 1, 1}, false},
           {{4, 4, 2, 2}, {3, 3, 1, 1}, true},
           {{4, 4, 2, 2}, {2, 3, 1, 1}, false},
           {{4, 4, 2, 2}, {4, 4, 2, 2}, true},
           {{9, 9, 10, 10}, {5, 5, 1, 1}, true},
           {{5, 5, 1, 1}, {9, 9, 10, 10}, true},
           {{4, 4, 2, 2}, {6, 6, 2, 2}, false},
       }) {
    EXPECT_EQ(c.a.IsOverlapping(c.b), c.expected) << c.a.ToString() << " " << c.b.ToString();
  }
}

TEST(GridAreaTest, InvalidIndexNeverOverlapsButPlainNumbersDo) {
  const GridArea area(0, 0, 3, 3);  // reaches u and v -2..0
  // Tile (-1,0) lies inside the area, yet the index form refuses it for its negative u, while the
  // plain numbers below are tested by position alone.
  EXPECT_FALSE(area.IsOverlapping(GridIndex(-1, 0)));
  EXPECT_TRUE(area.IsOverlapping(-1, 0));
  EXPECT_TRUE(area.IsOverlapping(GridIndex(0, 0)));
  EXPECT_TRUE(area.IsOverlapping(GridPoint(0.5f, 0.9f)));
  // The floor of -0.5 is -1, so this point becomes an invalid index and is refused too.
  EXPECT_FALSE(area.IsOverlapping(GridPoint(-0.5f, 0.0f)));
}

TEST(GridAreaTest, WithinBounds) {
  const GridArea area(5, 5, 2, 3);
  struct TileCase {
    GridIndex tile;
    bool expected;
  };
  for (const TileCase& c : std::vector<TileCase>{
           {{4, 3}, true}, {{5, 5}, true}, {{3, 3}, false}, {{6, 5}, false}, {{5, 2}, false}}) {
    EXPECT_EQ(area.IsWithinBounds(c.tile), c.expected) << c.tile.ToString();
  }
  // Points are floored first: 4.9 becomes tile 4, inside, and 3.9 becomes tile 3, just below the
  // smallest u.
  EXPECT_TRUE(area.IsWithinBounds(GridPoint(4.9f, 3.0f)));
  EXPECT_FALSE(area.IsWithinBounds(GridPoint(3.9f, 3.0f)));

  struct AreaCase {
    GridArea inner;
    bool expected;
  };
  // The third case has the same anchor but is 3 wide, so it reaches down to an exclusive bound of
  // 5 - 3 = 2, below this area's 3.
  for (const AreaCase& c : std::vector<AreaCase>{
           {{5, 5, 2, 3}, true}, {{5, 4, 1, 1}, true}, {{5, 5, 3, 1}, false}, {{6, 5, 1, 1}, false}}) {
    EXPECT_EQ(area.IsWithinBounds(c.inner), c.expected) << c.inner.ToString();
  }
}

TEST(GridAreaTest, ExpandGrowsFromTheAnchorOrTheCentre) {
  const GridArea area(5, 5, 2, 2);
  EXPECT_EQ(area.Expand(1), GridArea(5, 5, 3, 3));
  // The anchor moves by one and each side grows by two, so tiles 4..5 become 3..6. Shrinking by
  // one takes both sides from 2 to 0, which leaves no tile.
  EXPECT_EQ(area.ExpandFromCenter(1), GridArea(6, 6, 4, 4));
  EXPECT_EQ(area.ExpandFromCenter(-1), GridArea(4, 4, 0, 0));
}

TEST(GridAreaTest, ExtremeAnchorsAndSizesStayExact) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const GridArea huge(kMax, kMax, kMax, kMax);  // u and v 1..kMax
  EXPECT_FALSE(huge.IsWithinBounds(0, 0));
  EXPECT_TRUE(huge.IsWithinBounds(1, 1));
  EXPECT_FALSE(huge.IsWithinBounds(GridIndex(0, kMin)));
  // Anchor minus size is 0 here, so the smallest u is 1, far above the largest, and the area is
  // empty.
  EXPECT_TRUE(GridArea(kMin, kMin, kMin, kMin).Indices().ToList().empty());
  EXPECT_TRUE(huge.IsOverlapping(GridArea(1, 1, 1, 1)));
  EXPECT_FALSE(huge.IsOverlapping(GridArea(0, 0, 1, 1)));
  EXPECT_TRUE(huge.IsWithinBounds(GridArea(kMax, kMax, kMax, kMax)));
  // Two of the four neighbours lie at kMax + 1, which the 64-bit legs can hold; only the number of
  // tiles is checked, as those coordinates wrap when read.
  EXPECT_EQ(GridArea(kMax, kMax, 1, 1).DirectNeighbourIndices().ToList().size(), 4u);
}

}  // namespace
}  // namespace isle
