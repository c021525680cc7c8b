// The game's server on a free port serving the shipped sample timeline and content packages, with the
// game's live operations and downloads pointed at it for the object's life. Its clock stands at the
// fake trusted clock's start, so the sample's events run at the game's now, unless a test hands it a
// clock of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/date_time.h"
#include "engine/core/testing/temp_folder.h"
#include "server/analytics/analytics_collector.h"
#include "server/analytics/sqlite_analytics_storage.h"
#include "server/consent/consent_service.h"
#include "server/consent/sqlite_consent_storage.h"
#include "server/crash_reports/crash_report_collector.h"
#include "server/crash_reports/sqlite_crash_report_storage.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics_settings.h"
#include "src/citylife/requestable_assets/requestable_assets_settings.h"
#include "src/liveops/event_managers/live_ops_events_web_manager.h"

namespace isle::server {

class SampleTimelineServer {
 public:
  // Unix milliseconds; empty: the fake trusted clock's start, standing still.
  using Clock = std::function<std::int64_t()>;
  static constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";

  explicit SampleTimelineServer(Clock nowMillis = {}) {
    namespace fs = std::filesystem;
    fs::copy(fs::path(ISLE_DATA_DIR) / "downloads", _folder / "downloads", fs::copy_options::recursive);
    fs::copy_file(fs::path(ISLE_DATA_DIR) / "liveops/sample_timeline.json", _folder / "liveops_timeline.json");
    ServerSettings settings;
    settings.DataFolder = _folder.path();
    settings.Tls = false;
    settings.GameAPIKey = kApiKey;
    settings.PasswordCost = PasswordHashCost::Minimal();
    if (!nowMillis) {
      const std::int64_t now = engine::DateTime(2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds();
      nowMillis = [now] { return now; };
    }
    _storage = std::make_shared<SqliteStorage>(_folder / "db.sqlite3");
    _server = std::make_unique<GameServer>(settings, _storage, std::move(nowMillis));
    _analytics = std::make_shared<SqliteAnalyticsStorage>(_folder / "analytics.sqlite3");
    _server->AddAnalyticsCollector(std::make_shared<AnalyticsCollector>(_analytics));
    // Routes only: a test that wants the game's reports or terms answers points the game at them.
    _reports = std::make_shared<SqliteCrashReportStorage>(_folder / "crash_reports.sqlite3");
    _server->AddCrashReportCollector(std::make_shared<CrashReportCollector>(_reports));
    _consents = std::make_shared<SqliteConsentStorage>(_folder / "consent.sqlite3");
    _server->AddConsentService(std::make_shared<ConsentService>(_consents));
    _server->Start();
    LiveOpsSettings::Configure({.EndpointUrl = _server->BaseUrl() + "/liveops/"});
    RequestableAssetsSettings::Configure({_server->BaseUrl(), ""});
    // The game's own analytics client, once the run starts it, sends here.
    QuenbyAnalyticsSettings::Configure(_server->BaseUrl() + "/analytics/" + settings.GameId + "/", "");
  }
  ~SampleTimelineServer() {
    LiveOpsSettings::Configure({});
    RequestableAssetsSettings::Configure({});
    QuenbyAnalyticsSettings::Configure("", "");
  }
  SampleTimelineServer(const SampleTimelineServer&) = delete;
  SampleTimelineServer& operator=(const SampleTimelineServer&) = delete;

  // Stops answering (the game then plays from what it cached); the settings stay pointed at it.
  void Stop() { _server.reset(); }
  std::string BaseUrl() const { return _server->BaseUrl(); }
  // The accounts' and cloud saves' tables, as the server keeps them.
  SqliteStorage& Storage() const { return *_storage; }
  // The game's analytics events, as the server's collector keeps them.
  IAnalyticsStorage& Analytics() const { return *_analytics; }
  ICrashReportStorage& CrashReports() const { return *_reports; }
  IConsentStorage& Consents() const { return *_consents; }
  // Where the server keeps its other tables.
  const std::filesystem::path& DataFolder() const { return _folder.path(); }

 private:
  engine::testing::TempFolder _folder;
  std::shared_ptr<SqliteStorage> _storage;
  std::shared_ptr<SqliteAnalyticsStorage> _analytics;
  std::shared_ptr<SqliteCrashReportStorage> _reports;
  std::shared_ptr<SqliteConsentStorage> _consents;
  std::unique_ptr<GameServer> _server;
};

}  // namespace isle::server
