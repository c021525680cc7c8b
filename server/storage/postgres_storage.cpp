/*
 * Keeps accounts, logins, sessions, link codes, account links and cloud saves in PostgreSQL. The
 * constructor makes the pool and brings the schema up to date before any other method can run;
 * after that each method borrows one connection through _pool->Run for the length of its lambda.
 * Work that must stand or fall together uses pqxx::work, which rolls back unless commit is
 * reached, while the other writes use pqxx::nontransaction, where each statement takes effect by
 * itself. Expired rows are deleted along the way by later calls, and the lookups also compare
 * expires_at themselves. Database failures reach the caller as StorageError, thrown by the pool.
 */
#include "server/storage/postgres_storage.h"

#include <sodium.h>

#include <array>
#include <pqxx/pqxx>
#include <vector>

#include "server/security/user_names.h"
#include "server/storage/postgres_pool.h"

namespace isle::server {

namespace {

// Schema steps, oldest first, numbered as the embedded storage's are.
const std::array<const char*, PostgresStorage::kSchemaVersion> kMigrations = {
    R"(CREATE TABLE accounts(
         id TEXT PRIMARY KEY,
         display_name TEXT NOT NULL,
         created_at BIGINT NOT NULL,
         marked_as_cheater BOOLEAN NOT NULL DEFAULT FALSE);
       CREATE TABLE password_logins(
         username TEXT NOT NULL,
         account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         password_hash TEXT NOT NULL);
       CREATE UNIQUE INDEX password_logins_by_name ON password_logins(lower(username));
       CREATE INDEX password_logins_by_account ON password_logins(account_id);
       CREATE TABLE sessions(
         token_hash TEXT PRIMARY KEY,
         account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         expires_at BIGINT NOT NULL);
       CREATE INDEX sessions_by_account ON sessions(account_id);
       CREATE INDEX sessions_by_expiry ON sessions(expires_at);
       CREATE TABLE cloud_saves(
         account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         game_id TEXT NOT NULL,
         game_version TEXT NOT NULL,
         player_level INTEGER NOT NULL,
         display_name TEXT NOT NULL,
         save_guid TEXT NOT NULL,
         save_state_guid TEXT NOT NULL,
         pushed_millis BIGINT NOT NULL,
         payload TEXT NOT NULL,
         device_id TEXT NOT NULL,
         PRIMARY KEY(account_id, game_id));)",
    R"(CREATE TABLE link_codes(
         code_hash TEXT PRIMARY KEY,
         account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         expires_at BIGINT NOT NULL);
       CREATE INDEX link_codes_by_account ON link_codes(account_id);
       CREATE TABLE account_links(
         from_account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         game_id TEXT NOT NULL,
         to_account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         linked_at BIGINT NOT NULL,
         PRIMARY KEY(from_account_id, game_id));
       CREATE INDEX account_links_by_target ON account_links(to_account_id);)",
    R"(ALTER TABLE accounts ADD COLUMN is_admin BOOLEAN NOT NULL DEFAULT FALSE;
       CREATE INDEX accounts_by_display_name ON accounts(display_name, created_at);)",
    R"(CREATE TABLE platform_logins(
         provider TEXT NOT NULL,
         subject TEXT NOT NULL,
         account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         PRIMARY KEY(provider, subject));)",
    R"(CREATE TABLE platform_refresh_tokens(
         token_hash TEXT PRIMARY KEY,
         provider TEXT NOT NULL,
         subject TEXT NOT NULL,
         account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         expires_at BIGINT NOT NULL);
       CREATE INDEX platform_refresh_tokens_by_expiry ON platform_refresh_tokens(expires_at);)",
    // The keys of the names kept so far are filled in by BackfillUsernameKeys.
    R"(ALTER TABLE password_logins ADD COLUMN username_key TEXT;
       CREATE UNIQUE INDEX password_logins_by_key ON password_logins(username_key);
       CREATE TABLE failed_logins(
         name_key TEXT NOT NULL,
         failed_at BIGINT NOT NULL);
       CREATE INDEX failed_logins_by_name ON failed_logins(name_key, failed_at);
       CREATE INDEX failed_logins_by_time ON failed_logins(failed_at);)",
    R"(CREATE INDEX link_codes_by_expiry ON link_codes(expires_at);)",
};

// The schema step after which every login has its name's key.
constexpr int kUsernameKeyStep = 6;

// Oldest account first, so where two names kept earlier now share a key, the older keeps it and the
// other stays reachable by its name as stored.
void BackfillUsernameKeys(pqxx::work& work) {
  // The result is held in memory in full, so the updates below do not disturb the list being
  // walked.
  const pqxx::result names = work.exec(
      "SELECT p.username FROM password_logins p JOIN accounts a ON a.id = p.account_id ORDER BY a.created_at, a.id");
  for (const pqxx::row& row : names) {
    const std::string name = row[0].as<std::string>();
    const std::optional<std::string> key = UsernameKey(name);
    // A name without a key keeps NULL in username_key. The unique index allows any number of
    // NULLs, and FindPasswordLogin still finds such a login by its name.
    if (!key) continue;
    // The NOT EXISTS test leaves a key with the first login that took it. Without it the second
    // login would break the unique index, and that error would abort the whole migration
    // transaction.
    work.exec_params(
        "UPDATE password_logins SET username_key = $1 WHERE username = $2 AND NOT EXISTS("
        "SELECT 1 FROM password_logins WHERE username_key = $1)",
        *key, name);
  }
}

// Held while migrating, so processes starting together migrate one after the other.
constexpr std::int64_t kMigrationLock = 0x15E70A7;

// Turns 16 random bytes into 32 lowercase hex digits; the buffer has 33 characters to hold the
// closing zero. It relies on the sodium_init call in the constructor.
std::string NewAccountId() {
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  char hex[sizeof bytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

// ReadAccount reads these by position, so the order here and there must change together. A query
// using them must name the accounts table "a", and columns it adds after them start at index 4.
constexpr const char* kAccountColumns = "a.id, a.display_name, a.created_at, a.marked_as_cheater";

// Takes four neighbouring columns starting at first, in the order of kAccountColumns.
AccountRecord ReadAccount(const pqxx::row& row, pqxx::row::size_type first) {
  return AccountRecord{row[first].as<std::string>(), row[first + 1].as<std::string>(),
                       row[first + 2].as<std::int64_t>(), row[first + 3].as<bool>()};
}

// Expects the account columns to be the first in the row. No row gives nullopt, which is how the
// lookups below report something unknown or expired.
std::optional<AccountRecord> FirstAccount(const pqxx::result& result) {
  if (result.empty()) return std::nullopt;
  return ReadAccount(result[0], 0);
}

// The returned function holds a reference to the transaction, so it must be used while that
// transaction is alive. The bound is inclusive to match FindSession: a session with expires_at
// 1000 is deleted for upTo 1000 and is no longer found at second 1000.
auto SessionsExpiredBy(pqxx::nontransaction& work) {
  return [&work](std::int64_t upTo) { work.exec_params("DELETE FROM sessions WHERE expires_at <= $1", upTo); };
}

}  // namespace

// Creating the pool opens no connection; Migrate makes the first one, so an unreachable database
// already fails the constructor.
PostgresStorage::PostgresStorage(const std::string& connectionString, std::size_t maxConnections)
    : _pool(std::make_unique<PostgresPool>(connectionString, maxConnections)) {
  // sodium_init answers 1 when the library was started before, so only a negative result is a
  // failure.
  if (sodium_init() < 0) throw StorageError("libsodium could not start");
  Migrate();
}

// Defined here, where PostgresPool is a complete type, because destroying the pool needs its full
// definition.
PostgresStorage::~PostgresStorage() = default;

// Runs every outstanding step, the key backfill and the new version number in one transaction.
// PostgreSQL rolls back schema changes too, so a step that fails leaves the database at its old
// version with its old tables.
void PostgresStorage::Migrate() {
  _pool->Run([](pqxx::connection& connection) {
    pqxx::work work(connection);
    // Taken before the version is read, so a process that had to wait sees the version the first
    // one committed and finds no steps left to run. The lock belongs to the transaction and is
    // released when that ends, by commit or rollback.
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
    work.exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
    const pqxx::result read = work.exec("SELECT version FROM schema_version");
    // No row means a new database, which starts from the first step.
    const int version = read.empty() ? 0 : read[0][0].as<int>();
    if (version > kSchemaVersion) {
      // Leaving without a commit rolls back, so the newer database stays as it was.
      throw StorageError("The database was written by a newer server (schema " + std::to_string(version) + ")");
    }
    // The version counts the steps already applied, so it is also the index of the next one: a
    // database at version 5 goes on with kMigrations[5], the sixth step. Steps are therefore only
    // appended; moving or editing an old one would not reach databases that have passed it.
    for (int step = version; step < kSchemaVersion; ++step) {
      work.exec(kMigrations[static_cast<std::size_t>(step)]);
      // Step 6 has just added the username_key column, so the backfill cannot run earlier. A
      // database already at version 6 or later never comes here with that step.
      if (step + 1 == kUsernameKeyStep) BackfillUsernameKeys(work);
    }
    // The table holds a single row. Deleting before inserting serves both a new database with no
    // row and an older one with its previous number.
    if (version != kSchemaVersion) {
      work.exec("DELETE FROM schema_version");
      work.exec_params("INSERT INTO schema_version(version) VALUES ($1)", kSchemaVersion);
    }
    work.commit();
  });
}

// Reads the number stored in the database, not the constant this program was built with.
int PostgresStorage::SchemaVersion() {
  return _pool->Run([](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    const pqxx::result read = work.exec("SELECT version FROM schema_version");
    return read.empty() ? 0 : read[0][0].as<int>();
  });
}

// Answers nullopt when the name is taken. The account row goes in first because the login row
// refers to it. ON CONFLICT names no index, so a clash on the lowercase name and one on the key
// both end the same way, without an exception. A name that has no key is stored as its own key.
std::optional<AccountRecord> PostgresStorage::CreatePasswordAccount(const std::string& username,
                                                                    const std::string& passwordHash,
                                                                    std::int64_t nowSeconds) {
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<AccountRecord> {
    pqxx::work work(connection);
    // The last two values repeat what the row gets, the given time and the column's default of
    // FALSE, so the record can be returned without reading it back.
    AccountRecord account{NewAccountId(), username, nowSeconds, false};
    work.exec_params("INSERT INTO accounts(id, display_name, created_at) VALUES ($1, $2, $3)", account.Id,
                     account.DisplayName, nowSeconds);
    // The unique indexes (the name letter case aside, and its key) decide between two processes
    // registering one name at once.
    const pqxx::result login = work.exec_params(
        "INSERT INTO password_logins(username, account_id, password_hash, username_key) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT DO NOTHING",
        username, account.Id, passwordHash, UsernameKey(username).value_or(username));
    if (login.affected_rows() == 0) return std::nullopt;  // rolled back with the account
    work.commit();
    return account;
  });
}

// Provider and subject together are the primary key, so at most one row matches. Nothing is
// created here, unlike in FindOrCreatePlatformAccount.
std::optional<AccountRecord> PostgresStorage::FindPlatformLogin(const std::string& provider,
                                                                const std::string& subject) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    return FirstAccount(work.exec_params(std::string("SELECT ") + kAccountColumns +
                                             " FROM platform_logins p JOIN accounts a ON a.id = p.account_id "
                                             "WHERE p.provider = $1 AND p.subject = $2",
                                         provider, subject));
  });
}

// Tries to create first and looks up second, so no gap between a check and an insert lets two
// accounts arise for one player. For a known player the new account row is rolled back each time
// and the stored account is returned; displayName is used only when the account is really created.
AccountRecord PostgresStorage::FindOrCreatePlatformAccount(const std::string& provider, const std::string& subject,
                                                           const std::string& displayName, std::int64_t nowSeconds) {
  return _pool->Run([&](pqxx::connection& connection) -> AccountRecord {
    {
      pqxx::work work(connection);
      AccountRecord account{NewAccountId(), displayName, nowSeconds, false};
      work.exec_params("INSERT INTO accounts(id, display_name, created_at) VALUES ($1, $2, $3)", account.Id,
                       account.DisplayName, nowSeconds);
      // The key decides between two processes signing one player in at once; the loser's account is
      // rolled back with its transaction and the winner's is answered.
      const pqxx::result login = work.exec_params(
          "INSERT INTO platform_logins(provider, subject, account_id) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
          provider, subject, account.Id);
      if (login.affected_rows() > 0) {
        work.commit();
        return account;
      }
    }
    // The block above has closed its transaction by now, which is needed because a pqxx connection
    // allows one open transaction at a time. Closing it without a commit is also what removes the
    // unused account row.
    pqxx::nontransaction read(connection);
    std::optional<AccountRecord> found = FirstAccount(read.exec_params(
        std::string("SELECT ") + kAccountColumns +
            " FROM platform_logins p JOIN accounts a ON a.id = p.account_id WHERE p.provider = $1 AND p.subject = $2",
        provider, subject));
    // The insert met an existing login, yet the read finds none: this can happen when the account
    // is deleted between the two.
    if (!found) throw StorageError("A platform sign-in vanished while it was made");
    return *found;
  });
}

namespace {

// The where text becomes part of the statement, so it must be fixed text from this file that uses
// $1; the value itself is passed as a parameter. The function opens its own transaction, so the
// caller must not have one open on this connection. The username and hash follow the four account
// columns, hence indexes 4 and 5.
std::optional<PasswordLogin> FindLogin(pqxx::connection& connection, const char* where, const std::string& value) {
  pqxx::nontransaction work(connection);
  const pqxx::result found = work.exec_params(
      std::string("SELECT ") + kAccountColumns +
          ", p.username, p.password_hash FROM password_logins p JOIN accounts a ON a.id = p.account_id WHERE " + where,
      value);
  if (found.empty()) return std::nullopt;
  return PasswordLogin{ReadAccount(found[0], 0), found[0][4].as<std::string>(), found[0][5].as<std::string>()};
}

}  // namespace

// Looks for the name itself, letter case aside, before trying its key. The order matters when two
// older names share a key: say A got it in the backfill and B was left with NULL. Asking for B
// finds B by name, while another spelling with the same key finds A. Trying the key first would
// answer A for B as well.
std::optional<PasswordLogin> PostgresStorage::FindPasswordLogin(const std::string& username) {
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<PasswordLogin> {
    if (auto found = FindLogin(connection, "lower(p.username) = lower($1)", username)) return found;
    const std::optional<std::string> key = UsernameKey(username);
    if (!key) return std::nullopt;
    return FindLogin(connection, "p.username_key = $1", *key);
  });
}

// The index on account_id is not unique, so LIMIT 1 keeps the answer to a single login. An account
// that signs in only through a platform gives nullopt.
std::optional<PasswordLogin> PostgresStorage::FindPasswordLoginOfAccount(const std::string& accountId) {
  return _pool->Run([&](pqxx::connection& connection) {
    return FindLogin(connection, "p.account_id = $1 LIMIT 1", accountId);
  });
}

// PostgreSQL counts the rows matched, not the values changed, so setting the same hash again still
// answers true. False means the account has no password login. Sessions are left alone; ending
// them is up to RemoveOtherSessions.
bool PostgresStorage::SetPasswordHash(const std::string& accountId, const std::string& passwordHash) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    return work.exec_params("UPDATE password_logins SET password_hash = $1 WHERE account_id = $2", passwordHash,
                            accountId)
               .affected_rows() > 0;
  });
}

// Stores one row per failure. The table has no reference to accounts, so failures for a name
// nobody has registered are kept and counted too.
void PostgresStorage::AddFailedLogin(const std::string& nameKey, std::int64_t nowSeconds) {
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    work.exec_params("INSERT INTO failed_logins(name_key, failed_at) VALUES ($1, $2)", nameKey, nowSeconds);
  });
}

// Deletes old failures of all names, then counts what is left for this one, so the count needs no
// time condition. With sinceSeconds 1000 a failure at 1000 is gone and one at 1001 counts. Because
// the deletion covers every name, callers must use one window length: a shorter one would remove
// rows that a longer one still needs.
std::int64_t PostgresStorage::CountFailedLogins(const std::string& nameKey, std::int64_t sinceSeconds) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    work.exec_params("DELETE FROM failed_logins WHERE failed_at <= $1", sinceSeconds);
    return work.exec_params("SELECT COUNT(*) FROM failed_logins WHERE name_key = $1", nameKey)[0][0].as<std::int64_t>();
  });
}

// Removes this name's failures whatever their age, so its next count starts from zero.
void PostgresStorage::ClearFailedLogins(const std::string& nameKey) {
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    work.exec_params("DELETE FROM failed_logins WHERE name_key = $1", nameKey);
  });
}

// Answers whether a row was deleted. The delete does not look at expires_at, so a session that has
// run out but has not been swept yet still counts as removed.
bool PostgresStorage::RemoveSession(const std::string& tokenHash) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    _sessionSweep.SweepOwed(SessionsExpiredBy(work));  // one a lookup found expired is not there to remove
    return work.exec_params("DELETE FROM sessions WHERE token_hash = $1", tokenHash).affected_rows() > 0;
  });
}

// Ends the account's sessions except the one given. If keptTokenHash belongs to none of them, all
// of them end.
void PostgresStorage::RemoveOtherSessions(const std::string& accountId, const std::string& keptTokenHash) {
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    _sessionSweep.SweepOwed(SessionsExpiredBy(work));
    work.exec_params("DELETE FROM sessions WHERE account_id = $1 AND token_hash <> $2", accountId, keptTokenHash);
  });
}

std::optional<AccountRecord> PostgresStorage::FindAccount(const std::string& accountId) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    return FirstAccount(
        work.exec_params(std::string("SELECT ") + kAccountColumns + " FROM accounts a WHERE a.id = $1", accountId));
  });
}

// The account must exist and the token hash must be new. The table's constraints refuse anything
// else, and the pool reports that as StorageError.
void PostgresStorage::AddSession(const std::string& tokenHash, const std::string& accountId,
                                 std::int64_t expiresAtSeconds) {
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    // Sweeps owed by earlier lookups cover the sessions there were then, never this one.
    _sessionSweep.SweepOwed(SessionsExpiredBy(work));
    work.exec_params("INSERT INTO sessions(token_hash, account_id, expires_at) VALUES ($1, $2, $3)", tokenHash,
                     accountId, expiresAtSeconds);
  });
}

// The query checks expires_at itself, so the answer is right whether or not NoteLookup sweeps
// during this call. The shared _sweepLock is passed along because lookups can run at the same time
// on different connections.
std::optional<AccountRecord> PostgresStorage::FindSession(const std::string& tokenHash, std::int64_t nowSeconds) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    _sessionSweep.NoteLookup(nowSeconds, _sweepLock, SessionsExpiredBy(work));
    return FirstAccount(work.exec_params(std::string("SELECT ") + kAccountColumns +
                                             " FROM sessions s JOIN accounts a ON a.id = s.account_id "
                                             "WHERE s.token_hash = $1 AND s.expires_at > $2",
                                         tokenHash, nowSeconds));
  });
}

// A single statement, so the account and all that hangs on it go together or not at all. Rows in
// failed_logins have no link to an account and stay until they are cleared or age out. False means
// there was no such account.
bool PostgresStorage::DeleteAccount(const std::string& accountId) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    // The logins, sessions, codes, links and saves go with it (ON DELETE CASCADE).
    return work.exec_params("DELETE FROM accounts WHERE id = $1", accountId).affected_rows() > 0;
  });
}

// Only account_id refers to another table; provider and subject are plain text copies. The row
// therefore lasts until it expires or the account is deleted.
void PostgresStorage::AddPlatformRefreshToken(const std::string& tokenHash, const PlatformRefreshToken& token,
                                              std::int64_t expiresAtSeconds) {
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    work.exec_params(
        "INSERT INTO platform_refresh_tokens(token_hash, provider, subject, account_id, expires_at) "
        "VALUES ($1, $2, $3, $4, $5)",
        tokenHash, token.Provider, token.Subject, token.AccountId, expiresAtSeconds);
  });
}

// Clears out every expired token, not just the one asked for, then reads. Finding a token does not
// use it up: the same hash is answered again until expires_at is reached.
std::optional<PlatformRefreshToken> PostgresStorage::FindPlatformRefreshToken(const std::string& tokenHash,
                                                                             std::int64_t nowSeconds) {
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<PlatformRefreshToken> {
    pqxx::nontransaction work(connection);
    work.exec_params("DELETE FROM platform_refresh_tokens WHERE expires_at <= $1", nowSeconds);
    const pqxx::result found = work.exec_params(
        "SELECT provider, subject, account_id FROM platform_refresh_tokens WHERE token_hash = $1 AND expires_at > $2",
        tokenHash, nowSeconds);
    if (found.empty()) return std::nullopt;
    return PlatformRefreshToken{found[0][0].as<std::string>(), found[0][1].as<std::string>(),
                                found[0][2].as<std::string>()};
  });
}

// Earlier codes of the account are not replaced, so several can be valid at once, each until its
// own expiry.
void PostgresStorage::AddLinkCode(const std::string& codeHash, const std::string& accountId,
                                  std::int64_t expiresAtSeconds) {
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    work.exec_params("INSERT INTO link_codes(code_hash, account_id, expires_at) VALUES ($1, $2, $3)", codeHash,
                     accountId, expiresAtSeconds);
  });
}

// Tells which account a code belongs to and leaves the code in place; LinkAccount is what uses it
// up. That call needs this account as its toAccountId.
std::optional<std::string> PostgresStorage::FindLinkCode(const std::string& codeHash, std::int64_t nowSeconds) {
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<std::string> {
    pqxx::nontransaction work(connection);
    work.exec_params("DELETE FROM link_codes WHERE expires_at <= $1", nowSeconds);
    const pqxx::result found =
        work.exec_params("SELECT account_id FROM link_codes WHERE code_hash = $1 AND expires_at > $2", codeHash,
                         nowSeconds);
    if (found.empty()) return std::nullopt;
    return found[0][0].as<std::string>();
  });
}

// Uses up the code and stores the link in one transaction. The code must belong to toAccountId and
// be unexpired, otherwise the answer is false and nothing changes. The link is kept per source
// account and game, so linking the same game again points it at the new target instead of adding a
// second row.
bool PostgresStorage::LinkAccount(const std::string& codeHash, const std::string& fromAccountId,
                                  const std::string& toAccountId, const std::string& gameId, std::int64_t nowSeconds) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::work work(connection);
    // The row lock taken by the delete makes a second use of the code, from any process, find nothing.
    const pqxx::result used = work.exec_params(
        "DELETE FROM link_codes WHERE code_hash = $1 AND account_id = $2 AND expires_at > $3", codeHash, toAccountId,
        nowSeconds);
    if (used.affected_rows() == 0) return false;
    // If this insert fails, for example because fromAccountId does not exist, the deletion of the
    // code is rolled back with it and the code can still be used.
    work.exec_params(
        "INSERT INTO account_links(from_account_id, game_id, to_account_id, linked_at) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT(from_account_id, game_id) DO UPDATE SET to_account_id = excluded.to_account_id, "
        "linked_at = excluded.linked_at",
        fromAccountId, gameId, toAccountId, nowSeconds);
    work.commit();
    return true;
  });
}

// Follows one link only. With A linked to B and B linked to C for the same game, asking for A
// gives B.
std::optional<AccountRecord> PostgresStorage::FindLinkTarget(const std::string& accountId, const std::string& gameId) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    return FirstAccount(work.exec_params(std::string("SELECT ") + kAccountColumns +
                                             " FROM account_links l JOIN accounts a ON a.id = l.to_account_id "
                                             "WHERE l.from_account_id = $1 AND l.game_id = $2",
                                         accountId, gameId));
  });
}

std::optional<CloudSaveRecord> PostgresStorage::GetCloudSave(const std::string& accountId, const std::string& gameId) {
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<CloudSaveRecord> {
    pqxx::nontransaction work(connection);
    const pqxx::result found = work.exec_params(
        "SELECT account_id, game_id, game_version, player_level, display_name, save_guid, save_state_guid, "
        "pushed_millis, payload, device_id FROM cloud_saves WHERE account_id = $1 AND game_id = $2",
        accountId, gameId);
    if (found.empty()) return std::nullopt;
    const pqxx::row row = found[0];
    // Fields are filled by position, so the numbers below must keep step with the column list in
    // the SELECT. The payload is handed back as the Base64 text that was stored, without decoding.
    CloudSaveRecord save;
    save.OwnerAccountId = row[0].as<std::string>();
    save.GameId = row[1].as<std::string>();
    save.GameVersion = row[2].as<std::string>();
    save.PlayerLevel = row[3].as<std::int32_t>();
    save.DisplayName = row[4].as<std::string>();
    save.SaveGuid = row[5].as<std::string>();
    save.SaveStateGuid = row[6].as<std::string>();
    save.PushedMillis = row[7].as<std::int64_t>();
    save.PayloadBase64 = row[8].as<std::string>();
    save.DeviceId = row[9].as<std::string>();
    return save;
  });
}

// Keeps one save per account and game and replaces every other column when a row is there. Neither
// PushedMillis nor the GUIDs are compared with the stored row, so the last write stands; a caller
// that wants to detect a conflict has to do so beforehand.
void PostgresStorage::PutCloudSave(const CloudSaveRecord& save) {
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    // One statement is one transaction: a kill mid-write leaves the previous row as it was.
    work.exec_params(
        "INSERT INTO cloud_saves(account_id, game_id, game_version, player_level, display_name, save_guid, "
        "save_state_guid, pushed_millis, payload, device_id) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10) "
        "ON CONFLICT(account_id, game_id) DO UPDATE SET game_version = excluded.game_version, "
        "player_level = excluded.player_level, display_name = excluded.display_name, "
        "save_guid = excluded.save_guid, save_state_guid = excluded.save_state_guid, "
        "pushed_millis = excluded.pushed_millis, payload = excluded.payload, device_id = excluded.device_id",
        save.OwnerAccountId, save.GameId, save.GameVersion, save.PlayerLevel, save.DisplayName, save.SaveGuid,
        save.SaveStateGuid, save.PushedMillis, save.PayloadBase64, save.DeviceId);
  });
}

// True means the account exists, even if the flag already had this value. The flag is not part of
// kAccountColumns, so an AccountRecord does not carry it; FindAccountAdminRecord reads it.
bool PostgresStorage::SetAdmin(const std::string& accountId, bool isAdmin) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    return work.exec_params("UPDATE accounts SET is_admin = $1 WHERE id = $2", isAdmin, accountId).affected_rows() > 0;
  });
}

// This flag is one of kAccountColumns, so every later lookup that returns an AccountRecord shows
// the new value.
bool PostgresStorage::SetMarkedAsCheater(const std::string& accountId, bool marked) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    return work.exec_params("UPDATE accounts SET marked_as_cheater = $1 WHERE id = $2", marked, accountId)
               .affected_rows() > 0;
  });
}

std::optional<AccountAdminRecord> PostgresStorage::FindAccountAdminRecord(const std::string& accountId) {
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<AccountAdminRecord> {
    // One snapshot, so the account and its links agree with each other.
    pqxx::transaction<pqxx::repeatable_read, pqxx::read_only> work(connection);
    // EXISTS gives one true or false, where a join would repeat the account row for each login and
    // drop accounts without any. The two added columns are read below at indexes 4 and 5.
    const pqxx::result found = work.exec_params(
        std::string("SELECT ") + kAccountColumns +
            ", a.is_admin, EXISTS(SELECT 1 FROM password_logins p WHERE p.account_id = a.id) FROM accounts a "
            "WHERE a.id = $1",
        accountId);
    if (found.empty()) return std::nullopt;
    AccountAdminRecord record;
    record.Account = ReadAccount(found[0], 0);
    record.IsAdmin = found[0][4].as<bool>();
    record.HasPasswordLogin = found[0][5].as<bool>();
    // Links going out: the key on source account and game allows one per game, so sorting by game
    // alone gives a fixed order.
    for (const pqxx::row& row : work.exec_params(
             "SELECT game_id, to_account_id, linked_at FROM account_links WHERE from_account_id = $1 ORDER BY game_id",
             accountId)) {
      record.LinkedTo.push_back({row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<std::int64_t>()});
    }
    // Links coming in: many accounts may point here for one game, so time and then account id
    // settle the order. The middle column is now the source account, which puts the other side of
    // the link in the same place in both lists.
    for (const pqxx::row& row : work.exec_params("SELECT game_id, from_account_id, linked_at FROM account_links "
                                                 "WHERE to_account_id = $1 ORDER BY game_id, linked_at, from_account_id",
                                                 accountId)) {
      record.LinkedFrom.push_back({row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<std::int64_t>()});
    }
    return record;
  });
}

// Display names are not unique. The oldest account wins and the id breaks a tie, so repeated calls
// agree: of two accounts with one name created at 100 and 200, the one from 100 is returned.
// Letter case must match, unlike in FindPasswordLogin.
std::optional<std::string> PostgresStorage::FindAccountIdByDisplayName(const std::string& displayName) {
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<std::string> {
    pqxx::nontransaction work(connection);
    const pqxx::result found = work.exec_params(
        "SELECT id FROM accounts WHERE display_name = $1 ORDER BY created_at, id LIMIT 1", displayName);
    if (found.empty()) return std::nullopt;
    return found[0][0].as<std::string>();
  });
}

}  // namespace isle::server
