// The collector's reports in a SQLite file of their own (WAL mode), apart from the accounts' file.
#pragma once

#include <filesystem>
#include <mutex>

#include "server/crash_reports/crash_report_storage.h"
#include "server/storage/sqlite_statement.h"

struct sqlite3;

namespace isle::server {

class SqliteCrashReportStorage : public ICrashReportStorage {
 public:
  // Throws StorageError when the file cannot be opened or its table made.
  explicit SqliteCrashReportStorage(const std::filesystem::path& file);
  ~SqliteCrashReportStorage() override;
  SqliteCrashReportStorage(const SqliteCrashReportStorage&) = delete;
  SqliteCrashReportStorage& operator=(const SqliteCrashReportStorage&) = delete;

  std::int64_t AddReport(const CrashReportRecord& report) override;
  std::vector<CrashReportRecord> Reports(std::int64_t afterId, int limit) override;

 private:
  void Execute(const char* sql);

  std::mutex _lock;
  sqlite3* _db = nullptr;
  sqlite::StatementCache _statements;
};

}  // namespace isle::server
