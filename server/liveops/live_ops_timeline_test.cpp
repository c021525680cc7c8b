// The game's live-events pull against the real server on loopback: the sample timeline schedules a
// home sale, an extra-experience weekend and an announcement; a broken or missing file changes
// nothing the game already has.
#include "server/liveops/live_ops_timeline.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "src/buildings/properties/building_enums.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/liveops/testing/live_ops_world.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;

// A game and a real server on one host share the world's clock reading: the server takes it once
// at construction, while the game's clock moves on as the test plays. A test sets up the timeline
// file, calls StartGame, and carries state into a later start by storing Serialize's result in
// saved.
class LiveOpsTimelineTest : public ::testing::Test, protected isle::testing::LiveOpsWorld {
 protected:
  LiveOpsTimelineTest() {
    ServerSettings settings;
    settings.DataFolder = folder.path();
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    settings.AdminKey = "admin";
    settings.PasswordCost = PasswordHashCost::Minimal();
    const std::int64_t startMillis =
        static_cast<std::int64_t>((Now() - engine::DateTime::UnixEpoch).TotalSeconds() * 1000);
    // The lambda returns the same instant at each call, so the server's time stands still however
    // long the game plays.
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(folder.path() / "db.sqlite3"),
                                          [startMillis] { return startMillis; });
    server->Start();
  }
  // Stopped in the destructor's body, before the members go, so no request is served while the
  // storage and the folder are taken down.
  ~LiveOpsTimelineTest() override { server->Stop(); }

  // The stream is a temporary that closes at the end of the statement, so the whole text is on
  // disk before the next pull reads it. Earlier content is replaced.
  void WriteTimeline(const std::string& text) { std::ofstream(folder.path() / "liveops_timeline.json") << text; }
  void UseSample() {
    std::filesystem::copy_file(std::filesystem::path(ISLE_DATA_DIR) / "liveops/sample_timeline.json",
                               folder.path() / "liveops_timeline.json",
                               std::filesystem::copy_options::overwrite_existing);
  }
  // A game start: the pull is sent as live events are built; played until it is answered.
  std::unique_ptr<LiveOps> StartGame() {
    auto liveOps = std::make_unique<LiveOps>(
        saved, LiveOpsPullFields{.GameVersion = "1.4.1", .InstallId = "install-1", .SaveId = "save-1"},
        Dependencies(), LiveOpsSettings{.EndpointUrl = server->BaseUrl() + "/liveops/"});
    // The reply crosses a real socket, so the limit is in real time; the game's own clock moves
    // only through Play.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!liveOps->LiveOpsEventsWebManager().IsDone() && std::chrono::steady_clock::now() < deadline) {
      clock.Play(0.02);
      std::this_thread::sleep_for(1ms);
    }
    // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
    // cannot be used in a function that returns one.
    EXPECT_TRUE(liveOps->LiveOpsEventsWebManager().IsDone());
    Play(0.1, 2);
    return liveOps;
  }

  // Declared before the server so that it is destroyed after it: the database file lies in this
  // folder.
  engine::testing::TempFolder folder;
  std::unique_ptr<GameServer> server;
  StorageDictionary saved;
};

TEST_F(LiveOpsTimelineTest, TheSampleTimelineSchedulesASaleAnExperienceWeekendAndAnAnnouncement) {
  UseSample();
  auto liveOps = StartGame();
  LiveOpsEventQueryManager& queries = liveOps->LiveOpsEventQueryManager();
  // The cast gives null both for no active sale and for an event of another type, so the assertion
  // below must come before the first use.
  const auto* sale =
      dynamic_cast<const BuildingSaleEvent*>(queries.GetActiveBuildingSaleEvent(BuildingType::Residential));
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->DiscountMultiplier(), engine::Decimal::Parse("0.7"));
  // The tolerance is 0.1 hours, or six minutes, which covers the little time played during the
  // start.
  EXPECT_NEAR((sale->EndTime() - Now()).TotalHours(), 48, 0.1);
  EXPECT_EQ(queries.GetXPMultiplier(), engine::Decimal(2));
  EXPECT_NE(queries.GetActiveEvent(LiveOpsEventType::Announcement), nullptr);

  // Two days later the sale is over, also for a game started again.
  saved = liveOps->Serialize();
  // 48 * 3600 + 60 is 172,860 seconds, one minute past the sale's end.
  Play(48 * 3600 + 60, 100);
  Play(1, 2);
  EXPECT_EQ(queries.GetActiveBuildingSaleEvent(BuildingType::Residential), nullptr);
  saved = liveOps->Serialize();
  // The old game goes before the next is built, so the two never run side by side. The queries
  // reference dangles from here on, which is why the last check asks the new object.
  liveOps.reset();
  liveOps = StartGame();
  EXPECT_EQ(liveOps->LiveOpsEventQueryManager().GetActiveBuildingSaleEvent(BuildingType::Residential), nullptr);
}

// The first two starts use an empty saved; the four sample events are then stored and serve as the
// baseline for the broken files.
TEST_F(LiveOpsTimelineTest, AMissingOrBrokenTimelineLeavesTheGamesEventsAsTheyWere) {
  auto liveOps = StartGame();
  EXPECT_TRUE(liveOps->LiveOpsEventsManager().Timeline().LiveOpsEvents().empty()) << "no file: no events";
  UseSample();
  liveOps = StartGame();
  // The sale, the experience weekend, the announcement and the pack sale; this world has no catalogue
  // for the gameplay events.
  constexpr std::size_t kSampleEvents = 4;
  ASSERT_EQ(liveOps->LiveOpsEventsManager().Timeline().LiveOpsEvents().size(), kSampleEvents);
  saved = liveOps->Serialize();
  // In turn: a "sales" that is no list, text that is no JSON, and valid JSON whose root is an
  // array instead of an object.
  for (const char* broken : {"{\"sales\": 3}", "not json at all", "[]"}) {
    SCOPED_TRACE(broken);
    WriteTimeline(broken);
    // A new capture for each file, opened before the start, so a warning from the previous round
    // cannot satisfy the check.
    engine::testing::LogCapture log;
    liveOps = StartGame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Error pulling Live Ops Events: "));
    EXPECT_EQ(liveOps->LiveOpsEventsManager().Timeline().LiveOpsEvents().size(), kSampleEvents);
  }
}

TEST_F(LiveOpsTimelineTest, AnEditedEndReachesTheNextGameStart) {
  UseSample();
  auto liveOps = StartGame();
  saved = liveOps->Serialize();
  // The sale now lasts 3600 seconds, so the expected end moves from 48 hours to 1 hour although
  // the saved state still holds the longer sale.
  WriteTimeline(R"({"sales": [{"id": 1001, "event_type": "BuildingSaleEvent", "minimum_days_played": 0,
      "starts_after_seconds": 0, "lasts_seconds": 3600, "building_cost_type": "Cash",
      "building_type": "Residential", "discount_type": "PurchaseAndInstantPrice", "discount_multiplier": 0.7}]})");
  liveOps = StartGame();
  const auto* sale = dynamic_cast<const BuildingSaleEvent*>(
      liveOps->LiveOpsEventQueryManager().GetActiveBuildingSaleEvent(BuildingType::Residential));
  ASSERT_NE(sale, nullptr);
  EXPECT_NEAR((sale->EndTime() - Now()).TotalHours(), 1, 0.1);
}

}  // namespace
}  // namespace isle::server

namespace isle::server {
namespace {

TEST(LiveOpsPullLimitTest, PullsPastTheAddresssRateAreRefusedAsOnEveryOtherRoute) {
  engine::testing::TempFolder folder;
  ServerSettings settings;
  settings.DataFolder = folder.path();
  settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
  settings.RequestsPerMinutePerAddress = 3;
  // The clock is fixed, so the server sees no time pass between the four pulls.
  GameServer server(settings, std::make_shared<SqliteStorage>(folder.path() / "db.sqlite3"),
                    [] { return std::int64_t{1'700'000'000'000}; });
  server.Start();
  httplib::Client client("127.0.0.1", server.Port());
  for (int pull = 0; pull < 3; ++pull) {
    // No timeline file exists here, so an admitted pull gets 200 with an empty list; only the
    // fourth meets the limit of three.
    const auto answer = client.Post("/liveops/", "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
  }
  const auto refused = client.Post("/liveops/", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 429);
}

}  // namespace
}  // namespace isle::server
