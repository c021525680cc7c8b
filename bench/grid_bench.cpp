// The island grid's hot paths on a 100 x 100 island holding 2,000 objects (1,500 road tiles and 500
// two-by-two houses): placement tests, occupancy and area queries, neighbour tests and moves.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "src/grid/island/island_setup.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/fake_grid_object.h"
#include "src/grid/testing/setup_builder.h"

namespace {

using isle::GridArea;
using isle::GridIndex;
using isle::IGridObject;
using isle::testing::FakeGridObject;
using isle::testing::FakeTileProperties;

constexpr std::int32_t kSize = 100;

// The island shared by all the benchmarks here. Member order matters: the properties come before
// the grid and the objects, so they are ready when the constructor places things and are destroyed
// last.
struct Town {
  Town() : grid(isle::testing::UniformSetup(kSize, kSize)) {
    // The fixed seed makes the layout and the query anchors the same on every run.
    std::mt19937 random(7);
    const auto place = [&](const FakeTileProperties& properties, int count) {
      while (count > 0) {
        const GridIndex anchor(static_cast<std::int32_t>(random() % kSize), static_cast<std::int32_t>(random() % kSize));
        // A spot that is taken or off the grid is simply drawn again, and only a successful
        // placement lowers the count. The loop ends because there is ample room: 500 x 4 + 1500 =
        // 3,500 of 10,000 tiles.
        if (!grid.CanPlaceGridObject({anchor, properties.Size()}, properties.SurfaceType(), false, nullptr)) continue;
        // The name is the object's position in the vector, so names are unique.
        objects.push_back(std::make_unique<FakeGridObject>(properties, anchor, std::to_string(objects.size())));
        grid.AddGridObject(*objects.back());
        --count;
      }
    };
    // Houses go first, while there is still open space for two-by-two areas. They therefore fill
    // objects[0] to objects[499], which the neighbour and move benchmarks rely on.
    place(house, 500);
    place(road, 1500);
    // The count is a power of two so that the benchmarks can wrap with & 4095. The anchors are not
    // filtered: some are occupied, and areas near the low edges reach off the grid, so queries
    // meet both successes and refusals.
    for (int i = 0; i < 4096; ++i) {
      anchors.emplace_back(static_cast<std::int32_t>(random() % kSize), static_cast<std::int32_t>(random() % kSize));
    }
  }

  FakeTileProperties house{"house", {2, 2}};
  FakeTileProperties road{"road", {1, 1}};
  isle::IsometricGrid grid;
  std::vector<std::unique_ptr<FakeGridObject>> objects;
  std::vector<GridIndex> anchors;
};

Town& SharedTown() {
  // Built on first use and kept for the whole process, so a benchmark that changes the town must
  // put it back.
  static Town town;
  return town;
}

void BM_CanPlaceGridObject(benchmark::State& state) {
  Town& town = SharedTown();
  const isle::GridSize size(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    const GridArea area(town.anchors[i++ & 4095], size);
    benchmark::DoNotOptimize(town.grid.CanPlaceGridObject(area, isle::SurfaceType::AnyTypeOfLand, false, nullptr));
  }
}
BENCHMARK(BM_CanPlaceGridObject)->Arg(1)->Arg(2)->Arg(4);

void BM_GetGridObjectByTile(benchmark::State& state) {
  Town& town = SharedTown();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(town.grid.GetGridObject(town.anchors[i++ & 4095]));
}
BENCHMARK(BM_GetGridObjectByTile);

// The objects standing on one expansion block, and its buildable tiles.
void BM_GetGridObjectsInBlock(benchmark::State& state) {
  Town& town = SharedTown();
  std::size_t i = 0;
  for (auto _ : state) {
    // An anchor can be any tile, so this window has the size of a block but need not line up with
    // one, and it may hang over the edge.
    const GridArea block(town.anchors[i++ & 4095], {8, 8});
    benchmark::DoNotOptimize(town.grid.GetGridObjects(block));
  }
}
BENCHMARK(BM_GetGridObjectsInBlock);

void BM_GetBuildableIndicesInBlock(benchmark::State& state) {
  Town& town = SharedTown();
  std::size_t i = 0;
  for (auto _ : state) {
    const GridArea block(town.anchors[i++ & 4095], {8, 8});
    benchmark::DoNotOptimize(town.grid.GetBuildableIndicesInArea(block));
  }
}
BENCHMARK(BM_GetBuildableIndicesInBlock);

void BM_GetGridObjectsWholeGrid(benchmark::State& state) {
  Town& town = SharedTown();
  // An area extends back from its anchor, so the last tile with the full size covers 0 to 99 on
  // both axes.
  for (auto _ : state) benchmark::DoNotOptimize(town.grid.GetGridObjects({kSize - 1, kSize - 1, kSize, kSize}));
}
BENCHMARK(BM_GetGridObjectsWholeGrid);

// Whether a house has a road beside it, as every building asks after each change near it.
void BM_ContainsDirectNeighbour(benchmark::State& state) {
  Town& town = SharedTown();
  const auto isRoad = [](const IGridObject& object) { return object.Properties().BaseKey() == "road"; };
  // Converted once here, so that wrapping the lambda is not timed on each call.
  const isle::IsometricGrid::Predicate predicate = isRoad;
  std::size_t i = 0;
  for (auto _ : state) {
    // Modulo 500 stays within the houses at the front of the vector.
    const IGridObject& house = *town.objects[i++ % 500];
    benchmark::DoNotOptimize(town.grid.ContainsDirectNeighbour(house, predicate));
  }
}
BENCHMARK(BM_ContainsDirectNeighbour);

// A house moved one tile and back: the placement test, clearing and refilling its cells, the events.
void BM_MoveGridObject(benchmark::State& state) {
  Town& town = SharedTown();
  FakeGridObject* movable = nullptr;
  GridIndex home;
  for (std::size_t i = 0; i < 500 && movable == nullptr; ++i) {
    FakeGridObject& house = *town.objects[i];
    const GridArea next(house.Area().Index().WithOffset(1, 0), house.Area().Size());
    // The house itself is ignored in the test, because its area shifted by one tile still overlaps
    // two of its own four tiles.
    if (town.grid.CanPlaceGridObject(next, isle::SurfaceType::AnyTypeOfLand, false, &house)) {
      movable = &house;
      home = house.Area().Index();
    }
  }
  // With no movable house there is nothing to measure, and the loop below would dereference null.
  if (movable == nullptr) {
    state.SkipWithError("no house can move");
    return;
  }
  bool away = false;
  for (auto _ : state) {
    // Each iteration is a single move, alternately out and back, between two spots found free
    // beforehand.
    movable->MoveTo(away ? home : home.WithOffset(1, 0));
    away = !away;
  }
  // An odd number of moves leaves the house away from home. It is put back because the town is
  // shared with the other benchmarks.
  if (away) movable->MoveTo(home);
}
BENCHMARK(BM_MoveGridObject);

void BM_SerializeGrid(benchmark::State& state) {
  Town& town = SharedTown();
  // Covers all 2,000 objects, and the time includes freeing the result.
  for (auto _ : state) benchmark::DoNotOptimize(town.grid.Serialize());
}
BENCHMARK(BM_SerializeGrid);

}  // namespace

BENCHMARK_MAIN();
