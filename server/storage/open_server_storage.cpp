/*
 * Picks a storage engine for each of the four stores by one shared test: a non-empty
 * PostgresConnection selects the PostgreSQL class, an empty one the SQLite class with a file of
 * its own from settings.StorageFile. Every call builds a new object and nothing is cached here, so
 * a caller opens a store once and shares the pointer. The pointer is never null, because a store
 * that cannot be built leaves by exception.
 */
#include "server/storage/open_server_storage.h"

#include "server/analytics/postgres_analytics_storage.h"
#include "server/analytics/sqlite_analytics_storage.h"
#include "server/consent/postgres_consent_storage.h"
#include "server/consent/sqlite_consent_storage.h"
#include "server/crash_reports/postgres_crash_report_storage.h"
#include "server/crash_reports/sqlite_crash_report_storage.h"
#include "server/storage/postgres_storage.h"
#include "server/storage/sqlite_storage.h"

namespace isle::server {

std::shared_ptr<IServerStorage> OpenServerStorage(const ServerSettings& settings) {
  if (!settings.PostgresConnection.empty()) return std::make_shared<PostgresStorage>(settings.PostgresConnection);
  return std::make_shared<SqliteStorage>(settings.StorageFile("isletown.sqlite3"));
}

std::shared_ptr<IAnalyticsStorage> OpenAnalyticsStorage(const ServerSettings& settings) {
  if (!settings.PostgresConnection.empty()) return std::make_shared<PostgresAnalyticsStorage>(settings.PostgresConnection);
  return std::make_shared<SqliteAnalyticsStorage>(settings.StorageFile("analytics.sqlite3"));
}

// The same test must stand in all four functions, or one server would split its tables between
// PostgreSQL and local files.
std::shared_ptr<ICrashReportStorage> OpenCrashReportStorage(const ServerSettings& settings) {
  if (!settings.PostgresConnection.empty()) {
    return std::make_shared<PostgresCrashReportStorage>(settings.PostgresConnection);
  }
  return std::make_shared<SqliteCrashReportStorage>(settings.StorageFile("crash_reports.sqlite3"));
}

std::shared_ptr<IConsentStorage> OpenConsentStorage(const ServerSettings& settings) {
  if (!settings.PostgresConnection.empty()) return std::make_shared<PostgresConsentStorage>(settings.PostgresConnection);
  return std::make_shared<SqliteConsentStorage>(settings.StorageFile("consent.sqlite3"));
}

}  // namespace isle::server
