// What the server keeps, one interface per concern, so that every storage engine offers the same.
// Handlers hold no state between requests: everything lives behind these calls. Failures of the
// engine itself throw StorageError.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace isle::server {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct AccountRecord {
  std::string Id;
  std::string DisplayName;
  std::int64_t CreatedAtSeconds = 0;
  bool MarkedAsCheater = false;
};

// A platform's long-lived grant to sign an account in again without a fresh identity proof.
struct PlatformRefreshToken {
  std::string Provider;
  std::string Subject;
  std::string AccountId;
};

struct PasswordLogin {
  AccountRecord Account;
  std::string Username;
  std::string PasswordHash;  // argon2id in libsodium's text form
};

class IAccountStorage {
 public:
  virtual ~IAccountStorage() = default;
  // None when the user name is taken: by the same key (see user_names.h) or, for names kept before
  // keys were, letter case aside.
  virtual std::optional<AccountRecord> CreatePasswordAccount(const std::string& username,
                                                             const std::string& passwordHash,
                                                             std::int64_t nowSeconds) = 0;
  // The login of the name as it is stored (letter case aside), else of the name's key.
  virtual std::optional<PasswordLogin> FindPasswordLogin(const std::string& username) = 0;
  virtual std::optional<PasswordLogin> FindPasswordLoginOfAccount(const std::string& accountId) = 0;
  // False when the account has no password login.
  virtual bool SetPasswordHash(const std::string& accountId, const std::string& passwordHash) = 0;

  // Failed password sign-ins, by user name key, so that every process sees the same count. Counting
  // forgets the failures at or before `sinceSeconds`, of every name.
  virtual void AddFailedLogin(const std::string& nameKey, std::int64_t nowSeconds) = 0;
  virtual std::int64_t CountFailedLogins(const std::string& nameKey, std::int64_t sinceSeconds) = 0;
  virtual void ClearFailedLogins(const std::string& nameKey) = 0;
  virtual std::optional<AccountRecord> FindAccount(const std::string& accountId) = 0;
  // Sessions are kept by the hash of their token only.
  virtual void AddSession(const std::string& tokenHash, const std::string& accountId, std::int64_t expiresAtSeconds) = 0;
  // None for an unknown or expired session; expired ones are removed on the way.
  virtual std::optional<AccountRecord> FindSession(const std::string& tokenHash, std::int64_t nowSeconds) = 0;
  // Ends one session; false when there was none.
  virtual bool RemoveSession(const std::string& tokenHash) = 0;
  // Ends every session of the account but the one kept.
  virtual void RemoveOtherSessions(const std::string& accountId, const std::string& keptTokenHash) = 0;
  // Removes the account with its logins, sessions, link codes, links and saves; false when there was none.
  virtual bool DeleteAccount(const std::string& accountId) = 0;

  // Link codes are kept by their hash, like tokens.
  virtual void AddLinkCode(const std::string& codeHash, const std::string& accountId, std::int64_t expiresAtSeconds) = 0;
  // The account an unexpired code was made for; expired codes are removed on the way.
  virtual std::optional<std::string> FindLinkCode(const std::string& codeHash, std::int64_t nowSeconds) = 0;
  // Links `fromAccountId` to `toAccountId` for the game (replacing an earlier link) and uses the code up,
  // in one transaction; false when the code was used up meanwhile.
  virtual bool LinkAccount(const std::string& codeHash, const std::string& fromAccountId,
                           const std::string& toAccountId, const std::string& gameId, std::int64_t nowSeconds) = 0;
  // The account a sign-in to `accountId` leads to for the game: the linked one, or none.
  virtual std::optional<AccountRecord> FindLinkTarget(const std::string& accountId, const std::string& gameId) = 0;

  // Platform sign-ins: an account known by the platform's name for the player (provider, subject).
  virtual std::optional<AccountRecord> FindPlatformLogin(const std::string& provider, const std::string& subject) = 0;
  // The account for (provider, subject), made with that display name when there is none yet.
  virtual AccountRecord FindOrCreatePlatformAccount(const std::string& provider, const std::string& subject,
                                                    const std::string& displayName, std::int64_t nowSeconds) = 0;
  // Refresh tokens are kept by their hash, like sessions.
  virtual void AddPlatformRefreshToken(const std::string& tokenHash, const PlatformRefreshToken& token,
                                       std::int64_t expiresAtSeconds) = 0;
  // None for an unknown or expired token; expired ones are removed on the way.
  virtual std::optional<PlatformRefreshToken> FindPlatformRefreshToken(const std::string& tokenHash,
                                                                       std::int64_t nowSeconds) = 0;
};

struct CloudSaveRecord {
  std::string OwnerAccountId;
  std::string GameId;
  std::string GameVersion;
  std::int32_t PlayerLevel = 0;
  std::string DisplayName;
  std::string SaveGuid;
  std::string SaveStateGuid;
  std::int64_t PushedMillis = 0;
  std::string PayloadBase64;
  std::string DeviceId;
};

class ICloudSaveStorage {
 public:
  virtual ~ICloudSaveStorage() = default;
  virtual std::optional<CloudSaveRecord> GetCloudSave(const std::string& accountId, const std::string& gameId) = 0;
  // Replaces the account's save for the game in one transaction: the old one stays whole until the new
  // one is written completely.
  virtual void PutCloudSave(const CloudSaveRecord& save) = 0;
};

// An account as the administration tools see it, with the links between accounts.
struct AccountLinkRecord {
  std::string GameId;
  std::string AccountId;  // the other end of the link
  std::int64_t LinkedAtSeconds = 0;
};

struct AccountAdminRecord {
  AccountRecord Account;
  bool IsAdmin = false;
  bool HasPasswordLogin = false;
  std::vector<AccountLinkRecord> LinkedTo;  // at most one a game
  std::vector<AccountLinkRecord> LinkedFrom;
};

class IAccountAdminStorage {
 public:
  virtual ~IAccountAdminStorage() = default;
  // False when there is no such account.
  virtual bool SetAdmin(const std::string& accountId, bool isAdmin) = 0;
  virtual bool SetMarkedAsCheater(const std::string& accountId, bool marked) = 0;
  virtual std::optional<AccountAdminRecord> FindAccountAdminRecord(const std::string& accountId) = 0;
  // Display names are not unique: the oldest account that has it.
  virtual std::optional<std::string> FindAccountIdByDisplayName(const std::string& displayName) = 0;
};

// Every concern on one engine.
class IServerStorage : public IAccountStorage, public ICloudSaveStorage, public IAccountAdminStorage {
 public:
  // The schema version the storage runs on after its migrations.
  virtual int SchemaVersion() = 0;
};

}  // namespace isle::server
