// The road drawing's two hot paths: applying a drawing of 500 new road tiles to an island in one
// batch (the old previews destroyed, new roads placed, the grid's neighbour updates run once), and
// redrawing the road layer of an island with 5,000 road tiles (every tile's layer renderers made
// again from the road pictures, as a road view does when its joins change).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "src/buildings/testing/test_islands.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/citylife/roads/road.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/citylife/roads/views/road_layer_settings.h"
#include "src/citylife/roads/views/road_renderer.h"
#include "src/citylife/roads/views/road_view.h"
#include "src/grid/island/grid_object_collection.h"
#include "src/grid/testing/setup_builder.h"

namespace {

using namespace isle;

struct RoadIsland : testing::TestIslandServices {
  RoadIsland(std::int32_t width, std::int32_t height) {
    engine::Log::SetEchoEnabled(false);
    island = std::make_unique<Island>(StorageDictionary(), testing::UniformSetup(width, height), IslandProperties{},
                                      islandDependencies);
    island->InstantUnlock();
  }
  ~RoadIsland() {
    island.reset();
    loop.Step(0);
  }
  engine::Loop loop;
  std::unique_ptr<Island> island;
};

// A lattice: roads along every other row, joined by a column every fourth tile.
bool IsLatticeTile(std::int32_t u, std::int32_t v) { return v % 2 == 0 || u % 4 == 0; }

void BM_ApplyRoadBatch500(benchmark::State& state) {
  RoadIsland world(40, 40);
  std::vector<GridIndex> tiles;
  for (std::int32_t v = 0; v < 40 && tiles.size() < 500; ++v) {
    for (std::int32_t u = 0; u < 40 && tiles.size() < 500; ++u) {
      if (IsLatticeTile(u, v)) tiles.emplace_back(u, v);
    }
  }
  bool oneWay = false;
  for (auto _ : state) {
    state.PauseTiming();
    // Every round turns all 500 tiles into the other kind of road, so each is destroyed and placed anew.
    RoadBuilderProcess& process = world.island->RoadBuilder()->StartProcess(oneWay ? RoadType::OneWayRoad : RoadType::Road);
    oneWay = !oneWay;
    for (const GridIndex& index : tiles) process.PlaceRoad(index, false, false);
    if (!process.HasChanges()) state.SkipWithError("nothing to apply");
    state.ResumeTiming();
    process.ApplyRoads();
    state.PauseTiming();
    if (world.island->GridObjectCollection().Roads().size() != tiles.size()) state.SkipWithError("roads missing");
    world.loop.Step(0);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tiles.size()));
}
BENCHMARK(BM_ApplyRoadBatch500)->Unit(benchmark::kMillisecond);

void BM_RedrawRoadLayer5000(benchmark::State& state) {
  RoadIsland world(100, 100);
  auto pictures = RoadLayerSettingsAssetCollection::Load();
  pictures->Initialize();
  {
    auto batch = world.island->BatchBuild();
    std::int32_t placed = 0;
    for (std::int32_t v = 0; v < 100 && placed < 5000; ++v) {
      for (std::int32_t u = 0; u < 100 && placed < 5000; ++u) {
        if (!IsLatticeTile(u, v)) continue;
        world.island->PlaceRoad(world.list.RoadProperties(), {u, v});
        ++placed;
      }
    }
  }
  std::vector<std::pair<RoadRenderer*, Road*>> views;
  engine::GameObject* parent = engine::GameObject::Create("Roads");
  for (IGridObject* object : world.island->GridObjectCollection().Roads()) {
    auto* road = dynamic_cast<Road*>(object);
    if (road == nullptr) continue;
    views.emplace_back(RoadView::Build(parent->transform())->RoadRenderer(), road);
  }
  if (views.size() != 5000) state.SkipWithError("expected 5,000 road tiles");
  world.loop.Step(0);
  for (auto _ : state) {
    for (const auto& [renderer, road] : views) renderer->UpdateSprites(*road, SurfaceType::Grass);
    // The old layer renderers go at the end of the frame.
    world.loop.Step(0);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(views.size()));
  engine::Destroy(parent);
  world.loop.Step(0);
}
BENCHMARK(BM_RedrawRoadLayer5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
