/*
 * Runs the game's reporter against a real server on a local socket and checks what ends up in the
 * SQLite storage. The fixture starts the server first, then StartReporter points the reporter at
 * it, and StepUntil drives the game loop while real time passes for the network. Reporter
 * settings, breadcrumbs and the data path are static state shared by the whole process, so each
 * test has to set them up and put them back. The signal test lets a child process die and plays
 * the next start in the parent; the last test calls the collector directly.
 */
#include "server/crash_reports/crash_report_collector.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/render/renderer.h"
#include "server/crash_reports/sqlite_crash_report_storage.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"
#include "src/services/exception_reporter/exception_reporter.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;

// Throws in every frame, as a fault in a game component would.
class Faulty : public engine::Component {
 protected:
  // The message carries an address, a password and a number on purpose: the first test looks for
  // them in the stored report and must not find them.
  void Update() override { throw std::runtime_error("boom for ana@example.com password=hunter2 token 1234"); }
};

class CrashReportsTest : public ::testing::Test {
 protected:
  CrashReportsTest() {
    ServerSettings settings;
    settings.DataFolder = folder.path();
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    reports = std::make_shared<SqliteCrashReportStorage>(folder.path() / "crash_reports.sqlite3");
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(folder.path() / "isletown.sqlite3"));
    server->AddCrashReportCollector(std::make_shared<CrashReportCollector>(reports));
    server->Start();
    MainThreadDispatcher::Initialize();
    // Breadcrumbs outlive a test, so the old ones go first. The single one added here is the entry
    // the hang test expects at index 0.
    PluginBreadcrumbs::ClearForTests();
    PluginBreadcrumbs::AddBreadcrumb("native_call_that_returned")->Complete();
    // Reports that wait for a server wait here.
    engine::Application::SetPersistentDataPath(folder.path() / "game");
  }
  ~CrashReportsTest() override {
    // Clears the static settings, so that the next test begins without a server address; the
    // offline test relies on this.
    ExceptionReporter::Configure({});
    server->Stop();
    engine::Application::SetPersistentDataPath({});
  }

  ExceptionReporter& StartReporter(std::int32_t anrTimeoutMs = 5000) {
    // Configure comes before the component is created and needs a started server, whose address it
    // reads.
    ExceptionReporter::Configure({server->BaseUrl() + "/reports/raxo/", "", anrTimeoutMs, 10});
    auto* reporter = engine::GameObject::Create("ExceptionReporter")->AddComponent<ExceptionReporter>();
    // Counting instead of quitting keeps the test process alive and lets a test see a second quit.
    reporter->QuitAction = [this] { ++quits; };
    reporter->ReportSentEvent.Add([this](const std::string& route) { sent.push_back(route); });
    return *reporter;
  }

  // Real time passes, since the report goes over a socket.
  void StepUntil(const std::function<bool()>& done) {
    // At the deadline this returns without failing, so each caller must check afterwards that its
    // condition came true.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      loop.Step(0.02);
      std::this_thread::sleep_for(2ms);
    }
  }

  // Declared first and so destroyed last, after the server and the storage whose files lie in it.
  engine::testing::TempFolder folder;
  engine::Loop loop;
  std::shared_ptr<SqliteCrashReportStorage> reports;
  std::unique_ptr<GameServer> server;
  int quits = 0;
  std::vector<std::string> sent;
};

TEST_F(CrashReportsTest, AnUnhandledExceptionSendsOneReportWithoutPersonalDataAndQuits) {
  StartReporter();
  loop.Step(0.02);
  engine::GameObject::Create("Faulty")->AddComponent<Faulty>();
  // The wait is for the quit, yet the report is looked up in the storage right after, so it must
  // have arrived before the game ends.
  StepUntil([&] { return quits > 0; });
  ASSERT_EQ(quits, 1);
  // The fault goes on every frame; nothing more is reported in this process.
  for (int i = 0; i < 20; ++i) loop.Step(0.02);
  const auto stored = reports->Reports(0, 10);
  // The query allows ten, so a duplicate report would show as a wrong size.
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Kind, "exception");
  const auto fields = nlohmann::json::parse(stored[0].Fields);
  EXPECT_EQ(fields.at("log"), "exception");
  EXPECT_EQ(fields.at("game_version"), "1.4.1");
  const std::string trace = fields.at("stacktrace");
  EXPECT_NE(trace.find("boom"), std::string::npos);
  // Searches the whole stored text, not only the stack trace, so a leak through another field
  // fails as well.
  for (const char* personal : {"ana@example.com", "hunter2", "1234"}) {
    EXPECT_EQ(stored[0].Fields.find(personal), std::string::npos) << personal << " in " << stored[0].Fields;
  }
  EXPECT_EQ(quits, 1);
}

TEST_F(CrashReportsTest, OfflineAnExceptionStillEndsTheGameAndItsReportWaitsForTheNextStartWithAServer) {
  // The report names the renderer the game draws with.
  const auto renderer = engine::OffscreenRenderer::Create(64, 64);
  ASSERT_NE(renderer, nullptr);
  // Made without StartReporter, so no server address is configured and the report can only go to
  // the disk.
  auto* offline = engine::GameObject::Create("ExceptionReporter")->AddComponent<ExceptionReporter>();
  offline->QuitAction = [this] { ++quits; };
  loop.Step(0.02);
  engine::GameObject* faulty = engine::GameObject::Create("Faulty");
  faulty->AddComponent<Faulty>();
  StepUntil([&] { return quits > 0; });
  ASSERT_EQ(quits, 1) << "the crash ends the game without a server too";
  // The faulty component has to go, or it would throw again under the second reporter. Destroying
  // both and stepping once stands in for a restart within the same process.
  engine::Destroy(faulty);
  engine::Destroy(offline->gameObject());
  loop.Step(0.02);
  EXPECT_TRUE(reports->Reports(0, 10).empty());
  // The distance between a directory iterator and the end iterator is the number of entries: one
  // waiting file.
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "game" / "ExceptionReports"),
                          std::filesystem::directory_iterator()),
            1);

  // Nothing throws any more, so a report that is sent now can only be the one that waited.
  StartReporter();
  StepUntil([&] { return !sent.empty(); });
  // A few more steps give a second sending of the same file the chance to show.
  for (int i = 0; i < 5; ++i) loop.Step(0.02);
  const auto stored = reports->Reports(0, 10);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Kind, "exception");
  const auto fields = nlohmann::json::parse(stored[0].Fields);
  const std::string graphics = fields.at("opengl_details");
  EXPECT_NE(graphics.find("version:SDL "), std::string::npos) << graphics;
  EXPECT_NE(graphics.find("shaderlevel:0;"), std::string::npos) << graphics;
  EXPECT_EQ(graphics.find("max_texture_size:-1"), std::string::npos) << graphics;
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "game" / "ExceptionReports")) << "sent once, then gone";
}

TEST_F(CrashReportsTest, AHangSendsOneReportWithTheBreadcrumbsOnceTheMainThreadRunsAgain) {
  // The watchdog's limit is far above what a step takes on a loaded machine, and the hang far above it.
  StartReporter(1000);
  for (int i = 0; i < 5; ++i) loop.Step(0.02);
  std::this_thread::sleep_for(2500ms);  // the main thread stands still
  // Nothing stepped the loop for 2500 ms against a limit of 1000 ms; the report is awaited only
  // now that steps run again.
  StepUntil([&] { return !sent.empty(); });
  for (int i = 0; i < 10; ++i) loop.Step(0.02);
  const auto stored = reports->Reports(0, 10);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Kind, "anr");
  const auto data = nlohmann::json::parse(stored[0].Fields).at("data");
  EXPECT_EQ(data.at("gameVersion"), "1.4.1");
  // The call made before the hang, and the watchdog's own start.
  ASSERT_EQ(data.at("pluginBreadcrumbs").size(), 2u);
  EXPECT_EQ(data.at("pluginBreadcrumbs")[0].at("name"), "native_call_that_returned");
  EXPECT_EQ(data.at("pluginBreadcrumbs")[1].at("name"), "anr_watchdog_create");
  EXPECT_EQ(data.at("anrData").at("anrProcessData").size(), 1u);
  // Unlike an exception, a hang that ends lets the game go on.
  EXPECT_EQ(quits, 0);
}

TEST_F(CrashReportsTest, AGameInTheBackgroundIsNotAHang) {
  StartReporter(1000);
  for (int i = 0; i < 5; ++i) loop.Step(0.02);
  // Limit and standstill are the same as in the hang test, so the suspension is the only thing
  // that can keep the report away.
  DesktopANRWatchdog::SetSuspended(true);  // as the window is minimised
  std::this_thread::sleep_for(2500ms);
  DesktopANRWatchdog::SetSuspended(false);
  // There is no event to wait for when nothing should happen, so 20 steps with 5 ms pauses leave
  // at least 100 ms for a wrong report to appear.
  for (int i = 0; i < 20; ++i) {
    loop.Step(0.02);
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(reports->Reports(0, 10).empty());
}

// A game that dies of a fatal signal, in a child process so that this one lives on.
void PlayUntilACrash(const std::filesystem::path& data) {
  // Must come before the reporter is created: the parent looks for the report under this same
  // path.
  engine::Application::SetPersistentDataPath(data);
  engine::Loop loop;
  MainThreadDispatcher::Initialize();
  // No server is configured in the child, so its report stays on the disk for the parent to find.
  engine::GameObject::Create("ExceptionReporter")->AddComponent<ExceptionReporter>();
  for (int i = 0; i < 3; ++i) loop.Step(0.02);
  std::raise(SIGSEGV);
}

TEST(NativeCrashTest, AGameKilledByASignalLeavesOneReportThatTheNextStartSends) {
  GTEST_FLAG_SET(death_test_style, "fast");  // before any thread: the child shares this test's folder
  engine::testing::TempFolder folder;
  PluginBreadcrumbs::ClearForTests();
  // The "fast" style forks without starting the program anew, so the child inherits this
  // breadcrumb and its report can name it.
  PluginBreadcrumbs::AddBreadcrumb("native_call_before_the_crash")->Complete();
  // Dead of the signal, or ended by a sanitizer that reported it after the game's handler ran.
  const auto died = [](int status) { return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0); };
  EXPECT_EXIT(PlayUntilACrash(folder.path() / "game"), died, "");

  std::vector<std::filesystem::path> waiting;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "game" / "ExceptionReports")) {
    waiting.push_back(entry.path());
  }
  ASSERT_EQ(waiting.size(), 1u) << "one report";
  const auto report = nlohmann::json::parse(std::ifstream(waiting[0]));
  EXPECT_EQ(report.at("route"), "ng_log.php");
  // The file holds the form as name and value pairs, and the first pair's value is itself JSON
  // text, hence the second parse. ordered_json keeps the members as written; plain json would sort
  // them and hide their order from the check below.
  const auto data = nlohmann::ordered_json::parse(report.at("form").at(0).at(1).get<std::string>());
  std::vector<std::string> members;
  for (const auto& [key, value] : data.items()) members.push_back(key);
  // Compares names and order together, so a member that is added, lost or moved fails here.
  EXPECT_EQ(members, (std::vector<std::string>{"userKey", "gameVersion", "screenViewBreadcrumbs", "pluginBreadcrumbs",
                                               "exceptionData"}));
  EXPECT_EQ(data.at("gameVersion"), "1.4.1");
  EXPECT_EQ(data.at("pluginBreadcrumbs").at(0).at("name"), "native_call_before_the_crash");
  EXPECT_TRUE(data.at("exceptionData").is_object() && data.at("exceptionData").empty());

  // The next start, with a server.
  ServerSettings settings;
  settings.DataFolder = folder.path();
  settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
  auto reports = std::make_shared<SqliteCrashReportStorage>(folder.path() / "crash_reports.sqlite3");
  GameServer server(settings, std::make_shared<SqliteStorage>(folder.path() / "isletown.sqlite3"));
  server.AddCrashReportCollector(std::make_shared<CrashReportCollector>(reports));
  server.Start();
  engine::Application::SetPersistentDataPath(folder.path() / "game");
  engine::Loop loop;
  MainThreadDispatcher::Initialize();
  ExceptionReporter::Configure({server.BaseUrl() + "/reports/raxo/", "", 5000, 10});
  auto* reporter = engine::GameObject::Create("ExceptionReporter")->AddComponent<ExceptionReporter>();
  std::vector<std::string> sent;
  reporter->ReportSentEvent.Add([&](const std::string& route) { sent.push_back(route); });
  // The same wait as the fixture's StepUntil, which a plain TEST does not have.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (sent.empty() && std::chrono::steady_clock::now() < deadline) {
    loop.Step(0.02);
    std::this_thread::sleep_for(2ms);
  }
  // Compares the whole list, so a second sending or another route fails too.
  EXPECT_EQ(sent, std::vector<std::string>{"ng_log.php"});
  const auto stored = reports->Reports(0, 10);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Kind, "native-crash");
  EXPECT_FALSE(std::filesystem::exists(waiting[0])) << "sent once, then gone";
  // The event handler refers to the local sent, so the reporter goes while that list still exists.
  // The static settings are then cleared for the tests that follow.
  engine::Destroy(reporter->gameObject());
  loop.Step(0.02);
  ExceptionReporter::Configure({});
  engine::Application::SetPersistentDataPath({});
  server.Stop();
}

TEST_F(CrashReportsTest, TheCollectorKeepsOnlyWhatEachRouteNames) {
  // Called without HTTP, so neither the admission check nor the body limit plays a part; the
  // statuses are Collect's own.
  CrashReportCollector collector(reports);
  struct Case {
    const char* route;
    CrashReportCollector::Form form;
    int status;
  };
  // The three cases that expect 200 are the three reports counted at the end. The long stacktrace
  // is a single byte over the limit.
  const Case cases[] = {
      {"error.php", {{"log", "error"}, {"stacktrace", "x"}, {"password", "secret"}}, 200},
      {"error.php", {{"stacktrace", "x"}}, 400},
      {"anr.php", {{"data", "{\"userKey\":\"k\"}"}}, 200},
      {"anr.php", {{"data", "not json"}}, 400},
      {"ng_log.php", {{"data", "{}"}, {"lType", "native-crash"}}, 200},
      {"ng_log.php", {{"data", "{}"}}, 400},
      {"error.php", {{"log", "error"}, {"stacktrace", std::string(CrashReportCollector::kMaxValueBytes + 1, 'a')}}, 413},
      {"other.php", {{"log", "error"}}, 404},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.route);
    EXPECT_EQ(collector.Collect(test.route, test.form, 1).status, test.status);
  }
  const auto stored = reports->Reports(0, 10);
  ASSERT_EQ(stored.size(), 3u);
  // The password field was sent with an accepted report but is not among the names error.php
  // keeps.
  EXPECT_EQ(stored[0].Fields.find("secret"), std::string::npos);
  // Reports come in order of arrival: index 0 is the error, 1 the anr and 2 the native crash.
  EXPECT_EQ(stored[2].Kind, "native-crash");
}

}  // namespace
}  // namespace isle::server
