// The free-spot search: which candidates it scores in which order, and how it ranks them.
#include "src/builder/building_builder/build_index_finder.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <string>
#include <vector>

#include "src/builder/building_builder/testing/builder_world.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/i_building_builder_island.h"
#include "src/grid/island/island_state.h"
#include "src/grid/testing/fake_grid_object.h"
#include "src/grid/testing/setup_builder.h"

namespace isle {
namespace {

using Indices = std::vector<GridIndex>;

// Every tile locked unless listed, so that no candidate is perfect and the whole search runs; the
// unlock question is asked once per tile scored, in scoring order.
class RecordingIsland final : public BaseIsland, public IBuildableIsland {
 public:
  explicit RecordingIsland(isle::IslandSetup setup) : BaseIsland(StorageDictionary(), std::move(setup)) {}

  isle::GameContext GameContext() const override { return isle::GameContext::Default; }
  IWritableIslandState& IslandState() override { return _state; }
  bool IsActive() const override { return true; }
  bool IsIndexUnlocked(const GridIndex& index) const override {
    asked.push_back(index);
    return unlocked.contains(index);
  }

  mutable Indices asked;
  std::unordered_set<GridIndex> unlocked;

 private:
  isle::IslandState _state{StorageDictionary(), "RecordingIsland"};
};

TEST(BuildIndexFinder, ScoresTheRingsInTheirOrderUntilTheyEncloseTheGrid) {
  testing::FakeTileProperties tile("tile", {1, 1}, SurfaceType::Grass);
  struct Case {
    std::int32_t size;
    GridIndex hint;
    Indices order;
  };
  const std::vector<Case> cases = {
      {3, {1, 1}, {{1, 2}, {0, 1}, {1, 0}, {1, 1}, {0, 0}, {1, 0}, {2, 1}, {1, 2}}},
      {4, {0, 0}, {{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 2}, {3, 0}, {3, 1}, {3, 2}, {2, 3}, {1, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    RecordingIsland island(testing::UniformSetup(c.size, c.size));
    BuildIndexFinder finder(island, tile);
    // Nothing is unlocked: every score ties, and the first scored tile stays the best.
    EXPECT_EQ(finder.FindIndex(c.hint), c.order.front());
    EXPECT_EQ(island.asked, c.order);
  }
}

TEST(BuildIndexFinder, APerfectSpotEndsTheSearchAndNoSpotReturnsTheHint) {
  testing::FakeTileProperties square("square", {2, 2}, SurfaceType::Grass);
  RecordingIsland open(testing::UniformSetup(6, 6));
  for (std::int32_t u = 0; u < 6; ++u) {
    for (std::int32_t v = 0; v < 6; ++v) open.unlocked.insert({u, v});
  }
  EXPECT_EQ(BuildIndexFinder(open, square).FindIndex({3, 3}), GridIndex(3, 4));
  EXPECT_EQ(open.asked.size(), 4u) << "one candidate of four tiles";

  // Water only: nothing can stand anywhere.
  RecordingIsland sea(testing::UniformSetup(6, 6, 'W'));
  EXPECT_EQ(BuildIndexFinder(sea, square).FindIndex({2, 2}), GridIndex(2, 2));
  EXPECT_TRUE(sea.asked.empty());
}

TEST(BuildIndexFinder, FreeTilesOutweighUnlockedTilesWhichOutweighARoad) {
  testing::BuilderWorld world;
  std::unique_ptr<Island> island = world.MakeIsland(testing::UniformSetup(10, 10));
  const BuildingProperties& house = world.Kind("house");  // 2x2, needs a road
  BuildIndexFinder finder(*island, house);
  EXPECT_EQ(finder.MaxScore(), (4u << 9) | (4u << 1) | 1u);
  EXPECT_EQ(finder.CalculateScore(4, false, 1), (3u << 9) | (4u << 1));
  EXPECT_GT(finder.CalculateScore(0, false, 0), finder.CalculateScore(4, true, 1));
  EXPECT_GT(finder.CalculateScore(1, false, 0), finder.CalculateScore(0, true, 0));

  const std::uint32_t plain = finder.CalculateScoreForIndex({5, 5});
  island->PlaceRoad(world.catalogue.list.RoadProperties(), {6, 5});
  EXPECT_EQ(finder.CalculateScoreForIndex({5, 5}), plain | 1u);
  world.Place(*island, "hut", {4, 4});
  EXPECT_EQ(finder.CalculateScoreForIndex({5, 5}), ((3u << 9) | (4u << 1) | 1u)) << "one of four tiles taken";
  // A fully built-up spot still scores by its unlocked tiles, unlike a spot off the ground.
  EXPECT_EQ(finder.CalculateScoreForIndex({0, 0}), 0u) << "the area reaches off the grid";
}

}  // namespace
}  // namespace isle
