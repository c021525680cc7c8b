// City life's hot paths: one frame of 5,000 road agents moving on a road lattice, and loading the
// tile paths of an island of 5,000 road tiles (joins and path generation for every tile).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/base/random.h"
#include "src/citylife/testing/city_life_world.h"
#include "src/citylife/walkers/walker.h"
#include "src/citylife/walkers/walker_properties.h"

namespace {

using isle::GridIndex;

constexpr std::int32_t kSize = 95;  // roads on every third row and column: about 5,000 tiles

std::vector<std::string> Lattice() {
  std::vector<std::string> rows(kSize, std::string(kSize, '.'));
  for (std::int32_t v = 0; v < kSize; ++v) {
    for (std::int32_t u = 0; u < kSize; ++u) {
      if (u % 3 == 0 || v % 3 == 0) rows[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)] = 'R';
    }
  }
  return rows;
}

void BM_RoadAgentsFrame(benchmark::State& state) {
  engine::Random::InitState(11);
  isle::testing::CityLifeWorld world;
  world.Draw(Lattice());
  const isle::WalkerProperties car("walkerCarRed", isle::WalkerType::Car, isle::WalkerAvailability::Island,
                                   isle::SurfaceType::Grass);
  std::vector<std::unique_ptr<isle::Walker>> walkers;
  for (int i = 0; i < 5000; ++i) {
    walkers.push_back(std::make_unique<isle::Walker>(car, *world.timing, world.paths));
    world.agents.TrySpawnRoadAgent(*walkers.back());
  }
  for (auto _ : state) {
    state.PauseTiming();
    world.clock.Play(1.0 / 60.0);
    state.ResumeTiming();
    world.agents.UpdateAll(1.5f);
  }
  state.counters["agents"] = static_cast<double>(world.agents.RoadAgents().size());
  state.counters["tiles"] = static_cast<double>(world.roads.size());
}
BENCHMARK(BM_RoadAgentsFrame)->Unit(benchmark::kMillisecond);

void BM_LoadIslandPaths(benchmark::State& state) {
  isle::testing::CityLifeWorld world;
  world.Draw(Lattice());
  for (auto _ : state) {
    for (const auto& road : world.roads) road->UpdateWithNeighbours();
    benchmark::DoNotOptimize(world.paths.GetSpawnableIndices(isle::WalkerType::Car).size());
  }
  state.counters["tiles"] = static_cast<double>(world.roads.size());
}
BENCHMARK(BM_LoadIslandPaths)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
