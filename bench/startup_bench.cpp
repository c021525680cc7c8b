// Wall time from the first scene to the first frame of the town a player can touch, on a second
// start (a save on disk) with the game's server up (the real server on a loopback port), absent (its
// name does not resolve), refusing (a closed loopback port), answering slowly (each answer after
// 3 s) or connected and silent (a loopback port that takes the connection and never answers). The loop runs in real time with the trusted clock and the store's real requests, every
// frame drawn offscreen; the welcome scene's play button is pressed on the first frame it could be,
// as a player tapping the title's intro away would. The game's server answers beside the town, so
// every state should come out alike. Counters: the seconds to the welcome scene and to the town,
// the frames run, and the seconds spent inside them (the game's work and the drawing).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/core/loop.h"
#include "engine/core/player_prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layer.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "server/web_service/web_service_routes.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/model/game_server/tavik_server_url.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace {

using namespace isle;
using Clock = std::chrono::steady_clock;

// A loopback port whose connections the kernel's backlog takes and nobody ever answers.
class SilentPort {
 public:
  SilentPort() {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(_socket, 16) != 0 || ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port = ntohs(address.sin_port);
  }
  ~SilentPort() {
    if (_socket >= 0) ::close(_socket);
  }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;

  int port = 0;

 private:
  int _socket = -1;
};

// A loopback server that answers every post after a pause, with an answer that carries nothing.
class SlowServer {
 public:
  explicit SlowServer(std::chrono::milliseconds pause) {
    _server.Post(R"(/.*)", [pause](const httplib::Request&, httplib::Response& response) {
      std::this_thread::sleep_for(pause);
      response.set_content("abgroup = notset\n", "text/plain");
    });
    port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SlowServer() {
    _server.stop();
    _thread.join();
  }
  SlowServer(const SlowServer&) = delete;
  SlowServer& operator=(const SlowServer&) = delete;
  int port = 0;

 private:
  httplib::Server _server;
  std::thread _thread;
};

// A closed loopback port: bound for a moment and let go.
int ClosedPort() {
  const SilentPort taken;
  return taken.port;
}

struct Times {
  double welcome = 0;
  double town = 0;
  double inFrames = 0;
  int frames = 0;
  bool reached = false;
};

Times StartWithServer(const std::string& address) {
  testing::RecordedServices services;
  engine::Log::SetEchoEnabled(false);
  engine::Screen::Set(1280, 720, 96);
  engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
  GameScenes::Register();
  AntiCheatDateTimeSettings settings;
  settings.ServerAddress = address;
  AntiCheatDateTime::Configure(settings);
  // The backend, the older game server's pulls and the price points ask the same server.
  VardelServerSettings backend;
  backend.BaseUrl = address;
  VardelServer::Configure(backend);
  TavikServerUrl::Configure(address);
  StorageController(StorageClock()).Save();
  engine::PlayerPrefs::ReloadForTests();

  Times times;
  std::shared_ptr<Model> model;
  {
    engine::Loop loop;
    std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
    engine::FrameRenderer frames(loop, *renderer);
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    engine::SceneManager::LoadScene(GameScenes::Start);
    for (int frame = 0; frame < 20000; ++frame) {
      const Clock::time_point now = Clock::now();
      loop.Step(std::chrono::duration<double>(now - last).count());
      last = now;
      times.inFrames += std::chrono::duration<double>(Clock::now() - now).count();
      times.frames = frame + 1;
      const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
      if (model == nullptr && !Loader::IsLoading()) {
        auto* welcome = testing::FindInScene<WelcomeBootstrapper>(GameScenes::Welcome);
        auto* loader = testing::FindInScene<WelcomeSceneLoader>(GameScenes::Welcome);
        if (welcome != nullptr && loader != nullptr && welcome->GetModel() != nullptr) {
          model = welcome->GetModel();
          times.welcome = elapsed;
          loader->LoadScene(std::make_shared<GameSceneRequest>(model));
        }
      } else if (model != nullptr && !Loader::IsLoading() && testing::LoadedScenes().size() == 1) {
        auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
        if (islands != nullptr && !islands->IsLoading() && islands->CurrentIslandView() != nullptr) {
          times.town = elapsed;
          times.reached = true;
          break;
        }
      }
      if (elapsed > 60) break;
    }
    if (model) model->Release();
  }
  AntiCheatDateTime::Configure({});
  VardelServer::Configure({});
  TavikServerUrl::Configure("");
  return times;
}

void Report(benchmark::State& state, const std::string& address) {
  Times times;
  for (auto _ : state) {
    times = StartWithServer(address);
    if (!times.reached) {
      state.SkipWithError("the town never became interactive");
      break;
    }
  }
  state.counters["to_welcome_s"] = times.welcome;
  state.counters["to_town_s"] = times.town;
  state.counters["frames"] = times.frames;
  state.counters["in_frames_s"] = times.inFrames;
}

void BM_StartWithServerUp(benchmark::State& state) {
  engine::testing::TempFolder folder;
  isle::server::ServerSettings settings;
  settings.DataFolder = folder.path();
  settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
  std::filesystem::create_directories(folder.path() / isle::server::WebServiceRoutes::FolderName);
  std::ofstream(folder.path() / isle::server::WebServiceRoutes::FolderName / isle::server::WebServiceRoutes::UserPropsFile)
      << "property.sessionRestarter.restartAfterReturnFromBackgroundSeconds = 1200\n";
  isle::server::GameServer server(settings,
                                  std::make_shared<isle::server::SqliteStorage>(folder.path() / "db.sqlite3"));
  server.Start();
  Report(state, server.BaseUrl());
  server.Stop();
}
void BM_StartWithoutNetwork(benchmark::State& state) { Report(state, "https://pinewick.lumo.example"); }
void BM_StartWithServerSlow(benchmark::State& state) {
  const SlowServer slow(std::chrono::milliseconds(3000));
  Report(state, "http://127.0.0.1:" + std::to_string(slow.port));
}
void BM_StartWithServerRefusing(benchmark::State& state) {
  Report(state, "https://127.0.0.1:" + std::to_string(ClosedPort()));
}
void BM_StartWithServerSilent(benchmark::State& state) {
  const SilentPort silent;
  Report(state, "https://127.0.0.1:" + std::to_string(silent.port));
}
BENCHMARK(BM_StartWithServerUp)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_StartWithoutNetwork)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_StartWithServerRefusing)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_StartWithServerSlow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_StartWithServerSilent)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
