// The collector's events in a SQLite file of their own (WAL mode), apart from the accounts' file.
#pragma once

#include <filesystem>
#include <mutex>

#include "server/analytics/analytics_storage.h"
#include "server/storage/sqlite_statement.h"

struct sqlite3;

namespace isle::server {

class SqliteAnalyticsStorage : public IAnalyticsStorage {
 public:
  // Throws StorageError when the file cannot be opened or its table made.
  explicit SqliteAnalyticsStorage(const std::filesystem::path& file);
  ~SqliteAnalyticsStorage() override;
  SqliteAnalyticsStorage(const SqliteAnalyticsStorage&) = delete;
  SqliteAnalyticsStorage& operator=(const SqliteAnalyticsStorage&) = delete;

  int AddEvents(const std::vector<CollectedAnalyticsEvent>& events) override;
  std::vector<CollectedAnalyticsEvent> Events(std::int64_t afterId, int limit) override;

 private:
  void Execute(const char* sql);

  std::mutex _lock;
  sqlite3* _db = nullptr;
  sqlite::StatementCache _statements;
};

}  // namespace isle::server
