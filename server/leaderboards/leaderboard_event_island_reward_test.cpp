// A leaderboard event island against the game's server on a loopback port: the player's score is
// posted with the rivals', and after the event the final board decides the league whose reward is
// paid on Collect, once, also when the game was left before Collect.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/testing/temp_folder.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/eventislands/testing/leaderboard_event_island_world.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;
constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";
constexpr std::int64_t kEventId = 61;

struct Account {
  std::unique_ptr<VardelBackendInstance> backend;
  std::shared_ptr<MasterAccountUserData> data;
  engine::Event<> changed;
  std::int32_t score = 0;
  std::unique_ptr<EventLeaderboardScoreSyncer> syncer;

  LeaderboardBackend Backend() {
    return LeaderboardBackend{backend.get(), [this] { return backend->IsAuthenticated(); },
                              [this] { return data.get(); }, &changed, nullptr};
  }
};

class LeaderboardEventIslandRewardTest : public ::testing::Test, protected testing::LeaderboardEventIslandWorld {
 protected:
  LeaderboardEventIslandRewardTest() {
    ServerSettings settings;
    settings.DataFolder = folder.path();
    settings.GameAPIKey = kApiKey;
    settings.PasswordCost = PasswordHashCost::Minimal();
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(folder / "isletown.sqlite3"));
    server->Start();
  }
  ~LeaderboardEventIslandRewardTest() override {
    if (manager) SaveAndQuit();
    for (auto& [name, account] : accounts) account.syncer.reset();
  }

  template <class Done>
  void StepUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      clock.Play(0.02);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(done());
  }

  Account& SignIn(const std::string& name) {
    Account& account = accounts[name];
    VardelBackendSettings settings;
    settings.BaseUrl = server->BaseUrl();
    settings.GameId = "raxo";
    settings.GameVersion = "1.4.1";
    settings.GameAPIKey = kApiKey;
    account.backend = std::make_unique<VardelBackendInstance>(settings, std::make_shared<RoutineRunner>("Vardel"),
                                                              [this] { return Now(); });
    bool done = false;
    account.backend->UsersAPI().RegisterAccountWithUsernamePassword(
        name, "password", [&](const auto&) { done = true; }, [&](const auto&) { done = true; });
    StepUntil([&] { return done; });
    done = false;
    account.backend->AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>()->Authenticate(
        name, "password",
        [&](const auto& reply, auto) {
          account.data = std::make_shared<MasterAccountUserData>(reply.MasterAccountData);
          done = true;
        },
        [&](const auto&) { done = true; });
    StepUntil([&] { return done; });
    return account;
  }
  // Another player of the same event, posting a fixed score.
  void Rival(const std::string& name, std::int32_t score) {
    Account& account = SignIn(name);
    account.score = score;
    account.syncer = std::make_unique<EventLeaderboardScoreSyncer>(
        StorageDictionary(), kEventId, [] { return 5; }, account.Backend(), runner, [this] { return Now(); },
        [&account] { return account.score; });
    account.syncer->UpdateSyncScoreLoopRoutine();
    StepUntil([&] { return account.syncer->LastSyncedEntry().has_value(); });
  }

  // Other players' scores, the player's 700 in second place, and the event run out a minute after
  // it was scheduled, its final board requested.
  Account& ExpireWithRivals() {
    Rival("ana", 900);
    Rival("bodil", 500);
    Account& cleo = SignIn("cleo");
    StartGame(cleo.Backend());
    ScheduleEvent(0.02);
    if (Event() == nullptr) return cleo;
    wallet->EarnCurrencies(Currency("LeaderboardEventIsland_Cash", 700), CurrenciesEarnedReason::Unknown);
    Event()->LeaderboardScoreSyncer().UpdateSyncScoreLoopRoutine();
    StepUntil([&] {
      const auto& posted = Event()->LeaderboardScoreSyncer().LastSyncedEntry();
      return posted.has_value() && posted->EventScore() == 700;
    });
    Play(120, 4);
    StepUntil([&] { return popups.IsPopupRequested<LEILeaderboardPopupRequest>(); });
    return cleo;
  }

  engine::testing::TempFolder folder;
  std::unique_ptr<GameServer> server;
  std::map<std::string, Account> accounts;
};

TEST_F(LeaderboardEventIslandRewardTest, TheFinalBoardPaysTheLeagueOfTheFinalRankOnceOnCollect) {
  // The event runs out: the final board is pulled and shown, and nothing is paid yet.
  Account& cleo = ExpireWithRivals();
  ASSERT_NE(Event(), nullptr);
  ASSERT_NE(Event(), nullptr) << "kept until the reward is collected";
  EXPECT_EQ(Event()->CurrentState(), GameplayEventState::Expired);
  EXPECT_EQ(Event()->RewardStatus(), ReceiveRewardStatus::RequestPopup);
  std::optional<EventLeaderboardEntry> mine;
  const Leaderboard<EventLeaderboardEntry> board = Event()->LeaderboardWithLocalEntry(mine);
  ASSERT_TRUE(mine.has_value());
  EXPECT_EQ(mine->Rank(), 1);
  EXPECT_EQ(board.Entries().size(), 3U);
  EXPECT_EQ(LeagueGoldPaid(), 0);

  LeaderboardEventIslandEvent* event = Event();
  event->TryClaimReward();
  EXPECT_EQ(LeagueGoldPaid(), 20) << "second place: the second league";
  EXPECT_EQ(Event(), nullptr) << "collecting ends the event";
  Play(1, 2);

  // A later start has no event left to pay again.
  SaveAndQuit();
  StartGame(cleo.Backend());
  EXPECT_EQ(Event(), nullptr);
  EXPECT_EQ(LeagueGoldPaid(), 20);
}

// Left before Collect, the next start pulls and shows the final board again and pays only on Collect.
TEST_F(LeaderboardEventIslandRewardTest, AnExpiredEventLeftBeforeCollectIsShownAgainAfterARestart) {
  Account& cleo = ExpireWithRivals();
  ASSERT_NE(Event(), nullptr);
  SaveAndQuit();
  StartGame(cleo.Backend());
  ASSERT_NE(Event(), nullptr);
  StepUntil([&] { return popups.IsPopupRequested<LEILeaderboardPopupRequest>(); });
  EXPECT_EQ(LeagueGoldPaid(), 0);
  Event()->TryClaimReward();
  EXPECT_EQ(LeagueGoldPaid(), 20);
}

}  // namespace
}  // namespace isle::server
