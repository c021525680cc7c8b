// A large town from its save: seven open islands with 2,000 buildings of the shipped catalogue and
// their roads, written once by the game's own model in a child process (so that the peak memory
// counted here is the run's alone). Measured: the launch from the first scene to the first frame of
// the town a player can touch, through the splash screen, the model-loading request, the welcome
// scene's play button and the game scene; one frame of that town with the heads-up display, 500
// citizens and 200 cars, whole and as the game's own work apart from SDL's software rasteriser; and
// the process's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_component.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_render_pass.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/citylife/road_agents/road_agent_manager.h"
#include "src/citylife/walkers/walker_spawner_manager.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"

namespace {

using namespace isle;
namespace fs = std::filesystem;

constexpr int kBuildings = 2000;
constexpr int kIslands = 7;
constexpr int kCitizens = 500;
constexpr int kCars = 200;
constexpr double kFrameSeconds = 1.0 / 60;

// Every block of the island opened, a road on every third row of open land, and 2 x 2 buildings of
// the catalogue's kinds on the rows between, each beside its road.
int BuildTown(Game& game, Island& island, int wanted) {
  if (island.LockState() != IslandLockState::Unlocked) island.InstantUnlock();
  IExpansionManager& blocks = island.ExpansionManager();
  for (bool opened = true; opened;) {
    opened = false;
    for (IReadOnlyExpansionBlock* readOnly : blocks.ReadOnlyExpansionBlocks()) {
      auto* block = dynamic_cast<ExpansionBlockBase*>(readOnly);
      if (block != nullptr && block->CanPurchase()) {
        block->TryPurchase(Currency::Invalid);
        opened = opened || block->Unlocked();
      }
    }
  }
  const BuildingPropertiesList& catalogue = game.Properties().BuildingPropertiesList();
  std::vector<const BuildingProperties*> kinds;
  for (const BuildingProperties* kind : catalogue.GetAllBuildingProperties()) {
    if (kind->Size().u == 2 && kind->Size().v == 2 && kind->BuildingType() != BuildingType::None) kinds.push_back(kind);
  }
  const RoadProperties& road = catalogue.RoadProperties();
  const GridSize size = island.IsometricGrid().Size();
  int built = 0;
  auto batch = island.BatchBuild();
  for (std::int32_t v = 0; v < size.v; v += 3) {
    for (std::int32_t u = 0; u < size.u; ++u) island.PlaceRoad(road, {u, v});
  }
  for (std::int32_t v = 1; v + 1 < size.v && built < wanted; v += 3) {
    for (std::int32_t u = 0; u + 1 < size.u && built < wanted; u += 2) {
      const GridArea area({u + 1, v + 1}, {2, 2});
      for (std::size_t k = 0; k < kinds.size(); ++k) {
        const BuildingProperties& kind = *kinds[(static_cast<std::size_t>(built) + k) % kinds.size()];
        if (!island.CanPlaceBuilding(kind, area, kind.SurfaceType(), nullptr)) continue;
        StorageDictionary saved;
        saved.SetEnum(Building::StateKey, BuildingState::Normal);
        if (island.AddGridTile(game.IslandGridTileFactory().DeserializeGridTile(saved, &kind, area.Index(),
                                                                                BuildingObtainSource::ShopCash))) {
          ++built;
        }
        break;
      }
    }
  }
  return built;
}

// Writes the save of the large town into folder; false when the town came out smaller.
bool WriteTownSave(const fs::path& folder) {
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  auto model = std::make_shared<Model>(clock.Started());
  Game& game = model->StartGame();
  int built = 0;
  int islands = 0;
  for (BaseIsland* base : game.IslandsManager().IslandCollection().BaseIslands()) {
    auto* island = dynamic_cast<Island*>(base);
    if (island == nullptr || islands == kIslands) continue;
    ++islands;
    built += BuildTown(game, *island, (kBuildings - built) / (kIslands - islands + 1));
  }
  std::fprintf(stderr, "town save: %d islands, %d buildings\n", islands, built);
  model->ApplicationQuit();
  fs::copy(services.dataFolder.path(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  return islands == kIslands && built == kBuildings;
}

// The save, made once per process by a child.
const fs::path& TownSave() {
  static engine::testing::TempFolder folder;
  static const bool written = [] {
    const pid_t child = fork();
    if (child == 0) {
      engine::Log::SetEchoEnabled(false);
      const bool ok = WriteTownSave(folder.path());
      std::fflush(stderr);
      _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }();
  if (!written) std::fprintf(stderr, "town save: the generator failed\n");
  return folder.path();
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// One launch of the game on a copy of the save: the first scene, as main starts it, on the stepped
// loop with the device's time server answering at once.
struct Launch {
  Launch() {
    fs::copy(TownSave(), services.dataFolder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    engine::PlayerPrefs::ReloadForTests();
    engine::Log::SetEchoEnabled(false);
    engine::Screen::Set(1280, 720, 96);
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
    engine::SpriteLibrary::SetRenderer(renderer.get());
    GameScenes::Register();
  }
  ~Launch() {
    if (model) model->Release();
    engine::SpriteLibrary::SetRenderer(nullptr);
  }

  // A frame of the stepped loop; the time server answers what it was asked.
  void Frame() {
    if (!clock.server->exchanges.empty() && !clock.server->exchanges.back()->done) {
      clock.server->Answer(clock.device->clock.ToRfc1123());
    }
    clock.Play(kFrameSeconds);
  }

  bool TownIsInteractive() const {
    auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
    return model != nullptr && !Loader::IsLoading() && islands != nullptr && islands->CurrentIslandView() != nullptr &&
           !islands->IsLoading() && testing::LoadedScenes().size() == 1;
  }

  // From the first scene to the town; the frames it took, or none when it never got there. The
  // welcome scene's play button is pressed on the first frame it could be.
  std::optional<int> Run(std::vector<double>* frameSeconds = nullptr) {
    engine::SceneManager::LoadScene(GameScenes::Start);
    for (int frame = 0; frame < 3000; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      Frame();
      if (frameSeconds != nullptr) {
        frameSeconds->push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      }
      if (model == nullptr && !Loader::IsLoading()) {
        auto* welcome = testing::FindInScene<WelcomeBootstrapper>(GameScenes::Welcome);
        auto* loader = testing::FindInScene<WelcomeSceneLoader>(GameScenes::Welcome);
        if (welcome != nullptr && loader != nullptr && welcome->GetModel() != nullptr) {
          model = welcome->GetModel();
          playFrame = frame + 1;
          loader->LoadScene(std::make_shared<GameSceneRequest>(model));
        }
      } else if (model != nullptr && frame > 2 && TownIsInteractive()) {
        return frame + 1;
      }
    }
    return std::nullopt;
  }

  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
  std::shared_ptr<Model> model;
  int playFrame = 0;  // the frame the welcome scene could first take the play button
};

// Grid objects (buildings, roads, signs, scenery) on every island of the launched game.
double GridObjects(Model& model) {
  std::size_t count = 0;
  for (BaseIsland* island : model.GetGame()->IslandsManager().IslandCollection().BaseIslands()) {
    count += island->IsometricGrid().GridObjectCount();
  }
  return static_cast<double>(count);
}

// The launch's own work: every frame stepped as fast as it runs, nothing rasterised. The counters
// add what a player waits at 60 frames a second: a frame never takes less than a sixtieth.
void BM_TownLaunchToInteractiveFrame(benchmark::State& state) {
  TownSave();
  double frames = 0;
  double at60 = 0;
  double slowest = 0;
  double welcomeAt60 = 0;
  double objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto launch = std::make_unique<Launch>();
    std::vector<double> seconds;
    state.ResumeTiming();
    const std::optional<int> reached = launch->Run(&seconds);
    state.PauseTiming();
    if (!reached) {
      state.SkipWithError("the town never became interactive");
      break;
    }
    frames = *reached;
    at60 = 0;
    slowest = 0;
    welcomeAt60 = 0;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
      at60 += std::max(seconds[i], kFrameSeconds);
      if (static_cast<int>(i) < launch->playFrame) welcomeAt60 += std::max(seconds[i], kFrameSeconds);
      slowest = std::max(slowest, seconds[i]);
    }
    objects = GridObjects(*launch->model);
    launch.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["at60fps_s"] = at60;
  state.counters["slowest_ms"] = slowest * 1000;
  state.counters["to_welcome_s"] = welcomeAt60;
  state.counters["grid_objects"] = objects;
  state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_TownLaunchToInteractiveFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// The launched town with its crowd topped up to 500 citizens and 200 cars.
struct TownFrame {
  TownFrame() {
    ok = launch.Run().has_value();
    if (!ok) return;
    auto* island = dynamic_cast<Island*>(launch.model->GetGame()->IslandsManager().CurrentIsland());
    ok = island != nullptr && island->WalkerSpawnerManager() != nullptr;
    if (!ok) return;
    for (auto [type, wanted] : {std::pair{WalkerType::Pedestrian, kCitizens}, std::pair{WalkerType::Car, kCars}}) {
      WalkerSpawner* spawner = island->WalkerSpawnerManager()->GetSpawner(type);
      if (spawner == nullptr || spawner->IslandWalkerKinds().empty()) continue;
      const int have = static_cast<int>(spawner->ActiveWalkers().size());
      for (int i = have; i < wanted; ++i) {
        spawner->CreateReservation(*spawner->IslandWalkerKinds()[static_cast<std::size_t>(i) % spawner->IslandWalkerKinds().size()]);
      }
      spawner->SpawnReservedWalkers();
      (type == WalkerType::Car ? cars : citizens) = static_cast<int>(spawner->ActiveWalkers().size());
    }
    for (int i = 0; i < 30; ++i) launch.Frame();
    buildings = static_cast<int>(island->IsometricGrid().GridObjectCount());
  }

  Launch launch;
  bool ok = false;
  int citizens = 0;
  int cars = 0;
  int buildings = 0;
};

void Count(benchmark::State& state, const TownFrame& town) {
  state.counters["citizens"] = town.citizens;
  state.counters["cars"] = town.cars;
  state.counters["grid_objects"] = town.buildings;
  state.counters["peak_MB"] = PeakResidentMegabytes();
}

// The whole frame: the game's work and SDL's software rasteriser.
void BM_TownFrame(benchmark::State& state) {
  TownSave();
  TownFrame town;
  if (!town.ok) {
    state.SkipWithError("the town never became interactive");
    return;
  }
  engine::FrameRenderer frames(town.launch.clock.loop, *town.launch.renderer);
  town.launch.Frame();
  for (auto _ : state) town.launch.Frame();
  Count(state, town);
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMillisecond);

// The game's own part: updates, layout, and the draw lists of the world and of every canvas (the
// heads-up display's overlay too) made and sorted for each camera, with SDL's rasteriser left out.
void BM_TownFrameGameWork(benchmark::State& state) {
  TownSave();
  TownFrame town;
  if (!town.ok) {
    state.SkipWithError("the town never became interactive");
    return;
  }
  engine::FrameRenderer frames(town.launch.clock.loop, *town.launch.renderer);
  town.launch.renderer->SetRasterizing(false);
  town.launch.Frame();
  for (auto _ : state) town.launch.Frame();
  town.launch.renderer->SetRasterizing(true);
  engine::CanvasRenderPass canvases;
  engine::DrawList list;
  engine::FrameRenderer::Collect(list, canvases, *town.launch.renderer);
  state.counters["drawn"] = static_cast<double>(list.size());
  Count(state, town);
}
BENCHMARK(BM_TownFrameGameWork)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
