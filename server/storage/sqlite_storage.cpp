/*
 * Keeps accounts, logins, sessions, link codes and cloud saves in one SQLite database, through one
 * writing connection and a pool of read-only ones. The constructor opens the writer and brings the
 * schema up to date before it makes the pool. Calls that change rows hold _lock and prepare
 * through Writing. Plain lookups go through Read, which borrows a reader, or uses the writer under
 * _lock where there is no pool. Creating and linking accounts take several statements, so they run
 * in a BEGIN IMMEDIATE transaction that is rolled back on a throw.
 */
#include "server/storage/sqlite_storage.h"

#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/security/user_names.h"
#include "server/storage/sqlite_statement.h"

namespace isle::server {

// A statement with its values bound by position, so no outside text becomes SQL, and its columns
// read by number.
class SqliteStorage::Statement {
 public:
  // Prepared for this one use, as what runs once is.
  Statement(sqlite3* db, const char* sql) : _statement(db, sql) {}
  // Taken from the connection's cache and given back when this object dies, so its scope decides
  // how long the statement stays lent and its read stays open.
  Statement(sqlite3* db, sqlite::StatementCache& cache, const char* sql) : _statement(db, cache, sql) {}

  // Each call fills the next placeholder, so the order of the calls must be the order of the
  // question marks in the SQL. Returns itself so that binds and the final Step can be chained.
  Statement& Bind(const std::string& text) {
    _statement.Text(++_index, text);
    return *this;
  }
  Statement& Bind(std::int64_t value) {
    _statement.Int(++_index, value);
    return *this;
  }
  // True while a row is there.
  bool Step() { return _statement.Step(); }
  // The text is asked for before its length: sqlite3_column_text may convert the value, and
  // sqlite3_column_bytes then counts the converted bytes. A NULL column comes back as an empty
  // string.
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.statement, column));
    return text != nullptr
               ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement.statement, column)))
               : "";
  }
  // A NULL column reads as 0.
  std::int64_t Int(int column) const { return sqlite3_column_int64(_statement.statement, column); }
  // SQLite keeps this count per connection, for the last INSERT, UPDATE or DELETE that finished on
  // it. Read it straight after Step and under the same hold of _lock, or it may tell of another
  // statement.
  int Changes() const { return sqlite3_changes(_statement.db); }

 private:
  sqlite::Statement _statement;
  // SQLite numbers placeholders from 1, so the increment comes before the use: the first Bind
  // fills 1, the second 2. Nothing sets it back, so an object is bound once.
  int _index = 0;
};

// A connection lent to one call, with the statements it keeps.
struct SqliteStorage::Connection {
  // Neither member is owned here. The two must belong together, as a cached statement works on the
  // connection it was prepared on, and both must outlive the statements made from them.
  sqlite3* db;
  sqlite::StatementCache& statements;

  Statement Prepare(const char* sql) const { return Statement(db, statements, sql); }
};

namespace {

// Schema steps, oldest first; a database at version N runs the steps after N, each in a transaction.
const std::array<const char*, SqliteStorage::kSchemaVersion> kMigrations = {
    R"(CREATE TABLE accounts(
         id TEXT PRIMARY KEY,
         display_name TEXT NOT NULL,
         created_at INTEGER NOT NULL,
         marked_as_cheater INTEGER NOT NULL DEFAULT 0);
       CREATE TABLE password_logins(
         username TEXT PRIMARY KEY COLLATE NOCASE,
         account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         password_hash TEXT NOT NULL);
       CREATE TABLE sessions(
         token_hash TEXT PRIMARY KEY,
         account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         expires_at INTEGER NOT NULL);
       CREATE INDEX sessions_by_account ON sessions(account_id);
       CREATE TABLE cloud_saves(
         account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         game_id TEXT NOT NULL,
         game_version TEXT NOT NULL,
         player_level INTEGER NOT NULL,
         display_name TEXT NOT NULL,
         save_guid TEXT NOT NULL,
         save_state_guid TEXT NOT NULL,
         pushed_millis INTEGER NOT NULL,
         payload TEXT NOT NULL,
         device_id TEXT NOT NULL,
         PRIMARY KEY(account_id, game_id));)",
    R"(CREATE TABLE link_codes(
         code_hash TEXT PRIMARY KEY,
         account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         expires_at INTEGER NOT NULL);
       CREATE TABLE account_links(
         from_account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         game_id TEXT NOT NULL,
         to_account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
         linked_at INTEGER NOT NULL,
         PRIMARY KEY(from_account_id, game_id));)",
    R"(ALTER TABLE accounts ADD COLUMN is_admin INTEGER NOT NULL DEFAULT 0;
       CREATE INDEX accounts_by_display_name ON accounts(display_name, created_at);
       CREATE INDEX account_links_by_target ON account_links(to_account_id);)",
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
         expires_at INTEGER NOT NULL);
       CREATE INDEX platform_refresh_tokens_by_expiry ON platform_refresh_tokens(expires_at);)",
    // The keys of the names kept so far are filled in by BackfillUsernameKeys.
    R"(ALTER TABLE password_logins ADD COLUMN username_key TEXT;
       CREATE UNIQUE INDEX password_logins_by_key ON password_logins(username_key);
       CREATE INDEX password_logins_by_account ON password_logins(account_id);
       CREATE TABLE failed_logins(
         name_key TEXT NOT NULL,
         failed_at INTEGER NOT NULL);
       CREATE INDEX failed_logins_by_name ON failed_logins(name_key, failed_at);
       CREATE INDEX failed_logins_by_time ON failed_logins(failed_at);)",
    R"(CREATE INDEX sessions_by_expiry ON sessions(expires_at);
       CREATE INDEX link_codes_by_expiry ON link_codes(expires_at);
       CREATE INDEX link_codes_by_account ON link_codes(account_id);)",
};

// The schema step after which every login has its name's key.
constexpr int kUsernameKeyStep = 6;

// Sixteen random bytes become 32 hex digits, and the buffer has 33 places for the closing NUL.
// libsodium must have been started, which the storage's constructor does before anything else.
// Should an id ever repeat, the primary key makes the insert fail.
std::string NewAccountId() {
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  char hex[sizeof bytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

// Expects id, display name, creation time and cheater mark in four columns in a row from `first`.
// With `first` 0, a query is free to put its own extras from column 4 on, as the login queries do.
AccountRecord ReadAccount(const auto& statement, int first) {
  return AccountRecord{statement.Text(first), statement.Text(first + 1), statement.Int(first + 2),
                       statement.Int(first + 3) != 0};
}

}  // namespace

// Read-only connections, opened when first needed up to a limit and lent to one call at a time. A
// statement is reset when its call ends, so no connection keeps an old snapshot between calls.
class SqliteStorage::ReaderPool {
 public:
  // Opens nothing yet. `max` must be at least 1, or the first Borrow would wait for ever.
  ReaderPool(std::filesystem::path file, std::size_t max) : _file(std::move(file)), _max(max) {}
  ReaderPool(const ReaderPool&) = delete;
  ReaderPool& operator=(const ReaderPool&) = delete;

  struct Reader {
    explicit Reader(sqlite3* db_) : db(db_) {}
    // The statements go first, by hand: the cache member would be destroyed only after this body,
    // and sqlite3_close refuses a connection that still has statements.
    ~Reader() {
      statements.Clear();
      sqlite3_close(db);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    sqlite3* const db;
    sqlite::StatementCache statements;
  };

  // Borrows a reader for its own lifetime and gives it back even when the work throws. The
  // constructor may block until a reader is free, and may throw when a new one cannot be opened;
  // then there is nothing to give back.
  struct Lease {
    explicit Lease(ReaderPool& pool_) : pool(pool_), reader(pool_.Borrow()) {}
    ~Lease() { pool.GiveBack(std::move(reader)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Connection connection() const { return Connection{reader->db, reader->statements}; }

    // Held by reference, so the pool must outlive its leases.
    ReaderPool& pool;
    std::unique_ptr<Reader> reader;
  };

 private:
  // Prefers an idle reader, then opens a new one while fewer than _max are open, and otherwise
  // waits for GiveBack. With a limit of 2 and both lent, a third caller sleeps here until one
  // returns.
  std::unique_ptr<Reader> Borrow() {
    std::unique_lock guard(_lock);
    _freed.wait(guard, [&] { return !_idle.empty() || _open < _max; });
    if (!_idle.empty()) {
      // The reader given back last goes out first, so under light load the same few connections,
      // with their prepared statements, serve most calls.
      std::unique_ptr<Reader> reader = std::move(_idle.back());
      _idle.pop_back();
      return reader;
    }
    // The place is counted before the lock is let go, so threads opening at the same time cannot
    // pass the limit together. The file is then opened outside the lock, and others can borrow and
    // give back meanwhile.
    ++_open;
    guard.unlock();
    sqlite3* db = nullptr;
    // Each connection is used by one thread at a time, so SQLite's own locking of it is not needed.
    if (sqlite3_open_v2(_file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
      // Waits up to 5000 milliseconds for a lock held elsewhere before a call fails as busy.
      sqlite3_busy_timeout(db, 5000);
      return std::make_unique<Reader>(db);
    }
    // The message belongs to the handle, so it is copied before the close. SQLite usually hands
    // out a handle even when opening fails, and that one must be closed too.
    const std::string message = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    guard.lock();
    // The place taken above is given up again, and one waiter is woken to try it. Without this,
    // each failed open would shrink the pool for good, until callers waited for readers that do
    // not exist.
    --_open;
    guard.unlock();
    _freed.notify_one();
    throw StorageError("SQLite could not open " + _file.string() + " to read: " + message);
  }
  void GiveBack(std::unique_ptr<Reader> reader) {
    {
      std::lock_guard guard(_lock);
      _idle.push_back(std::move(reader));
    }
    // Woken after the lock is released, so the waiter does not run straight into it. One reader
    // came free, so one waiter is enough.
    _freed.notify_one();
  }

  const std::filesystem::path _file;
  const std::size_t _max;
  std::mutex _lock;
  std::condition_variable _freed;
  std::vector<std::unique_ptr<Reader>> _idle;
  // Connections lent, idle and just being opened, not merely the idle ones; it does not go down
  // when a reader is given back.
  std::size_t _open = 0;
};

// Runs `work` on a connection it may use until it returns. The result is returned by value and
// must own its data, since the connection goes back afterwards. `work` must not call Read again:
// it could wait for a reader while holding the last one, or for _lock while holding it. The
// deduced return type requires this definition to stand above its callers.
template <class Work>
auto SqliteStorage::Read(Work&& work) {
  // Without a pool the database lives in the writer's connection alone, so reads take turns with
  // writes. With one, _lock is not taken: in WAL mode readers see the last committed state while a
  // write goes on.
  if (!_readers) {
    std::lock_guard guard(_lock);
    return work(Connection{_db, *_statements});
  }
  ReaderPool::Lease lease(*_readers);
  return work(lease.connection());
}

// The caller must hold _lock, and keep it until the statement is gone: the writer's connection and
// its cache are shared by all writing calls, and the cache has no lock of its own.
SqliteStorage::Statement SqliteStorage::Writing(const char* sql) { return Statement(_db, *_statements, sql); }

// For queries whose first four columns are the account's, in ReadAccount's order. The values are
// bound from left to right to the placeholders, and only the first row is read; no row gives
// nullopt.
template <class... Values>
std::optional<AccountRecord> SqliteStorage::ReadAccountOf(const char* sql, const Values&... values) {
  return Read([&](const Connection& connection) -> std::optional<AccountRecord> {
    Statement find = connection.Prepare(sql);
    (find.Bind(values), ...);
    if (!find.Step()) return std::nullopt;
    return ReadAccount(find, 0);
  });
}

SqliteStorage::SqliteStorage(const std::filesystem::path& file, std::size_t maxReaders)
    : _statements(std::make_unique<sqlite::StatementCache>()) {
  // Returns 1 when the library was started already, so only a negative result is a failure.
  if (sodium_init() < 0) throw StorageError("libsodium could not start");
  // Must come before the open: SQLite would create a missing file with the rights the process mask
  // allows, and it gives the journal files the rights of the main one.
  sqlite::KeepOwnerOnly(file);
  if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    std::string message = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
    sqlite3_close(_db);
    _db = nullptr;
    throw StorageError("SQLite could not open " + file.string() + ": " + message);
  }
  try {
    sqlite3_busy_timeout(_db, 5000);
    Execute("PRAGMA journal_mode=WAL");
    // In WAL mode this syncs the journal at each commit, so a change reported as done outlasts a
    // power cut, at the cost of a slower write.
    Execute("PRAGMA synchronous=FULL");
    // SQLite leaves foreign keys off unless each connection asks, and ignores the request inside a
    // transaction, so it stands before Migrate. Without it, deleting an account would leave its
    // logins, sessions and saves behind. The readers write nothing and do without it.
    Execute("PRAGMA foreign_keys=ON");
    Migrate();
  } catch (...) {
    // A constructor that throws gets no destructor call, so the connection is closed here, after
    // its statements.
    _statements->Clear();
    sqlite3_close(_db);
    _db = nullptr;
    throw;
  }
  // An in-memory or unnamed database is private to the connection that opened it; a reader would
  // see an empty one. For a real file the pool comes after Migrate, so no reader meets a
  // half-built schema.
  if (!file.empty() && file != ":memory:") {
    // Zero asks for one reader per hardware thread. hardware_concurrency may itself return 0 when
    // it cannot tell, hence the floor of 1: 8 threads give 8 readers, an unknown count gives 1.
    if (maxReaders == 0) maxReaders = std::max(1u, std::thread::hardware_concurrency());
    _readers = std::make_unique<ReaderPool>(file, maxReaders);
  }
}

SqliteStorage::~SqliteStorage() {
  // The writer closes last, so that it is the one that checkpoints the journal into the file.
  _readers.reset();
  // Statements before their connection, as sqlite3_close would otherwise refuse and leave it open.
  _statements->Clear();
  sqlite3_close(_db);
}

// Runs all the statements in `sql`, which the schema steps rely on. It stops at the first failure
// and does not undo the ones before it; that is left to the caller's ROLLBACK.
void SqliteStorage::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // SQLite allocated the message, so it is copied and then freed with sqlite3_free before the
    // throw.
    std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw StorageError("SQLite could not run a statement: " + message);
  }
}

// Brings the database to kSchemaVersion one step at a time. A new file has no version row and
// starts at 0, so it runs them all; one at version 5 runs kMigrations[5] and is then marked 6.
// Each step and its new version number commit together, so a start that was cut short resumes at
// the step that did not finish.
void SqliteStorage::Migrate() {
  Execute("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
  int version = 0;
  {
    // The inner scope ends this read before the first step opens its transaction.
    Statement read(_db, "SELECT version FROM schema_version");
    if (read.Step()) version = static_cast<int>(read.Int(0));
  }
  // Refused rather than used, since this code cannot know what later steps changed.
  if (version > kSchemaVersion) {
    throw StorageError("The database was written by a newer server (schema " + std::to_string(version) + ")");
  }
  for (int step = version; step < kSchemaVersion; ++step) {
    Execute("BEGIN IMMEDIATE");
    try {
      Execute(kMigrations[static_cast<std::size_t>(step)]);
      // `step` counts from 0 and the constant from 1, so this runs after kMigrations[5], which
      // adds the column. It shares that step's transaction: no committed database has the column
      // without its backfill.
      if (step + 1 == kUsernameKeyStep) BackfillUsernameKeys();
      // Deleting before inserting keeps the table at one row, the only one the read above looks
      // at.
      Execute("DELETE FROM schema_version");
      Statement write(_db, "INSERT INTO schema_version(version) VALUES (?)");
      write.Bind(static_cast<std::int64_t>(step + 1)).Step();
      Execute("COMMIT");
    } catch (...) {
      // Called directly and its result ignored: SQLite may have rolled back by itself after some
      // errors, and a throw from Execute would then hide the first error.
      sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
}

// Oldest account first, so where two names kept earlier now share a key, the older keeps it and the
// other stays reachable by its name as stored.
void SqliteStorage::BackfillUsernameKeys() {
  // Names are gathered first, so the query is finished before the rows it walks over are updated.
  std::vector<std::string> names;
  {
    Statement read(_db,
                   "SELECT p.username FROM password_logins p JOIN accounts a ON a.id = p.account_id "
                   "ORDER BY a.created_at, a.id");
    while (read.Step()) names.push_back(read.Text(0));
  }
  for (const std::string& name : names) {
    const std::optional<std::string> key = UsernameKey(name);
    // A name without a key keeps NULL, which the unique index allows any number of times.
    if (!key) continue;
    // When an earlier name took the key, NOT EXISTS makes this update touch no row. A plain update
    // would break the unique index and fail the whole schema step.
    Statement fill(_db,
                   "UPDATE password_logins SET username_key = ? WHERE username = ? AND NOT EXISTS("
                   "SELECT 1 FROM password_logins WHERE username_key = ?)");
    fill.Bind(*key).Bind(name).Bind(*key).Step();
  }
}

int SqliteStorage::SchemaVersion() {
  return Read([](const Connection& connection) {
    Statement read = connection.Prepare("SELECT version FROM schema_version");
    return read.Step() ? static_cast<int>(read.Int(0)) : 0;
  });
}

// Returns nullopt when the name is taken, either as stored (the column ignores ASCII case) or by
// its key. BEGIN IMMEDIATE takes the write lock before the check, so no other connection can add
// the name between the check and the inserts.
std::optional<AccountRecord> SqliteStorage::CreatePasswordAccount(const std::string& username,
                                                                  const std::string& passwordHash,
                                                                  std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  Execute("BEGIN IMMEDIATE");
  try {
    // A name that has no key is stored under itself, so the column is filled for each login made
    // here.
    const std::string key = UsernameKey(username).value_or(username);
    {
      Statement taken = Writing("SELECT 1 FROM password_logins WHERE username = ? OR username_key = ?");
      if (taken.Bind(username).Bind(key).Step()) {
        Execute("ROLLBACK");
        return std::nullopt;
      }
    }
    AccountRecord account{NewAccountId(), username, nowSeconds, false};
    // The account goes in before the login, whose foreign key is checked as soon as its row is
    // inserted.
    Statement insertAccount = Writing("INSERT INTO accounts(id, display_name, created_at) VALUES (?, ?, ?)");
    insertAccount.Bind(account.Id).Bind(account.DisplayName).Bind(nowSeconds).Step();
    Statement insertLogin =
        Writing("INSERT INTO password_logins(username, account_id, password_hash, username_key) VALUES (?, ?, ?, ?)");
    insertLogin.Bind(username).Bind(account.Id).Bind(passwordHash).Bind(key).Step();
    Execute("COMMIT");
    return account;
  } catch (...) {
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

namespace {
// These three are built from this one, so it must stay first: constants in one file are
// initialized in the order they stand.
const std::string kLoginSelect =
    "SELECT a.id, a.display_name, a.created_at, a.marked_as_cheater, p.username, p.password_hash "
    "FROM password_logins p JOIN accounts a ON a.id = p.account_id WHERE ";
const std::string kLoginByName = kLoginSelect + "p.username = ?";
const std::string kLoginByKey = kLoginSelect + "p.username_key = ?";
const std::string kLoginOfAccount = kLoginSelect + "p.account_id = ?";
}  // namespace

// Tries the name as stored, then its key. The first lookup cannot be dropped: a login whose key
// went to an older account has no key, and the key alone would lead to that other account.
std::optional<PasswordLogin> SqliteStorage::FindPasswordLogin(const std::string& username) {
  return Read([&](const Connection& connection) -> std::optional<PasswordLogin> {
    {
      Statement find = connection.Prepare(kLoginByName.c_str());
      if (find.Bind(username).Step()) return PasswordLogin{ReadAccount(find, 0), find.Text(4), find.Text(5)};
    }
    const std::optional<std::string> key = UsernameKey(username);
    if (!key) return std::nullopt;
    Statement find = connection.Prepare(kLoginByKey.c_str());
    if (!find.Bind(*key).Step()) return std::nullopt;
    return PasswordLogin{ReadAccount(find, 0), find.Text(4), find.Text(5)};
  });
}

std::optional<PasswordLogin> SqliteStorage::FindPasswordLoginOfAccount(const std::string& accountId) {
  return Read([&](const Connection& connection) -> std::optional<PasswordLogin> {
    Statement find = connection.Prepare(kLoginOfAccount.c_str());
    if (!find.Bind(accountId).Step()) return std::nullopt;
    return PasswordLogin{ReadAccount(find, 0), find.Text(4), find.Text(5)};
  });
}

// False when the account has no password login; a hash equal to the old one still counts as a
// change.
bool SqliteStorage::SetPasswordHash(const std::string& accountId, const std::string& passwordHash) {
  std::lock_guard guard(_lock);
  Statement update = Writing("UPDATE password_logins SET password_hash = ? WHERE account_id = ?");
  update.Bind(passwordHash).Bind(accountId).Step();
  return update.Changes() > 0;
}

// The table has no tie to accounts, so failures are counted for names that no account has, too.
void SqliteStorage::AddFailedLogin(const std::string& nameKey, std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  Statement insert = Writing("INSERT INTO failed_logins(name_key, failed_at) VALUES (?, ?)");
  insert.Bind(nameKey).Bind(nowSeconds).Step();
}

// Counts the failures later than `sinceSeconds`: with 1000, one at 1000 is dropped and one at 1001
// counts. The delete covers all names, so callers must share one window; a later start given for
// one name also erases the older failures of the others. As it deletes, it needs the writer.
std::int64_t SqliteStorage::CountFailedLogins(const std::string& nameKey, std::int64_t sinceSeconds) {
  std::lock_guard guard(_lock);
  {
    Statement forget = Writing("DELETE FROM failed_logins WHERE failed_at <= ?");
    forget.Bind(sinceSeconds).Step();
  }
  Statement count = Writing("SELECT COUNT(*) FROM failed_logins WHERE name_key = ?");
  return count.Bind(nameKey).Step() ? count.Int(0) : 0;
}

void SqliteStorage::ClearFailedLogins(const std::string& nameKey) {
  std::lock_guard guard(_lock);
  Statement remove = Writing("DELETE FROM failed_logins WHERE name_key = ?");
  remove.Bind(nameKey).Step();
}

bool SqliteStorage::RemoveSession(const std::string& tokenHash) {
  std::lock_guard guard(_lock);
  SweepOwedSessions();  // one that a lookup found expired is not there to remove
  Statement remove = Writing("DELETE FROM sessions WHERE token_hash = ?");
  remove.Bind(tokenHash).Step();
  return remove.Changes() > 0;
}

// A kept hash that matches no session of the account leaves it with none.
void SqliteStorage::RemoveOtherSessions(const std::string& accountId, const std::string& keptTokenHash) {
  std::lock_guard guard(_lock);
  SweepOwedSessions();
  Statement remove = Writing("DELETE FROM sessions WHERE account_id = ? AND token_hash <> ?");
  remove.Bind(accountId).Bind(keptTokenHash).Step();
}

std::optional<AccountRecord> SqliteStorage::FindAccount(const std::string& accountId) {
  return ReadAccountOf("SELECT id, display_name, created_at, marked_as_cheater FROM accounts WHERE id = ?", accountId);
}

void SqliteStorage::AddSession(const std::string& tokenHash, const std::string& accountId,
                               std::int64_t expiresAtSeconds) {
  std::lock_guard guard(_lock);
  // Sweeps owed by earlier lookups cover the sessions there were then, never this one.
  SweepOwedSessions();
  Statement insert = Writing("INSERT INTO sessions(token_hash, account_id, expires_at) VALUES (?, ?, ?)");
  insert.Bind(tokenHash).Bind(accountId).Bind(expiresAtSeconds).Step();
}

// The caller must hold _lock, because the delete runs on the writer's connection.
void SqliteStorage::SweepOwedSessions() {
  _sessionSweep.SweepOwed([&](std::int64_t upTo) { DeleteSessionsExpiredBy(upTo); });
}

// The bound is inclusive to match FindSession, which wants an expiry later than now: a session
// expiring at 500 is found at 499, and at 500 it is both refused and due for deletion.
void SqliteStorage::DeleteSessionsExpiredBy(std::int64_t upTo) {
  Statement expire = Writing("DELETE FROM sessions WHERE expires_at <= ?");
  expire.Bind(upTo).Step();
}

// The query checks the expiry itself, so an expired session is refused whether or not its row has
// been swept yet.
std::optional<AccountRecord> SqliteStorage::FindSession(const std::string& tokenHash, std::int64_t nowSeconds) {
  // _lock is handed over rather than held by this method, since the lookup below may take it in
  // Read.
  _sessionSweep.NoteLookup(nowSeconds, _lock, [&](std::int64_t upTo) { DeleteSessionsExpiredBy(upTo); });
  return ReadAccountOf(
      "SELECT a.id, a.display_name, a.created_at, a.marked_as_cheater FROM sessions s "
      "JOIN accounts a ON a.id = s.account_id WHERE s.token_hash = ? AND s.expires_at > ?",
      tokenHash, nowSeconds);
}

// The return value speaks of the account's own row, as SQLite leaves cascaded deletes out of the
// count. Failed logins are kept by name and stay.
bool SqliteStorage::DeleteAccount(const std::string& accountId) {
  std::lock_guard guard(_lock);
  // The logins, sessions and saves go with it (ON DELETE CASCADE).
  Statement remove = Writing("DELETE FROM accounts WHERE id = ?");
  remove.Bind(accountId).Step();
  return remove.Changes() > 0;
}

void SqliteStorage::AddPlatformRefreshToken(const std::string& tokenHash, const PlatformRefreshToken& token,
                                            std::int64_t expiresAtSeconds) {
  std::lock_guard guard(_lock);
  // A repeated hash or an account that does not exist breaks a constraint, and Step then throws
  // StorageError.
  Statement insert = Writing(
      "INSERT INTO platform_refresh_tokens(token_hash, provider, subject, account_id, expires_at) "
      "VALUES (?, ?, ?, ?, ?)");
  insert.Bind(tokenHash).Bind(token.Provider).Bind(token.Subject).Bind(token.AccountId).Bind(expiresAtSeconds).Step();
}

// Clears out all expired tokens first, which is why the query below has no expiry test and why a
// lookup needs the writer. The token found is left in place, so it can be found again until it
// expires.
std::optional<PlatformRefreshToken> SqliteStorage::FindPlatformRefreshToken(const std::string& tokenHash,
                                                                           std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  {
    Statement expire = Writing("DELETE FROM platform_refresh_tokens WHERE expires_at <= ?");
    expire.Bind(nowSeconds).Step();
  }
  Statement find = Writing("SELECT provider, subject, account_id FROM platform_refresh_tokens WHERE token_hash = ?");
  if (!find.Bind(tokenHash).Step()) return std::nullopt;
  return PlatformRefreshToken{find.Text(0), find.Text(1), find.Text(2)};
}

void SqliteStorage::AddLinkCode(const std::string& codeHash, const std::string& accountId,
                                std::int64_t expiresAtSeconds) {
  std::lock_guard guard(_lock);
  Statement insert = Writing("INSERT INTO link_codes(code_hash, account_id, expires_at) VALUES (?, ?, ?)");
  insert.Bind(codeHash).Bind(accountId).Bind(expiresAtSeconds).Step();
}

// Looking a code up does not use it up; LinkAccount does that. Expired codes are deleted first, so
// one expiring exactly at `nowSeconds` is not found.
std::optional<std::string> SqliteStorage::FindLinkCode(const std::string& codeHash, std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  {
    Statement expire = Writing("DELETE FROM link_codes WHERE expires_at <= ?");
    expire.Bind(nowSeconds).Step();
  }
  Statement find = Writing("SELECT account_id FROM link_codes WHERE code_hash = ?");
  if (!find.Bind(codeHash).Step()) return std::nullopt;
  return find.Text(0);
}

bool SqliteStorage::LinkAccount(const std::string& codeHash, const std::string& fromAccountId,
                                const std::string& toAccountId, const std::string& gameId, std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  Execute("BEGIN IMMEDIATE");
  try {
    // The delete is both the check and the use of the code: it must exist, belong to the target
    // account and be unexpired. Two calls with the same code cannot both succeed, as the second
    // finds no row.
    Statement use = Writing("DELETE FROM link_codes WHERE code_hash = ? AND account_id = ? AND expires_at > ?");
    use.Bind(codeHash).Bind(toAccountId).Bind(nowSeconds).Step();
    if (use.Changes() == 0) {
      Execute("ROLLBACK");
      return false;
    }
    // An account has one link per game, so linking again moves it to the new target. If this
    // fails, the rollback brings the code back and it can be used again.
    Statement link = Writing(
        "INSERT INTO account_links(from_account_id, game_id, to_account_id, linked_at) VALUES (?, ?, ?, ?) "
        "ON CONFLICT(from_account_id, game_id) DO UPDATE SET to_account_id = excluded.to_account_id, "
        "linked_at = excluded.linked_at");
    link.Bind(fromAccountId).Bind(gameId).Bind(toAccountId).Bind(nowSeconds).Step();
    Execute("COMMIT");
    return true;
  } catch (...) {
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Follows a single link: if A links to B and B to C for the same game, asking for A gives B.
std::optional<AccountRecord> SqliteStorage::FindLinkTarget(const std::string& accountId, const std::string& gameId) {
  return ReadAccountOf(
      "SELECT a.id, a.display_name, a.created_at, a.marked_as_cheater FROM account_links l "
      "JOIN accounts a ON a.id = l.to_account_id WHERE l.from_account_id = ? AND l.game_id = ?",
      accountId, gameId);
}

std::optional<CloudSaveRecord> SqliteStorage::GetCloudSave(const std::string& accountId, const std::string& gameId) {
  return Read([&](const Connection& connection) -> std::optional<CloudSaveRecord> {
    // The columns are read below by number, so a change to this list must be made to those numbers
    // as well.
    Statement find = connection.Prepare(
        "SELECT account_id, game_id, game_version, player_level, display_name, save_guid, save_state_guid, "
        "pushed_millis, payload, device_id FROM cloud_saves WHERE account_id = ? AND game_id = ?");
    if (!find.Bind(accountId).Bind(gameId).Step()) return std::nullopt;
    CloudSaveRecord save;
    save.OwnerAccountId = find.Text(0);
    save.GameId = find.Text(1);
    save.GameVersion = find.Text(2);
    save.PlayerLevel = static_cast<std::int32_t>(find.Int(3));
    save.DisplayName = find.Text(4);
    save.SaveGuid = find.Text(5);
    save.SaveStateGuid = find.Text(6);
    save.PushedMillis = find.Int(7);
    save.PayloadBase64 = find.Text(8);
    save.DeviceId = find.Text(9);
    return save;
  });
}

// Keeps one save per account and game. Nothing is compared with the stored row, so the last put
// wins; a caller that cares about levels or guids must check them before.
void SqliteStorage::PutCloudSave(const CloudSaveRecord& save) {
  std::lock_guard guard(_lock);
  // One statement is one transaction: a kill mid-write leaves the previous row as it was.
  Statement upsert = Writing(
      "INSERT INTO cloud_saves(account_id, game_id, game_version, player_level, display_name, save_guid, "
      "save_state_guid, pushed_millis, payload, device_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
      "ON CONFLICT(account_id, game_id) DO UPDATE SET game_version = excluded.game_version, "
      "player_level = excluded.player_level, display_name = excluded.display_name, "
      "save_guid = excluded.save_guid, save_state_guid = excluded.save_state_guid, "
      "pushed_millis = excluded.pushed_millis, payload = excluded.payload, device_id = excluded.device_id");
  // Ten values in the order of the column list. Most are text, so two swapped by mistake would be
  // stored without an error.
  upsert.Bind(save.OwnerAccountId)
      .Bind(save.GameId)
      .Bind(save.GameVersion)
      .Bind(static_cast<std::int64_t>(save.PlayerLevel))
      .Bind(save.DisplayName)
      .Bind(save.SaveGuid)
      .Bind(save.SaveStateGuid)
      .Bind(save.PushedMillis)
      .Bind(save.PayloadBase64)
      .Bind(save.DeviceId)
      .Step();
}

// True when the account exists, even if it had this value already, since SQLite counts matched
// rows.
bool SqliteStorage::SetAdmin(const std::string& accountId, bool isAdmin) {
  std::lock_guard guard(_lock);
  Statement update = Writing("UPDATE accounts SET is_admin = ? WHERE id = ?");
  update.Bind(std::int64_t{isAdmin ? 1 : 0}).Bind(accountId).Step();
  return update.Changes() > 0;
}

bool SqliteStorage::SetMarkedAsCheater(const std::string& accountId, bool marked) {
  std::lock_guard guard(_lock);
  Statement update = Writing("UPDATE accounts SET marked_as_cheater = ? WHERE id = ?");
  update.Bind(std::int64_t{marked ? 1 : 0}).Bind(accountId).Step();
  return update.Changes() > 0;
}

std::optional<AccountAdminRecord> SqliteStorage::FindAccountAdminRecord(const std::string& accountId) {
  return Read([&](const Connection& connection) -> std::optional<AccountAdminRecord> {
    // One snapshot, so the account and its links agree with each other.
    sqlite::Execute(connection.db, "BEGIN");
    // The rollback matters beyond this call: the connection is used again, and a transaction left
    // open would hold its old snapshot and make the next BEGIN fail. The helper's statements are
    // gone by the time COMMIT runs.
    try {
      std::optional<AccountAdminRecord> record = ReadAccountAdminRecord(connection, accountId);
      sqlite::Execute(connection.db, "COMMIT");
      return record;
    } catch (...) {
      sqlite3_exec(connection.db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  });
}

// Three queries that rely on the caller's transaction to see the same state. Nullopt means there
// is no such account; an account without links gets two empty lists.
std::optional<AccountAdminRecord> SqliteStorage::ReadAccountAdminRecord(const Connection& connection,
                                                                        const std::string& accountId) {
  AccountAdminRecord record;
  {
    Statement find = connection.Prepare(
        "SELECT id, display_name, created_at, marked_as_cheater, is_admin, "
        "EXISTS(SELECT 1 FROM password_logins p WHERE p.account_id = accounts.id) FROM accounts WHERE id = ?");
    if (!find.Bind(accountId).Step()) return std::nullopt;
    record.Account = ReadAccount(find, 0);
    record.IsAdmin = find.Int(4) != 0;
    record.HasPasswordLogin = find.Int(5) != 0;
  }
  Statement to = connection.Prepare(
      "SELECT game_id, to_account_id, linked_at FROM account_links WHERE from_account_id = ? "
      "ORDER BY game_id");
  to.Bind(accountId);
  while (to.Step()) record.LinkedTo.push_back({to.Text(0), to.Text(1), to.Int(2)});
  // Many accounts may link to this one for the same game, so time and id settle the order. In the
  // other direction the primary key allows one link per game, and the game alone is enough.
  Statement from = connection.Prepare(
      "SELECT game_id, from_account_id, linked_at FROM account_links WHERE to_account_id = ? "
      "ORDER BY game_id, linked_at, from_account_id");
  from.Bind(accountId);
  while (from.Step()) record.LinkedFrom.push_back({from.Text(0), from.Text(1), from.Int(2)});
  return record;
}

// Display names need not be unique: the oldest account wins, and the id decides between two made
// in the same second, so the answer is stable.
std::optional<std::string> SqliteStorage::FindAccountIdByDisplayName(const std::string& displayName) {
  return Read([&](const Connection& connection) -> std::optional<std::string> {
    Statement find =
        connection.Prepare("SELECT id FROM accounts WHERE display_name = ? ORDER BY created_at, id LIMIT 1");
    if (!find.Bind(displayName).Step()) return std::nullopt;
    return find.Text(0);
  });
}

std::optional<AccountRecord> SqliteStorage::FindPlatformLogin(const std::string& provider,
                                                              const std::string& subject) {
  return ReadAccountOf(
      "SELECT a.id, a.display_name, a.created_at, a.marked_as_cheater FROM platform_logins p "
      "JOIN accounts a ON a.id = p.account_id WHERE p.provider = ? AND p.subject = ?",
      provider, subject);
}

// Looks up and creates in one write transaction, so two first sign-ins of the same subject end
// with one account: the later one finds what the earlier one made. For an account that exists,
// `displayName` is ignored and the stored name stays.
AccountRecord SqliteStorage::FindOrCreatePlatformAccount(const std::string& provider, const std::string& subject,
                                                         const std::string& displayName, std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  Execute("BEGIN IMMEDIATE");
  try {
    {
      Statement find = Writing(
          "SELECT a.id, a.display_name, a.created_at, a.marked_as_cheater FROM platform_logins p "
          "JOIN accounts a ON a.id = p.account_id WHERE p.provider = ? AND p.subject = ?");
      if (find.Bind(provider).Bind(subject).Step()) {
        AccountRecord found = ReadAccount(find, 0);
        // Nothing was written, but the transaction must still be ended, or the next BEGIN on the
        // writer would fail.
        Execute("COMMIT");
        return found;
      }
    }
    AccountRecord account{NewAccountId(), displayName, nowSeconds, false};
    // Again the account before the login that refers to it. A failure in either insert undoes
    // both, so no account is left without a way to sign in.
    Statement insertAccount = Writing("INSERT INTO accounts(id, display_name, created_at) VALUES (?, ?, ?)");
    insertAccount.Bind(account.Id).Bind(account.DisplayName).Bind(nowSeconds).Step();
    Statement insertLogin = Writing("INSERT INTO platform_logins(provider, subject, account_id) VALUES (?, ?, ?)");
    insertLogin.Bind(provider).Bind(subject).Bind(account.Id).Step();
    Execute("COMMIT");
    return account;
  } catch (...) {
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace isle::server
