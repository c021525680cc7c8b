// The collector's reports in the shared PostgreSQL database, for several server processes at once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "server/crash_reports/crash_report_storage.h"

namespace isle::server {

class PostgresPool;

class PostgresCrashReportStorage : public ICrashReportStorage {
 public:
  static constexpr int kSchemaVersion = 1;

  // `connectionString` is libpq's and appears in no message. Migrates the table forward; throws
  // StorageError when the database cannot be reached or holds a newer schema.
  explicit PostgresCrashReportStorage(const std::string& connectionString, std::size_t maxConnections = 4);
  ~PostgresCrashReportStorage() override;
  PostgresCrashReportStorage(const PostgresCrashReportStorage&) = delete;
  PostgresCrashReportStorage& operator=(const PostgresCrashReportStorage&) = delete;

  std::int64_t AddReport(const CrashReportRecord& report) override;
  std::vector<CrashReportRecord> Reports(std::int64_t afterId, int limit) override;

  int SchemaVersion();

 private:
  std::unique_ptr<PostgresPool> _pool;
};

}  // namespace isle::server
