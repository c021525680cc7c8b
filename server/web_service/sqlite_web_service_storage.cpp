/*
 * Keeps players, newsletter sign-ups and purchase intents in one SQLite file over a single
 * connection. The constructor opens the file, makes the tables and converts an older users table
 * before any other call can come. After that each public method takes the lock, binds a cached
 * statement and steps it. The lock also covers the reading of the last row id and the change
 * count, which belong to the connection and would otherwise tell of another thread's statement.
 */
#include "server/web_service/sqlite_web_service_storage.h"

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "server/security/credentials.h"
#include "server/storage/server_storage.h"
#include "server/storage/sqlite_statement.h"

namespace isle::server {

using sqlite::Statement;

SqliteWebServiceStorage::SqliteWebServiceStorage(const std::filesystem::path& file) {
  _db = sqlite::Open(file);
  // An existing table is left as it is, old columns included, which is why DigestPlainKeys follows
  // directly. AUTOINCREMENT keeps the id of a deleted player from being given to a new one.
  Execute(R"(CREATE TABLE IF NOT EXISTS web_service_users(
               id INTEGER PRIMARY KEY AUTOINCREMENT,
               key_digest TEXT NOT NULL,
               created_at INTEGER NOT NULL))");
  DigestPlainKeys();
  Execute(R"(CREATE TABLE IF NOT EXISTS newsletter_subscriptions(
               email TEXT PRIMARY KEY,
               user_id INTEGER NOT NULL,
               subscribed_at INTEGER NOT NULL))");
  Execute(R"(CREATE TABLE IF NOT EXISTS purchase_intents(
               user_id INTEGER NOT NULL,
               item TEXT NOT NULL,
               started_at INTEGER NOT NULL))");
}

SqliteWebServiceStorage::~SqliteWebServiceStorage() {
  // Cached statements have to be finalized first: sqlite3_close refuses with SQLITE_BUSY while any
  // is left and the connection would stay open.
  _statements.Clear();
  sqlite3_close(_db);
}

void SqliteWebServiceStorage::Execute(const char* sql) {
  sqlite::Execute(_db, sql);
}

// A file from before kept the players' keys themselves: each becomes its digest, the same players
// sign in with the same keys, and the freed pages that held the keys are written over.
void SqliteWebServiceStorage::DigestPlainKeys() {
  {
    // The old column itself marks a file that needs converting. A new or converted file has none
    // and returns here, and the block ends this statement before the table is altered.
    Statement plain(_db, "SELECT 1 FROM pragma_table_info('web_service_users') WHERE name = 'user_key'");
    if (!plain.Step()) return;
  }
  // Takes the write lock at once, so no other connection can add a player between the reading and
  // the updating.
  Execute("BEGIN IMMEDIATE");
  try {
    // SQLite adds a NOT NULL column only with a default; the empty text stands in until the loop
    // below fills each row.
    Execute("ALTER TABLE web_service_users ADD COLUMN key_digest TEXT NOT NULL DEFAULT ''");
    std::vector<std::pair<std::int64_t, std::string>> users;
    {
      // All rows are read before the first update, so the select never walks a table that is
      // changing. The block ends both statements before the column is dropped.
      Statement select(_db, "SELECT id, user_key FROM web_service_users");
      while (select.Step()) users.emplace_back(sqlite3_column_int64(select.statement, 0), select.ColumnText(1));
      Statement update(_db, "UPDATE web_service_users SET key_digest = ? WHERE id = ?");
      for (const auto& [id, key] : users) {
        // A stepped statement takes new values only after a reset; on the first round it does
        // nothing.
        update.Reset();
        update.Text(1, HashToken(key));
        update.Int(2, id);
        update.Step();
      }
    }
    Execute("ALTER TABLE web_service_users DROP COLUMN user_key");
    Execute("COMMIT");
  } catch (...) {
    // Goes to SQLite directly and ignores the result, so a failing rollback cannot replace the
    // error that is passed on.
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  // VACUUM cannot run inside a transaction, so it waits for the commit. It rebuilds the file
  // without the freed pages, and the checkpoint then empties the write-ahead log.
  Execute("VACUUM");
  Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

WebServiceUser SqliteWebServiceStorage::CreateUser(const std::string& keyDigest, std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  Statement insert(_db, _statements, "INSERT INTO web_service_users(key_digest, created_at) VALUES(?, ?)");
  insert.Text(1, keyDigest);
  insert.Int(2, nowSeconds);
  insert.Step();
  // The id column is the table's rowid, so the last inserted rowid is the new player's id.
  return WebServiceUser{sqlite3_last_insert_rowid(_db), keyDigest};
}

std::optional<WebServiceUser> SqliteWebServiceStorage::FindUser(std::int64_t id) {
  std::lock_guard guard(_lock);
  Statement select(_db, _statements, "SELECT key_digest FROM web_service_users WHERE id = ?");
  select.Int(1, id);
  if (!select.Step()) return std::nullopt;
  return WebServiceUser{id, select.ColumnText(0)};
}

bool SqliteWebServiceStorage::DeleteUser(std::int64_t id) {
  std::lock_guard guard(_lock);
  Statement remove(_db, _statements, "DELETE FROM web_service_users WHERE id = ?");
  remove.Int(1, id);
  remove.Step();
  // Read before the next delete, which would overwrite the count. The result thus speaks of the
  // player's row alone, whether or not there were intents.
  const bool removed = sqlite3_changes(_db) > 0;
  // A deleted account takes what the server kept about it along.
  Statement intents(_db, _statements, "DELETE FROM purchase_intents WHERE user_id = ?");
  intents.Int(1, id);
  intents.Step();
  return removed;
}

// A known address is ignored: the first player and time stay, the change count is 0 and the result
// is false.
bool SqliteWebServiceStorage::AddNewsletterSubscription(const std::string& email, std::int64_t userId,
                                                        std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  Statement insert(_db, _statements,
                   "INSERT OR IGNORE INTO newsletter_subscriptions(email, user_id, subscribed_at) VALUES(?, ?, ?)");
  insert.Text(1, email);
  insert.Int(2, userId);
  insert.Int(3, nowSeconds);
  insert.Step();
  return sqlite3_changes(_db) > 0;
}

bool SqliteWebServiceStorage::HasNewsletterSubscription(const std::string& email) {
  std::lock_guard guard(_lock);
  Statement select(_db, _statements, "SELECT 1 FROM newsletter_subscriptions WHERE email = ?");
  select.Text(1, email);
  return select.Step();
}

}  // namespace isle::server

namespace isle::server {

// Every call adds a row, so the same item started twice is listed twice. The routes pass -1 for a
// player they do not know.
void SqliteWebServiceStorage::AddPurchaseIntent(std::int64_t userId, const std::string& item,
                                                std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  Statement insert(_db, _statements, "INSERT INTO purchase_intents(user_id, item, started_at) VALUES(?, ?, ?)");
  insert.Int(1, userId);
  insert.Text(2, item);
  insert.Int(3, nowSeconds);
  insert.Step();
}

std::vector<std::string> SqliteWebServiceStorage::PurchaseIntents(std::int64_t userId) {
  std::lock_guard guard(_lock);
  // New rows get a higher rowid than those present, so the items come in the order they were
  // added; an unknown player gives an empty list.
  Statement select(_db, _statements, "SELECT item FROM purchase_intents WHERE user_id = ? ORDER BY rowid");
  select.Int(1, userId);
  std::vector<std::string> items;
  while (select.Step()) items.push_back(select.ColumnText(0));
  return items;
}

}  // namespace isle::server
