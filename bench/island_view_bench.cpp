// One frame of an island view with 2,000 grid objects on a 100 × 100 grid, with its ground, drawn
// offscreen at 1280×720: the game's own work (updates, culling the ground to the camera, collecting
// and sorting what to draw) apart from the whole frame, whose rest is SDL's software rasteriser.
// At the game's default zoom (half height 360 units) and zoomed out (1000 units). The same with
// 2,000 real buildings of the shipped catalogue drawn by their building views; and how the game's work
// grows with the number of buildings under one view.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_component.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_render_pass.h"
#include "src/core/input_filters/input_filters.h"
#include "src/grid/island/view/island_ground_view.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/testing/setup_builder.h"
#include "src/grid/testing/view_test_island.h"
#include "src/builder/building_renderer/grid_tile_view_templates.h"
#include "src/buildings/building/building.h"
#include "src/buildings/views/building_view_templates.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/island/island.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace {

using namespace isle;

constexpr int kObjects = 2000;

class BenchProperties final : public IGridTileProperties {
 public:
  explicit BenchProperties(std::string prefab) : _prefab(std::move(prefab)) {}
  const std::string& BaseKey() const override { return _prefab; }
  const std::string& PrefabName() const override { return _prefab; }
  isle::SurfaceType SurfaceType() const override { return SurfaceType::AnyTypeOfLand; }
  GridSize Size() const override { return {2, 2}; }
  bool IgnoreBuildableArea() const override { return false; }
  bool CanMirror() const override { return true; }

 private:
  std::string _prefab;
};

struct IslandScene {
  // 2 × 2 buildings on every other tile pair, row by row, with the camera over the grid's middle or
  // over a point of its own.
  explicit IslandScene(float zoom, int gridSize = 100, int objectCount = kObjects,
                       std::optional<GridPoint> cameraAt = std::nullopt) {
    engine::Log::SetEchoEnabled(false);
    engine::SortingLayer::SetLayers({"Ground", "Default", "Buildings", "Overlay"});
    engine::Screen::Set(1280, 720, 96);
    engine::SpriteLibrary::SetRenderer(renderer.get());
    island = std::make_unique<testing::ViewTestIsland>(StorageDictionary(), testing::UniformSetup(gridSize, gridSize));
    for (const char* prefab : {"sprigCottage", "tuftOak", "kelpAndCrumbBakery", "copperkettleCafe", "pebblestoneGrocer"}) {
      properties.push_back(std::make_unique<BenchProperties>(prefab));
    }
    const int perRow = (gridSize - 10) / 2;
    for (int i = 0; i < objectCount; ++i) {
      const int u = 1 + (i % perRow) * 2, v = 1 + (i / perRow) * 2;
      objects.push_back(std::make_unique<testing::FakeGridObject>(*properties[static_cast<std::size_t>(i) % properties.size()],
                                                                  GridIndex{u, v}, "b" + std::to_string(i)));
      island->IsometricGrid().AddGridObject(*objects.back());
    }
    engine::GameObject* root = engine::GameObject::Create("Island View");
    input = root->AddComponent<IslandInput>();
    engine::GameObject* ground = engine::GameObject::Create("Ground", root->transform());
    ground->AddComponent<IslandGroundView>()->Initialize(island->IslandSetup());
    auto* grid = engine::GameObject::Create("Grid", root->transform())->AddComponent<IsometricGridView>();
    GridTileViewDependencies dependencies;
    dependencies.Templates = &templates;
    grid->Initialize(*island, filters, *input, dependencies, {grid});

    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    const engine::Vector3 middle = IsometricGridView::GridPointToLocalPosition(
        cameraAt.value_or(GridPoint{gridSize / 2.0f, gridSize / 2.0f}));
    cameraObject->transform()->SetPosition({middle.x, middle.y, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(zoom);
    loop.Step(1.0 / 60);
  }
  ~IslandScene() {
    engine::Destroy(input->gameObject());
    loop.Step(1.0 / 60);
    engine::SpriteLibrary::SetRenderer(nullptr);
  }

  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
  std::vector<std::unique_ptr<BenchProperties>> properties;
  std::vector<std::unique_ptr<testing::FakeGridObject>> objects;
  std::unique_ptr<testing::ViewTestIsland> island;
  InputFilters filters;
  GridTileViewTemplates templates;
  engine::Loop loop;
  IslandInput* input = nullptr;
};

// A real island of the shipped catalogue's small buildings, finished, each drawn by its kind's view.
struct BuildingIslandScene {
  explicit BuildingIslandScene(float zoom) {
    engine::Log::SetEchoEnabled(false);
    engine::SortingLayer::SetLayers({"Ground", "Default", "Buildings", "Overlay"});
    engine::Screen::Set(1280, 720, 96);
    engine::SpriteLibrary::SetRenderer(renderer.get());
    std::vector<const GridTileProperties*> kinds;
    for (const char* type : {"residential", "commercial", "community", "decoration", "landmark"}) {
      for (const GridTileProperties* tile : catalogue.list.AllGridTileProperties()) {
        if (tile->Type() == type && tile->Size().u <= 2 && tile->Size().v <= 2 &&
            (tile->SurfaceType() == SurfaceType::Grass || tile->SurfaceType() == SurfaceType::AnyTypeOfLand)) {
          kinds.push_back(tile);
          break;
        }
      }
    }
    island = std::make_unique<Island>(StorageDictionary(), testing::UniformSetup(100, 100), IslandProperties{}, dependencies);
    {
      auto batch = island->BatchBuild();
      for (int i = 0; i < kObjects; ++i) {
        const int u = 1 + (i % 45) * 2, v = 1 + (i / 45) * 2;
        StorageDictionary built;
        built.SetEnum(Building::StateKey, BuildingState::Normal);
        island->AddGridTile(catalogue.factory.DeserializeGridTile(built, kinds[static_cast<std::size_t>(i) % kinds.size()],
                                                                  GridIndex{u, v}, BuildingObtainSource::ShopCash));
      }
    }
    engine::GameObject* root = engine::GameObject::Create("Island View");
    input = root->AddComponent<IslandInput>();
    engine::GameObject* ground = engine::GameObject::Create("Ground", root->transform());
    ground->AddComponent<IslandGroundView>()->Initialize(island->IslandSetup());
    auto* grid = engine::GameObject::Create("Grid", root->transform())->AddComponent<IsometricGridView>();
    GridTileViewDependencies viewDependencies;
    viewDependencies.Templates = &templates;
    viewDependencies.RoutineRunner = &runner;
    grid->Initialize(*island, filters, *input, viewDependencies, {grid});
    views = grid->GridObjectViewCount();

    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    const engine::Vector3 middle = IsometricGridView::GridPointToLocalPosition({50, 50});
    cameraObject->transform()->SetPosition({middle.x, middle.y, -10});
    cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(zoom);
    loop.Step(1.0 / 60);
  }
  ~BuildingIslandScene() {
    engine::Destroy(input->gameObject());
    loop.Step(1.0 / 60);
    island.reset();
    engine::SpriteLibrary::SetRenderer(nullptr);
  }

  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
  engine::Loop loop;
  RoutineRunner runner{"GameRoutineRunner"};
  testing::ManualClock clock;
  testing::RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook, clock.Source()};
  PopupManager popups;
  GameState gameState{StorageDictionary(), popups, runner, stats, clock.Source()};
  testing::ShippedCatalogue catalogue;
  IslandDependencies dependencies{catalogue.factory, catalogue.list, gameState};
  std::unique_ptr<Island> island;
  InputFilters filters;
  BuildingViewTemplates templates;
  IslandInput* input = nullptr;
  std::size_t views = 0;
};

// The whole frame: updates, culling, sorting and SDL's software renderer.
void BM_IslandViewFrame(benchmark::State& state) {
  IslandScene scene(static_cast<float>(state.range(0)));
  engine::FrameRenderer frames(scene.loop, *scene.renderer);
  for (auto _ : state) scene.loop.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_IslandViewFrame)->Arg(360)->Arg(1000)->Unit(benchmark::kMillisecond);

// The game's own part of the frame as the game does it: the same updates, then the draw list
// collected (culled to the camera) and sorted the way a frame does, without rasterising it.
template <class Scene>
void GameWork(benchmark::State& state, Scene& scene, std::int64_t objects) {
  engine::DrawList list;
  engine::CanvasRenderPass canvases;
  for (auto _ : state) {
    scene.loop.Step(1.0 / 60);
    engine::FrameRenderer::Collect(list, canvases, *scene.renderer);
    benchmark::DoNotOptimize(list.commands().data());
  }
  state.SetItemsProcessed(state.iterations() * objects);
  state.counters["drawn"] = static_cast<double>(list.size());
}

void BM_IslandViewFrameGameWork(benchmark::State& state) {
  IslandScene scene(static_cast<float>(state.range(0)));
  GameWork(state, scene, kObjects);
}
BENCHMARK(BM_IslandViewFrameGameWork)->Arg(360)->Arg(1000)->Unit(benchmark::kMillisecond);

// How the game's work grows with what stands on a 200 × 200 island while the view stays the same:
// 1,000 to 8,000 buildings, the camera over the first rows, at the default zoom (which every size
// fills) and zoomed out as far as the game lets a player (where the larger islands show more rows).
void BM_IslandFrameGameWorkByObjects(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  IslandScene scene(static_cast<float>(state.range(1)), 200, objects, GridPoint{40, 10});
  GameWork(state, scene, objects);
}
BENCHMARK(BM_IslandFrameGameWorkByObjects)
    ->ArgsProduct({{1000, 2000, 4000, 8000}, {360, 1000}})
    ->ArgNames({"buildings", "zoom"})
    ->Unit(benchmark::kMicrosecond);

void BM_IslandViewFrameWithBuildingViews(benchmark::State& state) {
  BuildingIslandScene scene(static_cast<float>(state.range(0)));
  engine::FrameRenderer frames(scene.loop, *scene.renderer);
  for (auto _ : state) scene.loop.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * kObjects);
  state.counters["views"] = static_cast<double>(scene.views);
}
BENCHMARK(BM_IslandViewFrameWithBuildingViews)->Arg(360)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_IslandViewFrameWithBuildingViewsGameWork(benchmark::State& state) {
  BuildingIslandScene scene(static_cast<float>(state.range(0)));
  GameWork(state, scene, kObjects);
}
BENCHMARK(BM_IslandViewFrameWithBuildingViewsGameWork)->Arg(360)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
