// JSON nested far deeper than any client writes, sent to the routes that read JSON before anyone signs
// in: each is refused and the server goes on serving.
#include <httplib.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/testing/temp_folder.h"
#include "server/consent/consent_service.h"
#include "server/consent/sqlite_consent_storage.h"
#include "server/crash_reports/crash_report_collector.h"
#include "server/crash_reports/sqlite_crash_report_storage.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"

namespace isle::server {
namespace {

// Lists inside lists, closed again: well-formed, and small enough for every route's size limit.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(DeepJsonTest, EveryRouteThatReadsJsonRefusesDeepNestingAndTheServerGoesOn) {
  engine::testing::TempFolder folder;
  ServerSettings settings;
  settings.DataFolder = folder.path();
  settings.Tls = false;
  settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
  GameServer server(settings, std::make_shared<SqliteStorage>(folder / "isletown.sqlite3"));
  server.AddCrashReportCollector(std::make_shared<CrashReportCollector>(
      std::make_shared<SqliteCrashReportStorage>(folder / "crash_reports.sqlite3")));
  server.AddConsentService(
      std::make_shared<ConsentService>(std::make_shared<SqliteConsentStorage>(folder / "consent.sqlite3")));
  server.Start();

  const std::string deep = Nested(31'000);
  const struct {
    const char* path;
    std::string body;
  } cases[] = {
      {"/reports/raxo/anr.php", R"(data={"stack":)" + deep + "}"},
      {"/reports/raxo/ng_log.php", R"(lType=native-crash&data={"stack":)" + deep + "}"},
      {"/crosspromo/", R"(command=report&version=0.1&data={"app_id":"isletown","ads":)" + deep + "}"},
      {"/consent/", R"(command=getrules&data={"GameShortcode":"raxo","Ids":)" + Nested(7'000) + "}"},
  };
  httplib::Client client("127.0.0.1", server.Port());
  for (const auto& call : cases) {
    SCOPED_TRACE(call.path);
    // Sent as plain text, as an attacker may, the form passes the HTTP library's own small form limit.
    const auto answer = client.Post(call.path, call.body, "text/plain");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 400);
  }
  // The same shapes at a sane depth are taken.
  const auto shallow = client.Post("/reports/raxo/anr.php", R"(data={"stack":)" + Nested(20) + "}",
                                   "application/x-www-form-urlencoded");
  ASSERT_TRUE(shallow);
  EXPECT_EQ(shallow->status, 200);
}

}  // namespace
}  // namespace isle::server
