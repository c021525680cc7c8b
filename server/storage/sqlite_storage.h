// The embedded storage: one SQLite file in WAL mode, its schema migrated forward when opened. One
// connection writes, behind a lock; reads run side by side on connections of their own, each seeing
// every write committed before it began.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>

#include "server/storage/server_storage.h"
#include "server/storage/session_sweep.h"

struct sqlite3;

namespace isle::server {

namespace sqlite {
class StatementCache;
}  // namespace sqlite

class SqliteStorage : public IServerStorage {
 public:
  static constexpr int kSchemaVersion = 7;

  // At most `maxReaders` reads at once (0: one for each core); a database in memory is read on the
  // writing connection, the only one that sees it. Throws StorageError when the file cannot be
  // opened or migrated, or was written by a newer server.
  explicit SqliteStorage(const std::filesystem::path& file, std::size_t maxReaders = 0);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  std::optional<AccountRecord> CreatePasswordAccount(const std::string& username, const std::string& passwordHash,
                                                     std::int64_t nowSeconds) override;
  std::optional<PasswordLogin> FindPasswordLogin(const std::string& username) override;
  std::optional<PasswordLogin> FindPasswordLoginOfAccount(const std::string& accountId) override;
  bool SetPasswordHash(const std::string& accountId, const std::string& passwordHash) override;
  void AddFailedLogin(const std::string& nameKey, std::int64_t nowSeconds) override;
  std::int64_t CountFailedLogins(const std::string& nameKey, std::int64_t sinceSeconds) override;
  void ClearFailedLogins(const std::string& nameKey) override;
  std::optional<AccountRecord> FindAccount(const std::string& accountId) override;
  void AddSession(const std::string& tokenHash, const std::string& accountId, std::int64_t expiresAtSeconds) override;
  std::optional<AccountRecord> FindSession(const std::string& tokenHash, std::int64_t nowSeconds) override;
  bool RemoveSession(const std::string& tokenHash) override;
  void RemoveOtherSessions(const std::string& accountId, const std::string& keptTokenHash) override;
  bool DeleteAccount(const std::string& accountId) override;
  void AddPlatformRefreshToken(const std::string& tokenHash, const PlatformRefreshToken& token,
                               std::int64_t expiresAtSeconds) override;
  std::optional<PlatformRefreshToken> FindPlatformRefreshToken(const std::string& tokenHash,
                                                               std::int64_t nowSeconds) override;
  void AddLinkCode(const std::string& codeHash, const std::string& accountId, std::int64_t expiresAtSeconds) override;
  std::optional<std::string> FindLinkCode(const std::string& codeHash, std::int64_t nowSeconds) override;
  bool LinkAccount(const std::string& codeHash, const std::string& fromAccountId, const std::string& toAccountId,
                   const std::string& gameId, std::int64_t nowSeconds) override;
  std::optional<AccountRecord> FindLinkTarget(const std::string& accountId, const std::string& gameId) override;
  std::optional<AccountRecord> FindPlatformLogin(const std::string& provider, const std::string& subject) override;
  AccountRecord FindOrCreatePlatformAccount(const std::string& provider, const std::string& subject,
                                            const std::string& displayName, std::int64_t nowSeconds) override;
  std::optional<CloudSaveRecord> GetCloudSave(const std::string& accountId, const std::string& gameId) override;
  void PutCloudSave(const CloudSaveRecord& save) override;
  bool SetAdmin(const std::string& accountId, bool isAdmin) override;
  bool SetMarkedAsCheater(const std::string& accountId, bool marked) override;
  std::optional<AccountAdminRecord> FindAccountAdminRecord(const std::string& accountId) override;
  std::optional<std::string> FindAccountIdByDisplayName(const std::string& displayName) override;
  int SchemaVersion() override;

 private:
  class Statement;
  struct Connection;
  class ReaderPool;
  template <class Work>
  auto Read(Work&& work);
  // The one account a read finds, by the statement's first four columns.
  template <class... Values>
  std::optional<AccountRecord> ReadAccountOf(const char* sql, const Values&... values);
  void Execute(const char* sql);
  Statement Writing(const char* sql);  // with _lock held
  void Migrate();
  void BackfillUsernameKeys();
  // With _lock held.
  void SweepOwedSessions();
  void DeleteSessionsExpiredBy(std::int64_t upTo);
  std::optional<AccountAdminRecord> ReadAccountAdminRecord(const Connection& connection, const std::string& accountId);

  std::mutex _lock;  // the writing connection, one statement at a time
  sqlite3* _db = nullptr;
  std::unique_ptr<sqlite::StatementCache> _statements;  // the writing connection's
  std::unique_ptr<ReaderPool> _readers;  // none for a database in memory
  SessionSweep _sessionSweep;
};

}  // namespace isle::server
