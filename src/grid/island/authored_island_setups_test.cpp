// The island setups the game ships with, read the way the islands manager reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/grid/island/island_setup_loader.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

constexpr std::int32_t kBlock = IslandSetupLoader::ExpansionBlockSize;

// Captures the log while loading, so a setup that loads but logs an error still fails the calling
// test.
std::vector<std::shared_ptr<const IslandSetup>> LoadAll() {
  LogCapture log;
  std::vector<std::shared_ptr<const IslandSetup>> setups = IslandSetupLoader::LoadAllRegularIslandSetups();
  EXPECT_FALSE(log.Any(LogLevel::Error));
  return setups;
}

// An area is given by its highest tile and its size, hence the - 1. If a block were 8 tiles wide,
// index (1, 0) would give the corner (15, 7) and cover u from 8 to 15 and v from 0 to 7.
GridArea BlockArea(const IntPair& index) {
  return {(index.x + 1) * kBlock - 1, (index.y + 1) * kBlock - 1, kBlock, kBlock};
}

using ShippedBuildings = testing::ShippedCatalogue;

// Expects the loader to return the setups in the order of AllRegularIslandIds, and a setup loaded
// by its id to equal the one from the full list.
TEST(AuthoredIslandSetups, EveryRegularIslandHasItsCheckedSetup) {
  const std::vector<std::shared_ptr<const IslandSetup>> setups = LoadAll();
  // An ASSERT rather than an EXPECT, because the loop below uses one index for both lists.
  ASSERT_EQ(setups.size(), IslandEnumExtensions::AllRegularIslandIds.size());
  for (std::size_t i = 0; i < setups.size(); ++i) {
    const IslandId id = IslandEnumExtensions::AllRegularIslandIds[i];
    EXPECT_EQ(setups[i]->IslandId, id);
    std::shared_ptr<const IslandSetup> byId = IslandSetupLoader::LoadIslandSetup(id);
    ASSERT_NE(byId, nullptr) << ToString(id);
    EXPECT_EQ(*byId, *setups[i]);
    EXPECT_NO_THROW(IslandSetupLoader::Check(*byId));
    EXPECT_FALSE(byId->LocalizationKey.empty());
    EXPECT_NE(byId->MusicClip, MusicClip::None);
  }
}

// Counts the tiles straight from the setup's arrays and holds the grid's queries and surface
// shares against that count.
TEST(AuthoredIslandSetups, SharesAndTileQueriesMatchTheTiles) {
  for (const std::shared_ptr<const IslandSetup>& setup : LoadAll()) {
    SCOPED_TRACE(ToString(setup->IslandId));
    const IsometricGrid grid(*setup);

    // The order is part of the test: the grid's shares are compared with this list position by
    // position.
    std::vector<std::pair<SurfaceType, int>> counts;  // in order of first meeting, u outer
    int available = 0;
    int buildable = 0;
    for (std::int32_t u = 0; u < setup->Size.x; ++u) {
      for (std::int32_t v = 0; v < setup->Size.y; ++v) {
        // Tiles lie in rows along u: with Size.x = 10, tile (3, 2) is at 3 + 2 * 10 = 23.
        const std::size_t at = static_cast<std::size_t>(u + v * setup->Size.x);
        const SurfaceType type = setup->SurfaceTypes[at];
        if (type == SurfaceType::None) continue;
        ++available;
        // A tile with a surface that is not buildable counts as available, but takes no part in
        // the shares.
        if (!setup->Buildable[at]) continue;
        ++buildable;
        auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == type; });
        if (found == counts.end()) {
          counts.emplace_back(type, 1);
        } else {
          ++found->second;
        }
      }
    }
    const GridArea whole(setup->Size.x - 1, setup->Size.y - 1, setup->Size.x, setup->Size.y);
    EXPECT_EQ(grid.GetAvailableIndicesInArea(whole).size(), static_cast<std::size_t>(available));
    EXPECT_EQ(grid.GetBuildableIndicesInArea(whole).size(), static_cast<std::size_t>(buildable));
    for (const GridIndex index : grid.GetBuildableIndicesInArea(whole)) {
      ASSERT_TRUE(grid.IsBuildable(index));
      // No object has been added to this grid, so one buildable tile has to accept a one-tile
      // object when all surfaces are allowed.
      ASSERT_TRUE(grid.CanPlaceGridObject({index, GridSize::One}, SurfaceType::All, false, nullptr));
    }

    // Each share in steps of 0.05 (halves to even), at least one step; the largest count takes the rest.
    ASSERT_GT(counts.size(), 2u);
    std::vector<double> expected;
    double sum = 0;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
      // Counts in twentieths: 33 of 100 tiles give 6.6, rounded to 7, so 0.35. One tile of 100
      // gives 0.2, rounded to 0 and then raised to 0.05.
      const double share = std::max(std::nearbyint(counts[i].second * 20.0 / buildable) / 20.0, 0.05);
      expected.push_back(share);
      sum += share;
      // The strict comparison leaves a tie with the type met first, which then takes the rest.
      if (counts[i].second > counts[largest].second) largest = i;
    }
    // The rest may be negative: counts of 33, 33 and 34 each round to 0.35, which makes 1.05, so
    // the third share drops to 0.30.
    expected[largest] += 1.0 - sum;
    const TilesData::Percentages& shares = grid.SurfaceTypePercentages();
    ASSERT_EQ(shares.Count(), counts.size());
    double total = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
      EXPECT_EQ(shares.At(i).first, counts[i].first);
      EXPECT_NEAR(shares.At(i).second, expected[i], 1e-5);
      total += shares.At(i).second;
    }
    EXPECT_NEAR(total, 1.0, 1e-5);
    EXPECT_TRUE(grid.HasSurfaceType(SurfaceType::Water));
    EXPECT_TRUE(grid.HasSurfaceType(SurfaceType::Beach));
  }
}

// Walks from the single unlocked block to its neighbours along u and v, and expects to reach every
// listed block. Blocks that touch only at a corner do not count as connected.
TEST(AuthoredIslandSetups, ExpansionBlocksFormOneChainFromTheStart) {
  for (const std::shared_ptr<const IslandSetup>& setup : LoadAll()) {
    SCOPED_TRACE(ToString(setup->IslandId));
    const IsometricGrid grid(*setup);
    std::set<std::pair<int, int>> blocks;
    std::vector<std::pair<int, int>> open;
    for (const IslandSetupExpansion& expansion : setup->Expansions) {
      EXPECT_TRUE(blocks.insert({expansion.Index.x, expansion.Index.y}).second) << "a block is listed twice";
      EXPECT_FALSE(grid.GetBuildableIndicesInArea(BlockArea(expansion.Index)).empty());
      if (expansion.InitiallyUnlocked) open.push_back({expansion.Index.x, expansion.Index.y});
    }
    ASSERT_EQ(open.size(), 1u);
    std::set<std::pair<int, int>> reached(open.begin(), open.end());
    // The list of open blocks is also the queue of the walk and grows inside the loop. Its size is
    // therefore read on each pass and its entries are reached by index, since push_back may move
    // them and end iterators.
    for (std::size_t i = 0; i < open.size(); ++i) {
      for (const auto& [du, dv] : std::vector<std::pair<int, int>>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const std::pair<int, int> next{open[i].first + du, open[i].second + dv};
        // The insert succeeds only for a block not reached before, so each block is queued once
        // and the walk ends.
        if (blocks.contains(next) && reached.insert(next).second) open.push_back(next);
      }
    }
    EXPECT_EQ(reached.size(), blocks.size());
    // Every buildable tile lies in a block, so all of it can be opened.
    const GridArea whole(setup->Size.x - 1, setup->Size.y - 1, setup->Size.x, setup->Size.y);
    for (const GridIndex index : grid.GetBuildableIndicesInArea(whole)) {
      // Division gives the block of a tile: if a block were 8 tiles wide, tile (17, 5) would lie
      // in block (2, 0).
      ASSERT_TRUE(blocks.contains({index.u / kBlock, index.v / kBlock})) << index.ToString();
    }
  }
}

// Holds the special buildings of each setup against the shipped catalogue: surface, expansion
// blocks, overlaps, and one place per key over all islands.
TEST(AuthoredIslandSetups, SpecialBuildingsFitWhereTheyStand) {
  const ShippedBuildings shipped;
  // Lives across the islands to catch a key used on two of them, while the blocks and areas start
  // afresh for each island.
  std::set<std::string> placed;
  for (const std::shared_ptr<const IslandSetup>& setup : LoadAll()) {
    SCOPED_TRACE(ToString(setup->IslandId));
    IsometricGrid grid(*setup);
    std::set<std::pair<int, int>> blocks;
    for (const IslandSetupExpansion& expansion : setup->Expansions) blocks.insert({expansion.Index.x, expansion.Index.y});
    std::vector<GridArea> areas;
    for (const IslandSetupSpecialBuilding& special : setup->SpecialBuildings) {
      EXPECT_TRUE(placed.insert(special.BaseKey).second) << special.BaseKey << " stands on two islands";
      const GridTileProperties* properties = shipped.list.GetSpecialGridTileProperties(special.BaseKey);
      // Portals the balance data does not list yet are skipped by the game; their spot is still land.
      const GridIndex anchor(special.Index.x, special.Index.y);
      if (properties == nullptr) {
        EXPECT_NE(grid.GetSurfaceType(anchor), SurfaceType::Water) << special.BaseKey;
        EXPECT_TRUE(blocks.contains({anchor.u / kBlock, anchor.v / kBlock})) << special.BaseKey;
        continue;
      }
      const GridArea area(anchor, properties->Size());
      // The buildings are never added to the grid, so this tests the land alone; overlaps between
      // them are compared separately below.
      EXPECT_TRUE(grid.CanPlaceGridObject(area, properties->SurfaceType(), properties->IgnoreBuildableArea(), nullptr))
          << special.BaseKey << " at " << area.ToString();
      for (const GridIndex index : area.Indices()) {
        EXPECT_TRUE(blocks.contains({index.u / kBlock, index.v / kBlock})) << special.BaseKey;
      }
      for (const GridArea& other : areas) EXPECT_FALSE(area.IsOverlapping(other)) << special.BaseKey;
      // Joins the list only after the comparison, or the area would be found to overlap itself.
      areas.push_back(area);
    }
  }
  // The trader and every portal the balance data knows stand on some island.
  for (const GridTileProperties* special : shipped.list.AllSpecialGridTileProperties()) {
    EXPECT_TRUE(placed.contains(special->BaseKey())) << special->BaseKey();
  }
}

}  // namespace
}  // namespace isle
