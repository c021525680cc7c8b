// Test players on the real game server (loopback, port 0), each with a backend client of its own,
// for the friends and visiting routes; SocialPlayersEngineTest runs them on each storage engine.
#pragma once

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "server/game_server.h"
#include "server/testing/scratch_storage.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle::server::testing {

// Holds what one client call came back with. Both members stay empty until a callback fills one,
// so a call that got no answer can be told from one that was refused.
template <class T>
struct Outcome {
  std::optional<T> reply;
  std::optional<VardelErrorResponse> error;
  bool Done() const { return reply || error; }
  // The -1 covers a successful reply as well as no answer at all, so comparing this with an
  // expected code also fails when the call unexpectedly succeeds.
  std::int32_t ErrorCode() const { return error ? error->ErrorCode : -1; }
};

// Tests call SignUp for each player, then pass calls on that player's backend through Run, which
// steps the loop until a callback fires. The server clock and the clients' clock both start at
// kNowMillis.
class SocialPlayersTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kNowMillis = 1'700'000'000'000;
  static constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";

  struct Player {
    std::unique_ptr<VardelBackendInstance> backend;
    std::string userId;
    std::string token;
  };

  // Engine() is asked here and not in a constructor, so the override of a derived fixture takes
  // effect.
  void SetUp() override {
    scratch = std::make_unique<ScratchStorage>(Engine(), folder.path());
    // The skip returns from SetUp at once: server stays null, and GoogleTest does not run the test
    // body.
    if (!scratch->Unavailable().empty()) GTEST_SKIP() << scratch->Unavailable();
    ServerSettings settings;
    settings.DataFolder = folder.path();
    settings.GameAPIKey = kApiKey;
    settings.PasswordCost = PasswordHashCost::Minimal();
    // Every store of the server then lives on the one engine.
    settings.PostgresConnection = scratch->PostgresConnection();
    // The clock is read anew at each call, so a test can move the server's time by storing into
    // serverNowMillis.
    server = std::make_unique<GameServer>(settings, scratch->Open(), [this] { return serverNowMillis.load(); });
    server->Start();
  }
  virtual StorageEngine Engine() const { return StorageEngine::Sqlite; }

  // Runs one call of the game's client to its single answer.
  template <class T, class Start>
  Outcome<T> Run(Start start) {
    // The callbacks write into this local through references, and the reply is copied out of the
    // callback's argument. T appears only in the result, so callers must name it, while Start is
    // deduced.
    Outcome<T> outcome;
    start([&](const T& reply) { outcome.reply = reply; }, [&](const VardelErrorResponse& e) { outcome.error = e; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!outcome.Done() && std::chrono::steady_clock::now() < deadline) {
      loop.Step(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(outcome.Done());
    return outcome;
  }

  // Steps the game's loop until done() holds, for at most ten seconds.
  bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      loop.Step(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // Registers and signs in, with a password made from the name. The returned reference stays valid
  // when more players are added, because std::map does not move its elements.
  Player& SignUp(const std::string& name) {
    Player& player = players[name];
    VardelBackendSettings settings;
    settings.BaseUrl = server->BaseUrl();
    settings.GameId = "raxo";
    settings.GameVersion = "1.4.1";
    settings.GameAPIKey = kApiKey;
    player.backend = std::make_unique<VardelBackendInstance>(
        settings, std::make_shared<RoutineRunner>("PlayerRunner"),
        [] { return engine::DateTime::FromUnixTimeMilliseconds(kNowMillis); });
    Run<CreateAccountUsernamePasswordResponse>([&](auto ok, auto fail) {
      player.backend->UsersAPI().RegisterAccountWithUsernamePassword(name, "password-" + name, ok, fail);
    });
    // The authenticator's success callback takes two arguments and Run's takes one, so a small
    // lambda drops the second. It holds its own copy of ok.
    auto signedIn = Run<UserAuthenticateUsernamePasswordResponse>([&](auto ok, auto fail) {
      player.backend->AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>()->Authenticate(
          name, "password-" + name, [ok](const auto& r, auto) { ok(r); }, fail);
    });
    // Without a successful sign-in, userId and token stay empty.
    if (signedIn.reply) {
      player.userId = signedIn.reply->MasterAccountUserId;
      player.token = signedIn.reply->SessionToken;
    }
    return player;
  }

  // A raw form POST, for what the game's client would never send.
  std::pair<int, std::string> RawPost(const std::string& route, const std::string& body, const std::string& token) {
    httplib::Client client("127.0.0.1", server->Port());
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    auto result = client.Post("/api/raxo/" + route, headers, body, "application/x-www-form-urlencoded");
    return result ? std::pair{result->status, result->body} : std::pair{-1, std::string()};
  }

  // Members are destroyed in reverse order: the players' backends go first, then the server, then
  // its scratch storage, and the folder last. Keep this order, since the server's clock also reads
  // serverNowMillis.
  engine::testing::TempFolder folder;
  engine::Loop loop;
  std::atomic<std::int64_t> serverNowMillis = kNowMillis;
  std::unique_ptr<ScratchStorage> scratch;
  std::unique_ptr<GameServer> server;
  std::map<std::string, Player> players;
};

// Tests written with TEST_P on this fixture run once for each engine they are instantiated with.
class SocialPlayersEngineTest : public SocialPlayersTest, public ::testing::WithParamInterface<StorageEngine> {
 protected:
  StorageEngine Engine() const override { return GetParam(); }
};

// Gives each instantiated test the engine's name as a suffix in place of an index.
inline std::string EngineTestName(const ::testing::TestParamInfo<StorageEngine>& info) { return EngineName(info.param); }

}  // namespace isle::server::testing
