/*
 * Exercises BoostGrid from outside: the boost summed over an area, the tiles named by change
 * events, and the rounding and limits of the percentage arithmetic. Tests that watch events fill a
 * log which is emptied on reading, so an expectation covers just the calls made since the last
 * read. Each test builds its own grid, or uses the static functions without one, so no state
 * passes between tests.
 */
#include "src/buildings/boost_grid/boost_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/decimal.h"
#include "src/economy/currencies/currencies.h"

namespace isle {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();

// Records the tiles the grid reports as changed.
struct ChangeLog {
  // The handler captures this log's address, so the log must stay where it is for as long as the
  // grid may fire.
  explicit ChangeLog(BoostGrid& grid) {
    grid.BoostChangedEvent.Add([this](const GridIndex& index) { changed.push_back(index); });
  }
  // Sorting by v and then u frees the expectations from the order in which the tiles were first
  // boosted.
  std::vector<GridIndex> Take() {
    std::vector<GridIndex> taken;
    taken.swap(changed);
    std::sort(taken.begin(), taken.end(),
              [](const GridIndex& a, const GridIndex& b) { return a.v != b.v ? a.v < b.v : a.u < b.u; });
    return taken;
  }
  std::vector<GridIndex> changed;
};

TEST(BoostGridTest, BuildingsAddTheDistinctLandmarksThatReachThem) {
  BoostGrid grid("GameIslandBoostGrid");
  // The index is the area's highest corner: size 5 at 4 reaches back to 4 - 5 + 1 = 0.
  grid.SetBoost("lighthouse", GridArea(4, 4, 5, 5), 10);  // tiles 0..4
  grid.SetBoost("clocktower", GridArea(6, 6, 5, 5), 15);  // tiles 2..6

  struct Case {
    GridArea building;
    std::int32_t boost;
  };
  const Case cases[] = {
      {GridArea(3, 3, 1, 1), 25},      // under both
      {GridArea(4, 4, 3, 3), 25},      // many tiles under both, each landmark once
      {GridArea(1, 1, 2, 2), 10},      // under the first only
      {GridArea(6, 6, 1, 1), 15},      // under the second only
      {GridArea(9, 9, 2, 2), 0},       // under neither
      {GridArea(30, 30, 40, 40), 25},  // larger than every boosted tile together
      {GridArea(3, 3, 0, 0), 0},       // covers no tile
  };
  for (const Case& c : cases) EXPECT_EQ(grid.GetBoostInArea(c.building), c.boost) << c.building.ToString();

  grid.RemoveBoost("lighthouse");
  EXPECT_EQ(grid.GetBoostInArea(GridArea(3, 3, 1, 1)), 15);
  EXPECT_EQ(grid.GetBoostInArea(GridArea(1, 1, 2, 2)), 0);
}

TEST(BoostGridTest, EventsNameExactlyTheTilesWhoseBoostChanged) {
  BoostGrid grid("GameIslandBoostGrid");
  ChangeLog log(grid);
  using Indices = std::vector<GridIndex>;

  grid.SetBoost("a", GridArea(4, 4, 2, 2), 10);
  EXPECT_EQ(log.Take(), (Indices{{3, 3}, {4, 3}, {3, 4}, {4, 4}}));

  grid.SetBoost("a", GridArea(4, 4, 2, 2), 10);
  EXPECT_TRUE(log.Take().empty()) << "the same boost again changes nothing";

  // The area goes from u 3..4 to u 4..5. Column 4 keeps its 10 and must stay silent.
  grid.SetBoost("a", GridArea(5, 4, 2, 2), 10);
  EXPECT_EQ(log.Take(), (Indices{{3, 3}, {5, 3}, {3, 4}, {5, 4}})) << "one tile along u: entered and left";

  grid.SetBoost("a", GridArea(5, 4, 2, 2), 20);
  EXPECT_EQ(log.Take(), (Indices{{4, 3}, {5, 3}, {4, 4}, {5, 4}}));

  grid.SetBoost("b", GridArea(9, 9, 1, 1), 0);
  EXPECT_TRUE(log.Take().empty()) << "a zero boost where there was none";

  grid.RemoveBoost("a");
  EXPECT_EQ(log.Take(), (Indices{{4, 3}, {5, 3}, {4, 4}, {5, 4}}));
  grid.RemoveBoost("a");
  EXPECT_TRUE(log.Take().empty());
  EXPECT_EQ(grid.GetBoostInArea(GridArea(9, 9, 10, 10)), 0);
}

TEST(BoostGridTest, HandlersSeeTheNewBoostAndMaySetBoostsThemselves) {
  BoostGrid grid("EventIslandBoostGrid");
  std::vector<std::int32_t> seen;
  bool echoed = false;
  grid.BoostChangedEvent.Add([&](const GridIndex& index) {
    seen.push_back(grid.GetBoostInArea(GridArea(index, GridSize(1, 1))));
    // A reaction far away grows the tile list while the first call still walks it.
    if (!echoed) {
      // Set before the nested call, whose own events run this handler again and would otherwise
      // recurse without end.
      echoed = true;
      grid.SetBoost("echo", GridArea(50, 50, 8, 8), 1);
    }
  });
  grid.SetBoost("a", GridArea(2, 2, 3, 3), 7);
  // Shrinks nine tiles to one: (1, 1) keeps its 7 while (2, 2) loses it.
  grid.SetBoost("a", GridArea(1, 1, 1, 1), 7);
  EXPECT_EQ(grid.GetBoostInArea(GridArea(1, 1, 1, 1)), 7);
  EXPECT_EQ(grid.GetBoostInArea(GridArea(2, 2, 1, 1)), 0);
  EXPECT_EQ(grid.GetBoostInArea(GridArea(50, 50, 1, 1)), 1);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 7);
}

TEST(BoostGridTest, SumsOfManyLargeBoostsStopAtTheLimit) {
  BoostGrid grid("GameIslandBoostGrid");
  grid.SetBoost("a", GridArea(0, 0, 1, 1), kIntMax);
  // The true sum, twice the maximum, does not fit in 32 bits.
  grid.SetBoost("b", GridArea(0, 0, 1, 1), kIntMax);
  EXPECT_EQ(grid.GetBoostInArea(GridArea(0, 0, 1, 1)), kIntMax);
}

TEST(BoostGridTest, BoostedCountsRoundUp) {
  struct Case {
    std::int32_t value, boost, expected;
  };
  // Up means towards positive infinity: 10.5 becomes 11, 1.5 becomes 2, but -10.5 becomes -10. The
  // last two rows would double past the limits and are held there.
  const Case cases[] = {
      {7, 50, 11},
      {7, 0, 7},
      {10, 100, 20},
      {3, -50, 2},
      {-7, 50, -10},
      {0, 100, 0},
      {kIntMax, 100, kIntMax},
      {std::numeric_limits<std::int32_t>::min(), 100, std::numeric_limits<std::int32_t>::min()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoostGrid::ApplyBoostPercentage(c.value, c.boost), c.expected) << c.value << " at " << c.boost;
  }
  EXPECT_EQ(BoostGrid::ToMultiplier(50), engine::Decimal::Parse("1.5"));
  EXPECT_EQ(BoostGrid::ToMultiplier(0), engine::Decimal::One);
}

TEST(BoostGridTest, BoostedProfitsRoundEachAmountToTheNearest) {
  const Currencies profit{Currency("Cash", 7), Currency("Gold", 5), Currency("XP", 0)};
  // Ties go to the even neighbour: 7 * 1.5 = 10.5 gives 10, and 5 * 1.5 = 7.5 gives 8.
  EXPECT_EQ(BoostGrid::ApplyBoostPercentage(profit, 50),
            (Currencies{Currency("Cash", 10), Currency("Gold", 8), Currency("XP", 0)}));
  EXPECT_EQ(BoostGrid::ApplyBoostPercentage(profit, 0), profit);
  // The zero XP entry must survive as a key.
  EXPECT_EQ(BoostGrid::ApplyBoostPercentage(profit, 20).Keys(), profit.Keys());

  const Currencies huge{Currency("Cash", kLongMax), Currency("Gold", kLongMin)};
  // Both amounts already sit at a 64-bit limit, so any increase has to leave them unchanged.
  EXPECT_EQ(BoostGrid::ApplyBoostPercentage(huge, 100), huge);
  EXPECT_EQ(BoostGrid::ApplyBoostPercentage(huge, kIntMax), huge);
}

}  // namespace
}  // namespace isle
