// The server's choice of storage engine, made by its settings.
#pragma once

#include <memory>

#include "server/analytics/analytics_storage.h"
#include "server/consent/consent_storage.h"
#include "server/crash_reports/crash_report_storage.h"
#include "server/server_settings.h"
#include "server/storage/server_storage.h"

namespace isle::server {

// PostgreSQL when the settings name a connection, else "isletown.sqlite3" in the data folder.
// Throws StorageError as the engine's constructor does.
std::shared_ptr<IServerStorage> OpenServerStorage(const ServerSettings& settings);

// The same choice for the collectors' stores: the shared database, else "analytics.sqlite3",
// "crash_reports.sqlite3" and "consent.sqlite3" in the data folder.
std::shared_ptr<IAnalyticsStorage> OpenAnalyticsStorage(const ServerSettings& settings);
std::shared_ptr<ICrashReportStorage> OpenCrashReportStorage(const ServerSettings& settings);
std::shared_ptr<IConsentStorage> OpenConsentStorage(const ServerSettings& settings);

}  // namespace isle::server
