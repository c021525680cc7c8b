/*
 * Checks the border on small islands built from 8 by 8 blocks, reading it back through the
 * island's own perimeter manager. The cases cover a straight edge, an inlet, lines that yield no
 * border, neighbours that call for none, and a block being opened. Setups are altered before the
 * island is made, since the border is computed from the finished grid.
 */
#include "src/grid/expansions/perimeter/expansion_perimeter_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "src/grid/expansions/testing/expansion_world.h"

namespace isle {
namespace {

using testing::Block;
using testing::ExpansionWorld;

// Keyed by plain number pairs, so that whole borders compare regardless of the order in which
// tiles were inserted.
std::map<std::pair<std::int32_t, std::int32_t>, Direction> Border(const ExpansionPerimeterManager& manager) {
  std::map<std::pair<std::int32_t, std::int32_t>, Direction> border;
  for (const auto& [index, parameters] : manager.PerimeterBoundaries()) border[{index.u, index.v}] = parameters.Direction;
  return border;
}

void MakeWater(IslandSetup& setup, const std::vector<GridIndex>& tiles) {
  for (const GridIndex& tile : tiles) {
    // Cells are stored row after row along u: on a grid 16 wide, (10, 6) is cell 10 + 6 * 16 =
    // 106.
    const auto cell = static_cast<std::size_t>(tile.u + tile.v * setup.Size.x);
    setup.Buildable[cell] = false;
    setup.SurfaceTypes[cell] = SurfaceType::Water;
  }
}

TEST(ExpansionPerimeterManagerTest, OpenBlockGetsItsSideTowardALockedNeighbour) {
  ExpansionWorld world;
  auto island = world.MakeIsland(ExpansionWorld::Setup(16, 16, {Block(1, 0, true), Block(1, 1)}));
  const auto border = Border(island->ExpansionPerimeterManager());
  std::map<std::pair<std::int32_t, std::int32_t>, Direction> expected;
  // The open block covers u 8 to 15 and v 0 to 7, and the locked one begins at v 8, so only the
  // row at v 7 faces it.
  for (std::int32_t u = 8; u <= 15; ++u) expected[{u, 7}] = Direction::SW;
  EXPECT_EQ(border, expected);
  EXPECT_EQ(island->ExpansionPerimeterManager().TryGetBoundary(GridIndex(8, 7))->SurfaceType, SurfaceType::Grass);
}

TEST(ExpansionPerimeterManagerTest, BorderFollowsAnInlet) {
  ExpansionWorld world;
  IslandSetup setup = ExpansionWorld::Setup(16, 16, {Block(1, 0, true), Block(1, 1)});
  MakeWater(setup, {{10, 7}, {10, 6}});
  auto island = world.MakeIsland(setup);
  const auto border = Border(island->ExpansionPerimeterManager());
  EXPECT_EQ(border.at({10, 5}), Direction::SW);
  EXPECT_EQ(border.at({11, 6}), Direction::NW);
  EXPECT_EQ(border.at({11, 7}), Direction::SW | Direction::NW);
  EXPECT_EQ(border.at({9, 6}), Direction::SE);
  EXPECT_EQ(border.at({9, 7}), Direction::SW | Direction::SE);
  EXPECT_FALSE(border.contains({10, 7}));
  EXPECT_FALSE(border.contains({10, 6}));
}

TEST(ExpansionPerimeterManagerTest, NoBorderWithoutLandBeyondOrOnlyTheFarTile) {
  ExpansionWorld world;
  IslandSetup setup = ExpansionWorld::Setup(16, 16, {Block(1, 0, true), Block(1, 1)});
  // Line 9: only its far tile (v 0) can be built on. Line 12: the neighbour's continuation is water.
  std::vector<GridIndex> water;
  for (std::int32_t v = 1; v <= 7; ++v) water.emplace_back(9, v);
  for (std::int32_t v = 8; v <= 15; ++v) water.emplace_back(12, v);
  MakeWater(setup, water);
  auto island = world.MakeIsland(setup);
  const auto border = Border(island->ExpansionPerimeterManager());
  for (std::int32_t v = 0; v <= 7; ++v) {
    EXPECT_FALSE(border.contains({9, v}) && border.at({9, v}) == Direction::SW) << v;
    EXPECT_FALSE(border.contains({12, v})) << v;
  }
  EXPECT_EQ(border.at({13, 7}), Direction::SW);
}

TEST(ExpansionPerimeterManagerTest, NoBorderTowardBlocksWithoutPerimeterTheEdgeOrOpenLand) {
  ExpansionWorld world;
  IslandSetupExpansion quiet = Block(1, 1);
  quiet.GeneratePerimeter = false;
  // The two open blocks adjoin each other, and the only locked block has its perimeter turned off,
  // so no pair of blocks produces a border.
  auto island = world.MakeIsland(ExpansionWorld::Setup(16, 16, {Block(0, 0, true), Block(1, 0, true), quiet}));
  const auto border = Border(island->ExpansionPerimeterManager());
  EXPECT_TRUE(border.empty());
}

TEST(ExpansionPerimeterManagerTest, OpeningTheNeighbourMovesTheBorder) {
  ExpansionWorld world;
  auto island = world.MakeIsland(ExpansionWorld::Setup(16, 24, {Block(1, 0, true), Block(1, 1), Block(1, 2)}));
  ExpansionPerimeterManager& perimeter = island->ExpansionPerimeterManager();
  std::int32_t changes = 0;
  // Added after the island is built, so the count covers only what the purchase causes.
  perimeter.PerimeterChangedEvent.Add([&] { ++changes; });
  ExpansionWorld::Blocks(*island).GetBlock(1, 1)->TryPurchase(Currency::Invalid);
  EXPECT_EQ(changes, 1);
  std::map<std::pair<std::int32_t, std::int32_t>, Direction> expected;
  // Once block (1, 1) is open, the row at v 7 faces open land and drops out; the border moves to v
  // 15, facing the locked block that starts at v 16.
  for (std::int32_t u = 8; u <= 15; ++u) expected[{u, 15}] = Direction::SW;
  EXPECT_EQ(Border(perimeter), expected);
}

}  // namespace
}  // namespace isle
