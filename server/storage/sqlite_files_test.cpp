// The server's SQLite files hold password hashes, sessions and saves: none is readable by other users
// of the machine, whether the server made it or found it made.
#include <httplib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/temp_folder.h"
#include "server/analytics/analytics_collector.h"
#include "server/analytics/sqlite_analytics_storage.h"
#include "server/consent/consent_service.h"
#include "server/consent/sqlite_consent_storage.h"
#include "server/crash_reports/crash_report_collector.h"
#include "server/crash_reports/sqlite_crash_report_storage.h"
#include "server/game_server.h"
#include "server/storage/open_server_storage.h"

namespace isle::server {
namespace {

namespace fs = std::filesystem;

class SqliteFilesTest : public ::testing::Test {
 protected:
  // The usual mask, under which a file made without care is readable by everyone.
  SqliteFilesTest() : _mask(::umask(022)) {
    settings.DataFolder = folder.path();
    settings.Tls = false;
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
  }
  ~SqliteFilesTest() override { ::umask(_mask); }

  // The server as its executable puts it together, with one account written so the journals exist.
  void Serve() {
    GameServer server(settings, OpenServerStorage(settings));
    server.AddAnalyticsCollector(
        std::make_shared<AnalyticsCollector>(std::make_shared<SqliteAnalyticsStorage>(folder / "analytics.sqlite3")));
    server.AddCrashReportCollector(std::make_shared<CrashReportCollector>(
        std::make_shared<SqliteCrashReportStorage>(folder / "crash_reports.sqlite3")));
    server.AddConsentService(
        std::make_shared<ConsentService>(std::make_shared<SqliteConsentStorage>(folder / "consent.sqlite3")));
    server.Start();
    httplib::Client client("127.0.0.1", server.Port());
    const auto answer = client.Post("/api/raxo/users/createUserUsernamePassword",
                                    httplib::Headers{{"AuthAPIKey", settings.GameAPIKey}},
                                    "username=player" + std::to_string(++_accounts) + "&password=long-secret",
                                    "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200);
    // The journals are checked while the databases are open, as they are while the server runs.
    const std::vector<fs::path> files = DatabaseFiles();
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [](const fs::path& file) {
      return file.filename().string().ends_with("-wal");
    }));
    for (const fs::path& file : files) {
      EXPECT_EQ(static_cast<unsigned>(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all)),
                0u)
          << file;
    }
  }

  std::vector<fs::path> DatabaseFiles() const {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
      if (entry.path().filename().string().find(".sqlite3") != std::string::npos) files.push_back(entry.path());
    }
    return files;
  }

  engine::testing::TempFolder folder;
  ServerSettings settings;

 private:
  mode_t _mask;
  int _accounts = 0;
};

TEST_F(SqliteFilesTest, TheDatabasesAndTheirJournalsAreTheOwnersAloneWhenMadeAndWhenFound) {
  Serve();
  // Files left readable by an older server, journals of a run that was killed among them, are
  // tightened at the next start.
  for (const fs::path& file : DatabaseFiles()) {
    fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    if (file.extension() == ".sqlite3" && !fs::exists(file.string() + "-wal")) {
      std::ofstream(file.string() + "-wal");  // empty, as a killed run may leave it
    }
  }
  Serve();
}

}  // namespace
}  // namespace isle::server
