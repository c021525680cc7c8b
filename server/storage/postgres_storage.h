// The shared storage: one PostgreSQL database that several server processes may use at once, so
// that none of them keeps state of its own. The schema is migrated forward when opened.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "server/storage/server_storage.h"
#include "server/storage/session_sweep.h"

namespace isle::server {

class PostgresPool;

class PostgresStorage : public IServerStorage {
 public:
  // The same steps as the embedded storage's, so a version number means one schema on both.
  static constexpr int kSchemaVersion = 7;

  // `connectionString` is libpq's (key=value or a postgresql:// address); it may carry a password,
  // so it appears in no message. Throws StorageError when the database cannot be reached or
  // migrated, or was written by a newer server.
  explicit PostgresStorage(const std::string& connectionString, std::size_t maxConnections = 8);
  ~PostgresStorage() override;
  PostgresStorage(const PostgresStorage&) = delete;
  PostgresStorage& operator=(const PostgresStorage&) = delete;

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
  void Migrate();

  std::unique_ptr<PostgresPool> _pool;
  // The sweeps this process's lookups owe; each process keeps its own, as every lookup refuses an
  // expired session by itself.
  std::mutex _sweepLock;
  SessionSweep _sessionSweep;
};

}  // namespace isle::server
