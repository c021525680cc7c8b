// Balance values tuned on the game's server reach the game: the web service's and the A/B-group
// service's overrides are laid over the shipped balance data of the next game built, a malformed
// one is refused with a log line, and a change made on the server while a game runs arrives with
// the periodic sync and is in force from the next session. Real server, loopback, port 0.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "server/web_service/web_service_routes.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/game/game.h"
#include "src/core/game/tavik_server_syncer.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/game_server/mab_manager.h"
#include "src/core/model/game_server/tavik_server_url.h"
#include "src/core/model/game_server/web_service.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/session_restarter/session_restarter_properties.h"
#include "src/core/testing/recorded_services.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;

constexpr const char* kKey = "sessionRestarter.restartAfterReturnFromBackgroundSeconds";
constexpr float kShipped = 1800;

engine::Routine MarkDone(engine::Routine routine, bool* done) {
  co_yield routine;
  *done = true;
}

class ServerTunedBalanceTest : public ::testing::Test {
 protected:
  ServerTunedBalanceTest() {
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    settings.PasswordCost = PasswordHashCost::Minimal();
    std::filesystem::create_directories(serverFolder.path() / WebServiceRoutes::FolderName);
    const std::int64_t now =
        engine::DateTime(2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds();
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder.path() / "db.sqlite3"),
                                          [now] { return now; });
    server->Start();
    VardelServerSettings backend;
    backend.BaseUrl = server->BaseUrl();
    VardelServer::Configure(backend);
    TavikServerUrl::Configure(server->BaseUrl());
  }
  ~ServerTunedBalanceTest() override {
    VardelServer::Configure(VardelServerSettings());
    TavikServerUrl::Configure("");
  }

  void Configure(const char* file, const std::string& text) {
    std::ofstream(serverFolder.path() / WebServiceRoutes::FolderName / file, std::ios::trunc) << text;
  }

  template <class Done>
  bool PlayUntil(Done done, double step = 1.0 / 30, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) {
      clock.Play(step);
      std::this_thread::sleep_for(1ms);
    }
    return done();
  }

  // The two start-up pulls, as the model-loading request runs them before the game is built.
  void SyncAtStart(Model& model) {
    isle::GameServer& servers = model.GetForever().GetGameServer();
    bool webService = false;
    bool abGroups = false;
    runner.StartRoutine(MarkDone(servers.WebService().SyncWithServer(nullptr, 5), &webService));
    ASSERT_TRUE(PlayUntil([&] { return webService; }));
    runner.StartRoutine(MarkDone(servers.MABManager().SyncWithServer(), &abGroups));
    ASSERT_TRUE(PlayUntil([&] { return abGroups; }));
  }

  static float Tuned(Game& game) {
    return game.Properties().SessionRestarterProperties().RestartAfterReturnFromBackgroundSeconds();
  }

  engine::testing::TempFolder serverFolder;
  std::unique_ptr<GameServer> server;
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  RoutineRunner runner{"ServerTunedBalanceTest"};
};

TEST_F(ServerTunedBalanceTest, TheServersValuesOverrideTheShippedOnesAndAMalformedOneIsRefused) {
  struct Case {
    const char* name;
    std::string userProps;
    std::string abGroups;
    float expected;
    bool refusedInLog;
  };
  const Case cases[] = {
      {"nothing tuned", "", "", kShipped, false},
      {"the web service's value", std::string("property.") + kKey + " = 600\n", "", 600, false},
      {"the A/B groups' value wins", std::string("property.") + kKey + " = 600\n",
       std::string("abgroup = 3a\nproperty.") + kKey + " = 1200\n", 1200, false},
      {"a malformed value keeps the shipped one", std::string("property.") + kKey + " = soon\n", "", kShipped, true},
  };
  clock.Start();
  for (const Case& c : cases) {
    Configure(WebServiceRoutes::UserPropsFile, c.userProps);
    Configure(WebServiceRoutes::AbGroupsFile, c.abGroups);
    auto model = std::make_shared<Model>(clock.clock());
    SyncAtStart(*model);
    engine::testing::LogCapture log;
    Game& game = model->StartGame();
    EXPECT_FLOAT_EQ(Tuned(game), c.expected) << c.name;
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Failed to parse 'soon'"), c.refusedInLog) << c.name;
    model->Release();
  }
}

TEST_F(ServerTunedBalanceTest, AValueChangedOnTheServerArrivesWithThePeriodicSyncAndHoldsFromTheNextSession) {
  Configure(WebServiceRoutes::UserPropsFile, std::string("property.") + kKey + " = 600\n");
  clock.Start();
  auto model = std::make_shared<Model>(clock.clock());
  SyncAtStart(*model);
  Game& first = model->StartGame();
  EXPECT_FLOAT_EQ(Tuned(first), 600);
  // The syncer's first pull comes at once on a first start.
  WebService& webService = model->GetForever().GetGameServer().WebService();
  ASSERT_TRUE(PlayUntil([&] { return first.TavikServerSyncer().LastSyncSuccessTime() != engine::DateTime::MinValue; }));
  const engine::DateTime firstSync = first.TavikServerSyncer().LastSyncSuccessTime();

  Configure(WebServiceRoutes::UserPropsFile, std::string("property.") + kKey + " = 900\n");
  // Nothing is asked before the 15 minutes are up.
  PlayUntil([] { return false; }, 1.0, 14 * 60);
  EXPECT_EQ(first.TavikServerSyncer().LastSyncSuccessTime(), firstSync);
  EXPECT_EQ(*webService.GetPropertyOverrides()->Find(kKey), "600");
  // Close to the mark, time goes slowly: the request's time-out counts game time, and a busy machine's
  // loopback answer must not lose against seconds that pass in a millisecond.
  PlayUntil([] { return false; }, 1.0, 55);
  ASSERT_TRUE(PlayUntil([&] { return first.TavikServerSyncer().LastSyncSuccessTime() != firstSync; }, 1.0 / 60,
                        65 * 60));
  EXPECT_EQ(*webService.GetPropertyOverrides()->Find(kKey), "900");
  EXPECT_FLOAT_EQ(Tuned(first), 600);  // a game's balance data is read once

  // The session restarts: the new game is built with what the sync brought.
  model->StopGame();
  Game& next = model->StartGame();
  EXPECT_FLOAT_EQ(Tuned(next), 900);
  model->Release();
}

}  // namespace
}  // namespace isle::server
