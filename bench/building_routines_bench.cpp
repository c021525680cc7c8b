// One frame of a town whose buildings' routines all run: 1,000 finished houses, shops, community
// buildings, decorations and landmarks of the shipped catalogue against roads on one open island,
// each frame stepping the routine runner and game time by a sixtieth of a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "src/buildings/testing/building_world.h"
#include "src/buildings/testing/test_town.h"
#include "src/grid/island/island.h"
#include "src/grid/testing/setup_builder.h"

namespace {

using namespace isle;

constexpr double kFrame = 1.0 / 60;

void BM_FrameOfBuildingRoutines(benchmark::State& state) {
  engine::Random::InitState(3);
  auto world = std::make_unique<testing::BuildingWorld>();
  Island island(StorageDictionary(), testing::UniformSetup(300, 64, 'G'), IslandProperties{.BaseHappiness = 2000},
                world->islandDependencies);
  island.InstantUnlock();
  const std::vector<std::string> kinds = {
      "sprigCottage", "kelpAndCrumbBakery", "sprigCottage",      "sunflowerBed",        "tidewaterRow",
      "mossyBench",   "pebblestoneGrocer",  "beaconFireStation", "sprigCottage",        "lanternPost",
      "sprigCottage", "kelpAndCrumbBakery", "gullwingFlats",     "whaleboneClocktower", "wishingFountain"};
  const testing::TestTown town = testing::BuildTestTown(island, world->factory, world->catalogue.list, kinds,
                                                        static_cast<std::int32_t>(state.range(0)));
  if (static_cast<std::int64_t>(town.buildings.size()) != state.range(0)) {
    state.SkipWithError("the island is too small for the town");
    return;
  }
  // Past the first second, so every routine waits in its 1 to 3 second rhythm.
  for (int frame = 0; frame < 120; ++frame) world->clock.Play(kFrame);
  for (auto _ : state) world->clock.Play(kFrame);
  // The town was alive: people moved in and took jobs while it was measured.
  state.counters["population"] = island.IslandState().Population();
  state.counters["employees"] = island.IslandState().Employees();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfBuildingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
