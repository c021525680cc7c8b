// The boost grid on a 100 x 100 island with 30 landmarks (two by two, reaching 6 tiles): the boost
// of 500 two-by-two buildings, and a landmark moving one tile with every changed tile re-read.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "src/buildings/boost_grid/boost_grid.h"

namespace {

using isle::BoostGrid;
using isle::GridArea;
using isle::GridIndex;
using isle::GridSize;

constexpr std::int32_t kSize = 100;
constexpr std::int32_t kReach = 6;

// The generator's output is unsigned, so the remainder falls between 0 and 99 on both axes. That
// bounds the corner only, not the far side.
GridArea RandomSquare(std::mt19937& random, std::int32_t side) {
  return {GridIndex(static_cast<std::int32_t>(random() % kSize), static_cast<std::int32_t>(random() % kSize)),
          GridSize(side, side)};
}

// The fixed seed gives both benchmarks the same town on every run. Landmarks and buildings draw
// from one generator in turn, so changing the number of landmarks also moves every building.
struct Town {
  Town() : grid("GameIslandBoostGrid") {
    std::mt19937 random(11);
    for (int i = 0; i < 30; ++i) {
      landmarks.push_back("landmark" + std::to_string(i));
      // Boosts cycle through 10, 15 and 20: i = 0 gives 10, i = 2 gives 20, i = 3 gives 10 again.
      grid.SetBoost(landmarks.back(), RandomSquare(random, 2).ExpandFromCenter(kReach), 10 + i % 3 * 5);
    }
    // Buildings are only areas to query; they are never added to the grid.
    for (int i = 0; i < 500; ++i) buildings.push_back(RandomSquare(random, 2));
  }

  BoostGrid grid;
  std::vector<std::string> landmarks;
  std::vector<GridArea> buildings;
};

void BM_BoostOfEveryBuilding(benchmark::State& state) {
  Town town;
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const GridArea& building : town.buildings) sum += town.grid.GetBoostInArea(building);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(town.buildings.size()));
}
BENCHMARK(BM_BoostOfEveryBuilding);

void BM_MoveLandmarkOneTile(benchmark::State& state) {
  Town town;
  std::int64_t rereads = 0;
  // The handler holds references to town and rereads, so both must live until the last SetBoost.
  town.grid.BoostChangedEvent.Add([&](const GridIndex& index) {
    rereads += town.grid.GetBoostInArea(GridArea(index, GridSize(1, 1)));
  });
  const GridArea home = GridArea(50, 50, 2, 2).ExpandFromCenter(kReach);
  std::int32_t step = 0;
  for (auto _ : state) {
    // Flips between 1 and 0, so the landmark steps back and forth instead of wandering off the
    // island.
    step ^= 1;
    town.grid.SetBoost(town.landmarks.front(), GridArea(home.Index().WithOffset(step, 0), home.Size()), 15);
  }
  benchmark::DoNotOptimize(rereads);
}
BENCHMARK(BM_MoveLandmarkOneTile);

}  // namespace

BENCHMARK_MAIN();
