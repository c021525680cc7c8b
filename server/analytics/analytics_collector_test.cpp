/*
 * Drives the real analytics client against a real GameServer over loopback HTTP, then reads the
 * storage back to see which events were kept, in what order and how often. The fixture owns the
 * storage and one temporary folder for both sides' files, so a server or a client can be torn down
 * and built again while its data stays. The session tests log events, pump the loop until the
 * client's queue is empty, and then compare the storage with the names logged. The size bounds are
 * tried with hand-built containers posted directly, and the last test calls the collector without
 * any server.
 */
#include "server/analytics/analytics_collector.h"

#include <httplib.h>

#include <gtest/gtest.h>
#include <src/adsanalytics/analytics/quenby/QVAnalyticsEvent.pb.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/time.h"
#include "engine/core/testing/temp_folder.h"
#include "server/analytics/sqlite_analytics_storage.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "src/adsanalytics/analytics/quenby/analytics.h"
#include "src/adsanalytics/analytics/quenby/testing/fake_collector.h"

namespace isle::server {
namespace {

using quenby::testing::PumpUntil;

// The game's analytics client against the game's server on a loopback port.
class AnalyticsCollectorTest : public ::testing::Test {
 protected:
  AnalyticsCollectorTest() {
    StartServer(0);
    // Read after the start, because port 0 lets the system pick a free port that is unknown until
    // the server listens.
    base = server->BaseUrl() + "/analytics/raxo/";
  }

  // Each call builds a new server around the fixture's one storage, so events kept before a stop
  // are still there after a restart. A restart has to pass the earlier port: clients hold the
  // address they were built with, and base is set only once.
  void StartServer(int port) {
    ServerSettings settings;
    settings.DataFolder = folder.path();
    settings.Port = port;
    settings.Tls = false;
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(folder / "isletown.sqlite3"));
    // No tunables are passed, so the server answers with the struct's defaults, which the tunables
    // test below expects.
    server->AddAnalyticsCollector(std::make_shared<AnalyticsCollector>(storage));
    server->Start();
  }
  void StopServer() { server.reset(); }

  // Every client opens the same file, so one made after another is gone takes up the queue that
  // was left on disk. Its clock is the fixture's now, which moves only in Log.
  std::unique_ptr<quenby::Analytics> StartClient() {
    quenby::Analytics::Dependencies dependencies;
    dependencies.filePath = ClientFile();
    dependencies.settings = {.TablePrefix = "isletown", .EndPoint = base};
    dependencies.utcNow = [this] { return now; };
    return std::make_unique<quenby::Analytics>(std::move(dependencies));
  }
  std::filesystem::path ClientFile() const { return folder / "client" / "QuenbyAnalytics" / "QuenbyAnalytics.dat"; }

  // Logs the half-open range from..to, so 10, 20 gives e10 to e19. The clock moves before each
  // event, so no two share a timestamp: e0 of a fresh fixture is stamped 12:00:00.250.
  void Log(quenby::Analytics& client, int from, int to) {
    for (int i = from; i < to; ++i) {
      now = now.AddMilliseconds(250);
      client.Queue().LogEvent("e" + std::to_string(i), {{"n", std::int64_t{i}}});
    }
  }
  // What the server kept of the game's events (engagement reports aside), in the order kept.
  std::vector<std::string> Collected() {
    std::vector<std::string> names;
    for (const CollectedAnalyticsEvent& event : storage->Events(0, 100000)) {
      if (event.EventName != "engagement") names.push_back(event.EventName);
    }
    return names;
  }
  // Comparing this whole list with Collected catches a lost, a repeated and a misplaced event at
  // once; Expected(3) is e0, e1, e2.
  static std::vector<std::string> Expected(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("e" + std::to_string(i));
    return names;
  }

  // Declared first because the storage's path is built from it, and so destroyed last, after the
  // server and the storage that have files in it.
  engine::testing::TempFolder folder;
  std::shared_ptr<SqliteAnalyticsStorage> storage =
      std::make_shared<SqliteAnalyticsStorage>(folder / "analytics.sqlite3");
  std::unique_ptr<GameServer> server;
  engine::Loop loop;
  engine::DateTime now = engine::DateTime(2026, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc);
  std::string base;
};

TEST_F(AnalyticsCollectorTest, ASessionArrivesInOrderOnceAlsoWhenTheServerWasDownForAWhile) {
  engine::testing::LogCapture log;  // the failed posts warn
  auto client = StartClient();
  Log(*client, 0, 10);
  ASSERT_TRUE(PumpUntil(loop, [&] { return client->Queue().Count() == 0; }, 0.05));
  EXPECT_EQ(Collected(), Expected(10));

  // Taken before StopServer, which resets the pointer.
  const int port = server->Port();
  StopServer();
  Log(*client, 10, 20);
  const double downSince = engine::Time::realtimeSinceStartupAsDouble();
  // Measured with the engine's real clock, not the fixture's now, so the client really runs for
  // over 40 seconds with no server to reach.
  ASSERT_TRUE(PumpUntil(loop, [&] { return engine::Time::realtimeSinceStartupAsDouble() - downSince > 40; }, 0.05));
  // At least ten rather than exactly ten, since the client's own engagement events may wait beside
  // e10 to e19.
  EXPECT_GE(client->Queue().Count(), 10u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "POST request failed with status code 0."));

  StartServer(port);
  ASSERT_TRUE(PumpUntil(loop, [&] { return client->Queue().Count() == 0; }, 0.05));
  EXPECT_EQ(Collected(), Expected(20));

  // Each kept event is the client's message, with the installation's id beside it.
  const std::vector<CollectedAnalyticsEvent> kept = storage->Events(0, 1);
  ASSERT_EQ(kept.size(), 1u);
  // The stored bytes parse as a single event, not as a container. The table prefix is a field of
  // the container, so it can be checked only through its own column.
  QVAnalyticsContainer_QVAnalyticsEvent message;
  ASSERT_TRUE(message.ParseFromString(kept[0].Message));
  EXPECT_EQ(message.event_name(), "e0");
  EXPECT_EQ(kept[0].QuenbyId, client->QuenbyId());
  EXPECT_EQ(kept[0].TablePrefix, "isletown");
}

TEST_F(AnalyticsCollectorTest, AKillBeforeOrDuringASendNeitherLosesNorRepeatsABatch) {
  const std::filesystem::path snapshot = folder / "snapshot.dat";
  {
    auto client = StartClient();
    Log(*client, 0, 5);
    // Writes the five unsent events to the file before the loop is pumped, so the copy below still
    // holds the whole batch.
    client->Save();
    // The file as a kill after the post left, before its answer came, leaves it.
    std::filesystem::copy_file(ClientFile(), snapshot);
    ASSERT_TRUE(PumpUntil(loop, [&] { return client->Queue().Count() == 0; }, 0.05));
    EXPECT_EQ(Collected(), Expected(5));
  }
  // Done only after the first client is destroyed, so nothing it writes can replace the copy. To
  // the next client the batch already delivered looks unsent.
  std::filesystem::copy_file(snapshot, ClientFile(), std::filesystem::copy_options::overwrite_existing);
  {
    // The batch is sent again and kept once; then three more are written but killed before sending.
    auto client = StartClient();
    ASSERT_EQ(client->Queue().Count(), 5u);
    ASSERT_TRUE(PumpUntil(loop, [&] { return client->Queue().Count() == 0; }, 0.05));
    Log(*client, 5, 8);
    client->Save();
  }
  // Still five: the resent e0 to e4 match digests already stored, and the loop was not pumped
  // after e5 to e7 were logged.
  EXPECT_EQ(Collected(), Expected(5));
  auto client = StartClient();
  ASSERT_TRUE(PumpUntil(loop, [&] { return client->Queue().Count() == 0; }, 0.05));
  EXPECT_EQ(Collected(), Expected(8));
}

TEST_F(AnalyticsCollectorTest, TheClientTakesTheServersTunables) {
  auto client = StartClient();
  ASSERT_TRUE(PumpUntil(loop, [&] { return client->ClientProperties().LastResponse().has_value(); }));
  EXPECT_EQ(client->ClientProperties().QueueProperties().ChunkSize.GetValue(), 100);
  EXPECT_EQ(client->ClientProperties().QueueProperties().MaxQueueLength.GetValue(), 1000);
  EXPECT_EQ(client->ClientProperties().QueueProperties().SendIntervalSeconds.GetValue(), 10);
}

// A container whose few bytes would ask for much: a long table name is kept with each of its events,
// and empty parameters are a few bytes each on the wire but far more once parsed.
TEST_F(AnalyticsCollectorTest, AContainerPastItsBoundsIsRefusedWholeAndNothingIsKept) {
  // Only the first event carries the parameters and the installation's id; the others have just a
  // name.
  const auto container = [](std::size_t prefixBytes, int events, int parameters, std::size_t nameBytes,
                            std::size_t idBytes) {
    QVAnalyticsContainer made;
    made.set_table_prefix(std::string(prefixBytes, 't'));
    for (int i = 0; i < events; ++i) {
      auto* event = made.add_qvanalyticsevents();
      event->set_event_name(std::string(nameBytes, 'e'));
      if (i == 0) {
        for (int k = 0; k < parameters; ++k) event->add_event_params();
        // This property counts towards the per-event bound as well: 512 empty parameters plus this
        // one make 513 and are refused, while the case at the bounds passes 511 to reach exactly
        // 512.
        auto* id = event->add_user_properties();
        id->set_key("quenby_id");
        id->set_string_value(std::string(idBytes, 'q'));
      }
    }
    return made.SerializeAsString();
  };
  using Limits = AnalyticsCollector;
  // Each row breaks one bound by one and stays within the others, so a refusal points at that
  // bound: a 65-byte table name, 1001 events, 513 entries, a 257-byte event name, a 65-byte id.
  // With the default chunk size of 100 the event bound stays 1000, since 101 is smaller.
  const struct {
    const char* what;
    std::string body;
  } tooCostly[] = {
      {"table name", container(Limits::kMaxTablePrefixBytes + 1, 10, 0, 1, 36)},
      {"events", container(8, Limits::kMaxEventsPerBatch + 1, 0, 1, 36)},
      {"parameters", container(8, 1, Limits::kMaxParametersPerEvent, 1, 36)},
      {"event name", container(8, 1, 0, Limits::kMaxEventNameBytes + 1, 36)},
      {"installation id", container(8, 1, 0, 1, Limits::kMaxQuenbyIdBytes + 1)},
  };
  httplib::Client client("127.0.0.1", server->Port());
  for (const auto& call : tooCostly) {
    SCOPED_TRACE(call.what);
    const auto answer = client.Post("/analytics/raxo/events", call.body, "application/octet-stream");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 413);
  }
  // No analytics client runs in this test, so a row here could come only from a refused container
  // that was kept in part.
  EXPECT_TRUE(storage->Events(0, 10).empty());

  // At every bound at once, the container is taken.
  const std::string atBounds = container(Limits::kMaxTablePrefixBytes, Limits::kMaxEventsPerBatch,
                                         Limits::kMaxParametersPerEvent - 1, Limits::kMaxEventNameBytes,
                                         Limits::kMaxQuenbyIdBytes);
  // Only the status is checked. The events after the first are all alike and would share a digest,
  // so a row for each of the 1000 is not to be expected.
  const auto answer = client.Post("/analytics/raxo/events", atBounds, "application/octet-stream");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
}

TEST(AnalyticsCollectorAnswers, RefusesWhatIsNoBatch) {
  engine::testing::TempFolder folder;
  AnalyticsCollector collector(std::make_shared<SqliteAnalyticsStorage>(folder / "a.sqlite3"));
  QVAnalyticsContainer unnamed;
  unnamed.set_table_prefix("isletown");
  unnamed.add_qvanalyticsevents();
  QVAnalyticsContainer noTable;
  noTable.add_qvanalyticsevents()->set_event_name("e");
  // The bodies fail at different stages: some bytes do not parse at all, while the last two are
  // well-formed containers that lack an event name or a table prefix.
  for (const std::string& body : {std::string(), std::string("\xff\xff\xff"), unnamed.SerializeAsString(),
                                  noTable.SerializeAsString()}) {
    EXPECT_EQ(collector.Collect(body, 1).status, 400);
  }
  EXPECT_TRUE(collector.Storage().Events(0, 10).empty());
  // Compares the whole text, so a renamed key, another order or a changed default fails here; the
  // float keeps its decimal point even for a whole number.
  EXPECT_EQ(collector.Tunables().body, R"({"chunkSize":100,"maxQueueLength":1000,"sendIntervalSeconds":10.0})");
}

}  // namespace
}  // namespace isle::server
