// The free-spot search for a 2x2 building on a 100 x 100 island: on open ground (the first
// candidate is perfect) and on a built-up island (every tile taken, so every candidate of every ring
// is scored and the search runs to the grid's edges). Candidates reuse one list of tiles, so the
// allocations counted per search stay the same however many candidates there are.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "src/builder/building_builder/build_index_finder.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/i_building_builder_island.h"
#include "src/grid/island/island_state.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/fake_grid_object.h"
#include "src/grid/testing/setup_builder.h"

namespace {

std::atomic<std::int64_t> gAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using isle::GridIndex;

constexpr std::int32_t kSize = 100;

class OpenIsland final : public isle::BaseIsland, public isle::IBuildableIsland {
 public:
  OpenIsland() : BaseIsland(isle::StorageDictionary(), isle::testing::UniformSetup(kSize, kSize)) {}
  isle::GameContext GameContext() const override { return isle::GameContext::Default; }
  isle::IWritableIslandState& IslandState() override { return _state; }
  bool IsActive() const override { return true; }
  bool IsIndexUnlocked(const GridIndex&) const override { return true; }

  // Every tile taken by a 1x1 object.
  void BuildUp() {
    for (std::int32_t v = 0; v < kSize; ++v) {
      for (std::int32_t u = 0; u < kSize; ++u) {
        _objects.push_back(std::make_unique<isle::testing::FakeGridObject>(
            _tile, GridIndex(u, v), std::to_string(u) + "," + std::to_string(v)));
        IsometricGrid().AddGridObject(*_objects.back());
      }
    }
  }

 private:
  isle::IslandState _state{isle::StorageDictionary(), "BenchIsland"};
  isle::testing::FakeTileProperties _tile{"stone", {1, 1}};
  std::vector<std::unique_ptr<isle::testing::FakeGridObject>> _objects;
};

void Search(benchmark::State& state, bool builtUp) {
  OpenIsland island;
  if (builtUp) island.BuildUp();
  const isle::testing::FakeTileProperties house("house", {2, 2}, isle::SurfaceType::Grass);
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = gAllocations.load();
    isle::BuildIndexFinder finder(island, house);
    benchmark::DoNotOptimize(finder.FindIndex({kSize / 2, kSize / 2}));
    allocations += gAllocations.load() - before;
  }
  state.counters["allocations_per_search"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_FreeSpotOnOpenGround(benchmark::State& state) { Search(state, false); }
void BM_FreeSpotOnABuiltUpIsland(benchmark::State& state) { Search(state, true); }

}  // namespace

BENCHMARK(BM_FreeSpotOnOpenGround);
BENCHMARK(BM_FreeSpotOnABuiltUpIsland)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
