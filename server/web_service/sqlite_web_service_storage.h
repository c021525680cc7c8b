// The older game server's players and newsletter sign-ups in an SQLite file of their own.
#pragma once

#include <filesystem>
#include <mutex>

#include "server/web_service/web_service_storage.h"
#include "server/storage/sqlite_statement.h"

struct sqlite3;

namespace isle::server {

class SqliteWebServiceStorage : public IWebServiceStorage {
 public:
  // Throws StorageError when the file cannot be opened or its tables made.
  explicit SqliteWebServiceStorage(const std::filesystem::path& file);
  ~SqliteWebServiceStorage() override;
  SqliteWebServiceStorage(const SqliteWebServiceStorage&) = delete;
  SqliteWebServiceStorage& operator=(const SqliteWebServiceStorage&) = delete;

  WebServiceUser CreateUser(const std::string& keyDigest, std::int64_t nowSeconds) override;
  std::optional<WebServiceUser> FindUser(std::int64_t id) override;
  bool DeleteUser(std::int64_t id) override;
  bool AddNewsletterSubscription(const std::string& email, std::int64_t userId, std::int64_t nowSeconds) override;
  bool HasNewsletterSubscription(const std::string& email) override;
  void AddPurchaseIntent(std::int64_t userId, const std::string& item, std::int64_t nowSeconds) override;
  std::vector<std::string> PurchaseIntents(std::int64_t userId) override;

 private:
  void Execute(const char* sql);
  void DigestPlainKeys();

  std::mutex _lock;
  sqlite3* _db = nullptr;
  sqlite::StatementCache _statements;
};

}  // namespace isle::server
