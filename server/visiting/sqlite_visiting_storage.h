// Visiting data, likes and unique visits in a SQLite file of their own (WAL mode).
#pragma once

#include <filesystem>
#include <mutex>

#include "server/visiting/visiting_storage.h"
#include "server/storage/sqlite_statement.h"

struct sqlite3;

namespace isle::server {

class SqliteVisitingStorage : public IVisitingStorage {
 public:
  // ":memory:" keeps everything in memory. Throws StorageError when the file cannot be opened.
  explicit SqliteVisitingStorage(const std::filesystem::path& file);
  ~SqliteVisitingStorage() override;
  SqliteVisitingStorage(const SqliteVisitingStorage&) = delete;
  SqliteVisitingStorage& operator=(const SqliteVisitingStorage&) = delete;

  void PutVisitingData(const VisitingDataRecord& data) override;
  std::optional<VisitingDataRecord> FindVisitingData(const std::string& ownerId) override;
  std::int64_t AddLike(const std::string& ownerId, const std::string& visitorId) override;
  std::int64_t AddUniqueVisit(const std::string& ownerId, const std::string& visitorId) override;
  void RemoveAccount(const std::string& ownerId) override;

 private:
  std::int64_t AddOnce(const char* insertSql, const char* countSql, const std::string& ownerId,
                       const std::string& visitorId);

  std::mutex _lock;
  sqlite3* _db = nullptr;
  sqlite::StatementCache _statements;
};

}  // namespace isle::server
