// The game's leaderboard syncers and managers against the game's server on a loopback port.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/economy/testing/level_world.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/liveops/leaderboards/managers/leaderboards_managers.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;
constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";

// One player's game: its backend client, level, town score and the global pair over them.
struct Town {
  std::unique_ptr<VardelBackendInstance> backend;
  std::shared_ptr<MasterAccountUserData> account;
  engine::Event<> accountChanged;
  bool signedIn = false;
  // Both scores are read through callbacks, so assigning to them changes what later passes see
  // without rebuilding a syncer.
  SimpleLeaderboardScoreSyncer::ScoreComponents score;
  std::int32_t eventScore = 0;
  std::unique_ptr<XPLevelUnlockableFeatureManager> unlocks;
  std::unique_ptr<SimpleLeaderboardScoreSyncer> syncer;
  std::unique_ptr<SimpleLeaderboardsManager> manager;
  std::unique_ptr<EventLeaderboardScoreSyncer> eventSyncer;
  std::unique_ptr<EventLeaderboardsManager> eventManager;
  StorageDictionary saved;

  // The callbacks capture this, so a Town must stay at one address while its syncers and managers
  // live; map nodes do. Being signed in needs both the test's own switch and the backend's
  // session, so clearing signedIn alone takes a town offline.
  LeaderboardBackend Backend() {
    return LeaderboardBackend{backend.get(), [this] { return signedIn && backend->IsAuthenticated(); },
                              [this] { return account.get(); }, &accountChanged, nullptr};
  }
};

// Runs a real server over a SQLite file in a temporary folder; tests step the loop by hand while
// they wait for replies.
class LeaderboardSyncTest : public ::testing::Test {
 protected:
  LeaderboardSyncTest() {
    ServerSettings settings;
    settings.DataFolder = folder.path();
    settings.GameAPIKey = kApiKey;
    settings.PasswordCost = PasswordHashCost::Minimal();
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(folder / "isletown.sqlite3"));
    server->Start();
  }
  ~LeaderboardSyncTest() override {
    // Towns let go here can still refer to the server, runner and level. One that a test closed
    // already has only null pointers left to skip.
    for (auto& [name, town] : towns) Close(town);
  }

  // Each turn advances the loop by step seconds and sleeps a real millisecond for the server to
  // answer, until 10 real seconds are over. The condition is asked once more at the end, so it
  // must bear repeated calls. A failed ASSERT leaves only this helper; the caller runs on.
  template <class Done>
  void StepUntil(Done done, double step = 0.02) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      loop.Step(step);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(done());
  }

  // Signs in first, then builds each syncer before the manager that takes a reference to it.
  // unlockLevel concerns the global board alone; the event syncer is not given it.
  Town& Open(const std::string& name, SimpleLeaderboardScoreSyncer::ScoreComponents score = {},
             std::int32_t eventScore = 0, std::int32_t unlockLevel = 0) {
    Town& town = towns[name];
    town.score = score;
    town.eventScore = eventScore;
    VardelBackendSettings settings;
    settings.BaseUrl = server->BaseUrl();
    settings.GameId = "raxo";
    settings.GameVersion = "1.4.1";
    settings.GameAPIKey = kApiKey;
    town.backend = std::make_unique<VardelBackendInstance>(settings, std::make_shared<RoutineRunner>("Vardel"),
                                                           world.utc.Source());
    bool done = false;
    town.backend->UsersAPI().RegisterAccountWithUsernamePassword(
        name, "password", [&](const auto&) { done = true; }, [&](const auto&) { done = true; });
    StepUntil([&] { return done; });
    done = false;
    town.backend->AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>()->Authenticate(
        name, "password",
        [&](const auto& reply, auto) {
          town.account = std::make_shared<MasterAccountUserData>(reply.MasterAccountData);
          done = true;
        },
        [&](const auto&) { done = true; });
    StepUntil([&] { return done; });
    // Set before the sync loops are asked to start, because a signed-out town gets no loop.
    town.signedIn = true;
    town.unlocks = std::make_unique<XPLevelUnlockableFeatureManager>(*xpLevel);
    town.syncer = std::make_unique<SimpleLeaderboardScoreSyncer>(
        town.saved.GetStorageDict("LeaderboardScoreSyncer"), LeaderboardsProperties(unlockLevel), *xpLevel,
        *town.unlocks, [&town] { return town.score; }, town.Backend(), runner, world.utc.Source());
    town.syncer->UpdateSyncScoreLoopRoutine();
    town.manager = std::make_unique<SimpleLeaderboardsManager>(town.saved.GetStorageDict("LeaderboardsManager"),
                                                               town.Backend(), *town.syncer, world.utc.Source());
    // Every town uses event 77, so they all compete on one event board; the manager below has to
    // name the same id.
    town.eventSyncer = std::make_unique<EventLeaderboardScoreSyncer>(
        town.saved.GetStorageDict("EventSyncer"), 77, [] { return 3; }, town.Backend(), runner, world.utc.Source(),
        [&town] { return town.eventScore; });
    town.eventSyncer->UpdateSyncScoreLoopRoutine();
    town.eventManager = std::make_unique<EventLeaderboardsManager>(town.saved.GetStorageDict("EventManager"), 77,
                                                                   *town.eventSyncer, town.Backend(),
                                                                   world.utc.Source());
    return town;
  }
  // Saves the town's pair as the game does and lets them go.
  void Close(Town& town) {
    // The keys match those the syncers and managers are built from, so a rebuilt one finds its
    // state. Saving comes before the resets, and managers go before the syncers they refer to.
    // Backend and account stay, so reopening needs no new sign-in.
    if (town.syncer) town.saved.Set("LeaderboardScoreSyncer", static_cast<const IStorable*>(town.syncer.get()));
    if (town.manager) town.saved.Set("LeaderboardsManager", static_cast<const IStorable*>(town.manager.get()));
    if (town.eventSyncer) town.saved.Set("EventSyncer", static_cast<const IStorable*>(town.eventSyncer.get()));
    if (town.eventManager) town.saved.Set("EventManager", static_cast<const IStorable*>(town.eventManager.get()));
    town.eventManager.reset();
    town.eventSyncer.reset();
    town.manager.reset();
    town.syncer.reset();
    town.unlocks.reset();
  }
  // A minute of the loop: one more pass of every sync loop.
  void NextPass() {
    // One step passes the wait, then 200 steps give 4 more seconds of loop time and at least 0.2
    // real seconds for replies. The length is fixed because callers also check that nothing was
    // posted.
    loop.Step(SimpleLeaderboardScoreSyncer::WaitForResyncTimeSeconds + 0.1);
    for (int i = 0; i < 200; ++i) {
      loop.Step(0.02);
      std::this_thread::sleep_for(1ms);
    }
  }

  // Asks for one board and returns its rows as name@rank, with the town's current local score
  // merged in, so a row may be ahead of the server. An error or a timeout gives an empty list.
  std::vector<std::string> Shown(Town& town, LeaderboardType type) {
    std::optional<std::vector<std::string>> shown;
    const auto handle = town.manager->LeaderboardChangedEvent.Add(
        [&](const Leaderboard<SimpleLeaderboardEntry>& board, LeaderboardType answered) {
          if (answered != type) return;
          std::optional<SimpleLeaderboardEntry> mine;
          shown.emplace();
          const Leaderboard<SimpleLeaderboardEntry> merged =
              board.WithLocalEntry(town.syncer->GetLocalEntry(), type == LeaderboardType::Around, mine);
          for (const auto& entry : merged.Entries()) {
            shown->push_back(entry.DisplayName() + "@" + std::to_string(entry.Rank()));
          }
        });
    const auto errorHandle = town.manager->LeaderboardErrorEvent.Add([&](LeaderboardType) { shown.emplace(); });
    town.manager->GetLeaderboard(type, false);
    StepUntil([&] { return shown.has_value(); });
    // Both handlers capture locals of this function, so they are removed before it returns.
    town.manager->LeaderboardChangedEvent.Remove(handle);
    town.manager->LeaderboardErrorEvent.Remove(errorHandle);
    return shown.value_or(std::vector<std::string>{});
  }

  // Members are destroyed from the last to the first: towns go before the runner, level and clock
  // they refer to, and the server before the folder with its database. xpLevel is made from world,
  // so world must stand above it.
  engine::testing::TempFolder folder;
  engine::Loop loop;
  std::unique_ptr<GameServer> server;
  testing::LevelWorld world;
  std::unique_ptr<XPLevel> xpLevel = world.MakeXPLevel();
  RoutineRunner runner{"GameRoutineRunner"};
  std::map<std::string, Town> towns;
};

TEST_F(LeaderboardSyncTest, TownsPostTheirScoresAndSeeTheirRanksAlsoAfterARestart) {
  // name -> building kinds at the top level, buildings at the top level, employees
  const std::vector<std::pair<std::string, SimpleLeaderboardScoreSyncer::ScoreComponents>> scores = {
      {"Annika", {2, 10, 300}}, {"Bruno", {3, 1, 5}}, {"Cleo", {2, 10, 299}}, {"Dario", {0, 0, 9'000'000}}};
  for (const auto& [name, score] : scores) Open(name, score);
  StepUntil([&] {
    for (auto& [name, town] : towns) {
      if (!town.syncer->LastSyncedEntry()) return false;
    }
    return true;
  });
  // The employees beyond the limit are posted as the limit.
  EXPECT_EQ(towns["Dario"].syncer->LastSyncedEntry()->TertiaryScore(), LeaderboardsUtils::MaxTertiaryScore);
  // Bruno leads on the first component alone; Annika and Cleo tie at 2 and 10, so 300 against 299
  // decides; Dario's huge third component cannot make up for two zeros.
  EXPECT_EQ(Shown(towns["Cleo"], LeaderboardType::Top),
            (std::vector<std::string>{"Bruno@0", "Annika@1", "Cleo@2", "Dario@3"}));

  // Cleo builds on: her own row moves up before the next post reaches the server.
  towns["Cleo"].score = {2, 11, 0};
  // The second component outweighs the third, so 11 with 0 employees passes Annika's 10 with 300.
  EXPECT_EQ(Shown(towns["Cleo"], LeaderboardType::Around),
            (std::vector<std::string>{"Bruno@0", "Cleo@1", "Annika@2", "Dario@3"}));

  for (auto& [name, town] : towns) Close(town);
  // The next start is offline: the stored boards are shown and nothing is posted.
  for (auto& [name, town] : towns) town.signedIn = false;
  Town& cleo = towns["Cleo"];
  cleo.unlocks = std::make_unique<XPLevelUnlockableFeatureManager>(*xpLevel);
  cleo.syncer = std::make_unique<SimpleLeaderboardScoreSyncer>(
      cleo.saved.GetStorageDict("LeaderboardScoreSyncer"), LeaderboardsProperties(0), *xpLevel, *cleo.unlocks,
      [&cleo] { return cleo.score; }, cleo.Backend(), runner, world.utc.Source());
  ASSERT_TRUE(cleo.syncer->LastSyncedEntry());
  // The stored entry keeps the rank of the last post, 2; the move to 1 was only merged locally.
  EXPECT_EQ(cleo.syncer->LastSyncedEntry()->Rank(), 2);
  cleo.manager = std::make_unique<SimpleLeaderboardsManager>(cleo.saved.GetStorageDict("LeaderboardsManager"),
                                                             cleo.Backend(), *cleo.syncer, world.utc.Source());
  cleo.eventSyncer = std::make_unique<EventLeaderboardScoreSyncer>(
      cleo.saved.GetStorageDict("EventSyncer"), 77, [] { return 3; }, cleo.Backend(), runner, world.utc.Source(),
      [] { return 0; });
  cleo.eventManager = std::make_unique<EventLeaderboardsManager>(cleo.saved.GetStorageDict("EventManager"), 77,
                                                                 *cleo.eventSyncer, cleo.Backend(), world.utc.Source());
  // The stored top has Cleo third; merging her score of 2, 11, 0 lifts her to rank 1 while
  // offline.
  EXPECT_EQ(Shown(cleo, LeaderboardType::Top), (std::vector<std::string>{"Bruno@0", "Cleo@1", "Annika@2", "Dario@3"}));
  // Building the syncer kept the stored entry; this call finds the town signed out, drops the
  // entry and starts no loop, so the rank check has to come first.
  cleo.syncer->UpdateSyncScoreLoopRoutine();
  EXPECT_FALSE(cleo.syncer->LastSyncedEntry());
  EXPECT_FALSE(cleo.syncer->IsSyncLoopRunning());
}

TEST_F(LeaderboardSyncTest, AnUnchangedScoreIsPostedAgainOnlyAfterADay) {
  Town& town = Open("Elin", {1, 1, 1});
  StepUntil([&] { return town.syncer->LastSyncedEntry().has_value(); });
  const engine::DateTime first = *town.syncer->LastSyncedDateTime();
  // hours since the post -> whether the next pass posts
  for (const auto& [hours, posts] : {std::pair{23.0, false}, std::pair{24.0, true}}) {
    world.utc.now = first.AddHours(hours);
    NextPass();
    EXPECT_EQ(*town.syncer->LastSyncedDateTime() != first, posts) << hours;
  }
  // A stored post without its time is never repeated.
  Close(town);
  StorageDictionary stored = town.saved.GetStorageDict("LeaderboardScoreSyncer");
  ASSERT_TRUE(stored.Contains("LastSyncedEntry"));
  stored.Remove("LastSyncedDateTime");
  town.unlocks = std::make_unique<XPLevelUnlockableFeatureManager>(*xpLevel);
  town.syncer = std::make_unique<SimpleLeaderboardScoreSyncer>(stored, LeaderboardsProperties(0), *xpLevel,
                                                               *town.unlocks, [&town] { return town.score; },
                                                               town.Backend(), runner, world.utc.Source());
  town.syncer->UpdateSyncScoreLoopRoutine();
  // Three days are well past the 24 hours that brought a new post above.
  world.utc.now = world.utc.now.AddDays(3);
  NextPass();
  EXPECT_FALSE(town.syncer->LastSyncedDateTime());
}

TEST_F(LeaderboardSyncTest, SigningOutStopsTheLoopAndSigningInPostsAgain) {
  Town& town = Open("Femke", {1, 0, 0}, 0, 2);  // the global board unlocks at level 2
  NextPass();
  EXPECT_FALSE(town.syncer->LastSyncedEntry());
  EXPECT_FALSE(town.syncer->IsSyncLoopRunning());

  // The event syncer posts only a score above 0.
  NextPass();
  EXPECT_FALSE(town.eventSyncer->LastSyncedEntry());
  town.eventScore = 40;
  // The loop is within its wait, so steps of a second are used: a minute takes 60 of them rather
  // than 3,000 of 0.02.
  StepUntil([&] { return town.eventSyncer->LastSyncedEntry().has_value(); }, 1.0);
  EXPECT_EQ(town.eventSyncer->LastSyncedEntry()->EventScore(), 40);
  EXPECT_EQ(town.eventSyncer->LastSyncedEntry()->Rank(), 0);

  town.signedIn = false;
  // Changing signedIn notifies nobody; firing the event makes the syncer drop its entry and stop
  // its loop at once, with no loop step between.
  town.accountChanged.Fire();
  EXPECT_FALSE(town.eventSyncer->LastSyncedEntry());
  EXPECT_FALSE(town.eventSyncer->IsSyncLoopRunning());
  town.signedIn = true;
  town.accountChanged.Fire();
  EXPECT_TRUE(town.eventSyncer->IsSyncLoopRunning());
  // Signing out cleared the last entry, so the unchanged 40 is posted again without waiting a day.
  StepUntil([&] { return town.eventSyncer->LastSyncedEntry().has_value(); });
}

TEST_F(LeaderboardSyncTest, AnEventBoardCombinesTheTopWithThePartAroundThePlayer) {
  for (const auto& [name, score] : {std::pair{"Gala", 50}, std::pair{"Hugo", 70}, std::pair{"Ines", 60}}) {
    Town& town = Open(name, {}, score);
    StepUntil([&] { return town.eventSyncer->LastSyncedEntry().has_value(); }, 1.0);
  }
  Town& gala = towns["Gala"];
  std::optional<std::vector<std::string>> shown;
  const auto handle = gala.eventManager->LeaderboardChangedEvent.Add([&](const Leaderboard<EventLeaderboardEntry>& b) {
    shown.emplace();
    for (const auto& entry : b.Entries()) shown->push_back(entry.DisplayName() + "@" + std::to_string(entry.Rank()));
  });
  gala.eventManager->GetLeaderboard(false);
  StepUntil([&] { return shown.has_value(); });
  EXPECT_EQ(*shown, (std::vector<std::string>{"Hugo@0", "Ines@1", "Gala@2"}));
  // On so small a board the top and the part around Gala can share rows; three entries mean that
  // each player is listed once.
  EXPECT_EQ(gala.eventManager->GetCachedLeaderboard().Entries().size(), 3u);
  // The handler captures shown, a local, while Gala's manager lives on until the fixture closes
  // it.
  gala.eventManager->LeaderboardChangedEvent.Remove(handle);
}

}  // namespace
}  // namespace isle::server
