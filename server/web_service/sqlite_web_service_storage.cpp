#include "server/web_service/sqlite_web_service_storage.h"

#include <sqlite3.h>

#include <string>

#include "server/storage/server_storage.h"

namespace isle::server {

namespace {

[[noreturn]] void Fail(sqlite3* db, const char* what) {
  throw StorageError(std::string("SQLite could not ") + what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "no db"));
}

// Values are bound by position, so nothing a client sends becomes SQL.
struct Statement {
  Statement(sqlite3* db_, const char* sql) : db(db_) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(db, "prepare");
  }
  ~Statement() { sqlite3_finalize(statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Text(int index, const std::string& text) {
    if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
      Fail(db, "bind");
  }
  void Int(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) Fail(db, "bind");
  }
  bool Step() {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail(db, "step");
  }
  std::string ColumnText(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return data != nullptr ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
  }

  sqlite3* db;
  sqlite3_stmt* statement = nullptr;
};

}  // namespace

SqliteWebServiceStorage::SqliteWebServiceStorage(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    std::string message = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
    sqlite3_close(_db);
    _db = nullptr;
    throw StorageError("SQLite could not open " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(_db, 5000);
  Execute("PRAGMA journal_mode=WAL");
  Execute(R"(CREATE TABLE IF NOT EXISTS web_service_users(
               id INTEGER PRIMARY KEY AUTOINCREMENT,
               user_key TEXT NOT NULL,
               created_at INTEGER NOT NULL))");
  Execute(R"(CREATE TABLE IF NOT EXISTS newsletter_subscriptions(
               email TEXT PRIMARY KEY,
               user_id INTEGER NOT NULL,
               subscribed_at INTEGER NOT NULL))");
}

SqliteWebServiceStorage::~SqliteWebServiceStorage() { sqlite3_close(_db); }

void SqliteWebServiceStorage::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw StorageError("SQLite could not run a statement: " + message);
  }
}

WebServiceUser SqliteWebServiceStorage::CreateUser(const std::string& key, std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  Statement insert(_db, "INSERT INTO web_service_users(user_key, created_at) VALUES(?, ?)");
  insert.Text(1, key);
  insert.Int(2, nowSeconds);
  insert.Step();
  return WebServiceUser{sqlite3_last_insert_rowid(_db), key};
}

std::optional<WebServiceUser> SqliteWebServiceStorage::FindUser(std::int64_t id) {
  std::lock_guard guard(_lock);
  Statement select(_db, "SELECT user_key FROM web_service_users WHERE id = ?");
  select.Int(1, id);
  if (!select.Step()) return std::nullopt;
  return WebServiceUser{id, select.ColumnText(0)};
}

bool SqliteWebServiceStorage::DeleteUser(std::int64_t id) {
  std::lock_guard guard(_lock);
  Statement remove(_db, "DELETE FROM web_service_users WHERE id = ?");
  remove.Int(1, id);
  remove.Step();
  return sqlite3_changes(_db) > 0;
}

bool SqliteWebServiceStorage::AddNewsletterSubscription(const std::string& email, std::int64_t userId,
                                                        std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  Statement insert(_db,
                   "INSERT OR IGNORE INTO newsletter_subscriptions(email, user_id, subscribed_at) VALUES(?, ?, ?)");
  insert.Text(1, email);
  insert.Int(2, userId);
  insert.Int(3, nowSeconds);
  insert.Step();
  return sqlite3_changes(_db) > 0;
}

bool SqliteWebServiceStorage::HasNewsletterSubscription(const std::string& email) {
  std::lock_guard guard(_lock);
  Statement select(_db, "SELECT 1 FROM newsletter_subscriptions WHERE email = ?");
  select.Text(1, email);
  return select.Step();
}

}  // namespace isle::server
