// Updates of many buildings: the neighbour and boost updates of a 100 x 100 island's worth of road
// pieces and two-by-two buildings added in one batch, as when an island loads, and an island of the
// shipped catalogue rebuilding 400 saved cottages from its save branch.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "src/grid/island/i_building.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/island/grid_update_handler.h"
#include "src/grid/island/i_grid_object_neighbour.h"
#include "src/grid/island/island.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/fake_grid_object.h"
#include "src/grid/testing/setup_builder.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace {

using namespace isle;

// Both callbacks only bump a counter, so the timings cover the handler and its grid lookups rather
// than any building logic.
class Piece : public testing::FakeGridObject,
              public IBuilding,
              public IGridObjectNeighbourEffector,
              public IGridObjectNeighbourObserver {
 public:
  using FakeGridObject::FakeGridObject;
  void UpdateWithNeighbours() override { ++updates; }
  void UpdateBoostPercentage() override { ++updates; }
  int updates = 0;
};

void BM_BatchOfNeighbourUpdates(benchmark::State& state) {
  // Declared before the grid and the pieces, so the properties outlive everything built from them.
  testing::FakeTileProperties road("road", {1, 1});
  testing::FakeTileProperties house("house", {2, 2});
  IsometricGrid grid(testing::UniformSetup(100, 100));
  std::vector<std::unique_ptr<Piece>> pieces;
  // Rows of houses with a road between every two rows.
  for (std::int32_t v = 0; v < 100; ++v) {
    // The pattern repeats every three rows: v % 3 == 2 is a full road row, v % 3 == 1 anchors a
    // row of houses, and v % 3 == 0 adds nothing because the houses anchored at v + 1 cover it.
    // That gives 33 x 100 roads and 33 x 50 houses, 4,950 pieces.
    if (v % 3 == 2) {
      for (std::int32_t u = 0; u < 100; ++u) {
        pieces.push_back(std::make_unique<Piece>(road, GridIndex(u, v), "r" + std::to_string(u) + "," + std::to_string(v)));
      }
    } else if (v % 3 == 1) {
      // An area reaches back from its anchor towards lower indices, so the first house, at u = 1,
      // covers 0 and 1, and the last, at u = 99, covers 98 and 99. Starting at 0 would put half a
      // house off the grid.
      for (std::int32_t u = 1; u < 100; u += 2) {
        pieces.push_back(std::make_unique<Piece>(house, GridIndex(u, v), "h" + std::to_string(u) + "," + std::to_string(v)));
      }
    }
  }
  // The grid is filled once, outside the timing. Each iteration then only enqueues the same pieces
  // again, as if they had just been added.
  for (auto& piece : pieces) grid.AddGridObject(*piece);
  GridUpdateHandler handler(grid);
  for (auto _ : state) {
    auto batch = handler.BatchBuild();
    for (auto& piece : pieces) handler.EnqueueAddedGridObject(*piece);
    // Closing the batch by hand keeps its end visibly inside the timed iteration, after the last
    // piece is enqueued.
    batch.Dispose();
  }
  // Counts pieces, not callbacks: 4,950 items for each iteration.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pieces.size()));
}
BENCHMARK(BM_BatchOfNeighbourUpdates)->Unit(benchmark::kMicrosecond);

void BM_IslandRebuildsItsTown(benchmark::State& state) {
  // The order of these locals matters: the later ones are built from the earlier ones, and they
  // are destroyed in reverse, after the islands that use them.
  RoutineRunner runner{"GameRoutineRunner"};
  testing::ManualClock clock;
  testing::RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook, clock.Source()};
  PopupManager popups;
  GameState gameState{StorageDictionary(), popups, runner, stats, clock.Source()};
  testing::ShippedCatalogue catalogue;
  IslandDependencies dependencies{catalogue.factory, catalogue.list, gameState};
  // The result is dereferenced at once, so this key must exist in the shipped list.
  const IGridTileProperties& cottage = *catalogue.list.GetGridTileProperties("sprigCottage");

  // Lives outside the block below, so the first island is gone before timing starts and only its
  // saved form is left.
  StorageDictionary saved;
  {
    Island island(StorageDictionary(), testing::UniformSetup(40, 40), IslandProperties{}, dependencies);
    // Odd anchors from 1 to 39 give 20 along each axis, 20 x 20 = 400 cottages. The item count at
    // the end repeats that 400, so change both together.
    for (std::int32_t v = 1; v < 40; v += 2) {
      for (std::int32_t u = 1; u < 40; u += 2) {
        StorageDictionary built;
        built.Set("State", 3);  // a finished house
        island.AddGridTile(
            catalogue.factory.DeserializeGridTile(built, &cottage, GridIndex(u, v), BuildingObtainSource::ShopCash));
      }
    }
    saved = island.Serialize();
  }
  for (auto _ : state) {
    // The island is local to the loop body, so each iteration pays for building the setup,
    // restoring the town and tearing it down again.
    Island island(saved, testing::UniformSetup(40, 40), IslandProperties{}, dependencies);
    benchmark::DoNotOptimize(island.GridObjectCollection().Buildings().size());
  }
  state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_IslandRebuildsItsTown)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
