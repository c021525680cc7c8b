// The consent service's answers in a SQLite file of their own, apart from the accounts' file.
#pragma once

#include <filesystem>
#include <mutex>

#include "server/consent/consent_storage.h"
#include "server/storage/sqlite_statement.h"

struct sqlite3;

namespace isle::server {

class SqliteConsentStorage : public IConsentStorage {
 public:
  // Throws StorageError when the file cannot be opened or its table made.
  explicit SqliteConsentStorage(const std::filesystem::path& file);
  ~SqliteConsentStorage() override;
  SqliteConsentStorage(const SqliteConsentStorage&) = delete;
  SqliteConsentStorage& operator=(const SqliteConsentStorage&) = delete;

  std::int64_t AddRecord(const ConsentRecordRow& record) override;
  std::vector<ConsentRecordRow> Records(std::int64_t afterId, int limit) override;

 private:
  std::mutex _lock;
  sqlite3* _db = nullptr;
  sqlite::StatementCache _statements;
};

}  // namespace isle::server
