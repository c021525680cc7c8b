#include "server/analytics/sqlite_analytics_storage.h"

#include <sqlite3.h>

#include <memory>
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
  void Blob(int index, const std::string& bytes) {
    if (sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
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
  void Reset() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  std::string ColumnText(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return data != nullptr ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
  }

  sqlite3* db;
  sqlite3_stmt* statement = nullptr;
};

}  // namespace

SqliteAnalyticsStorage::SqliteAnalyticsStorage(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    std::string message = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
    sqlite3_close(_db);
    _db = nullptr;
    throw StorageError("SQLite could not open " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(_db, 5000);
  Execute("PRAGMA journal_mode=WAL");
  Execute(R"(CREATE TABLE IF NOT EXISTS analytics_events(
               id INTEGER PRIMARY KEY AUTOINCREMENT,
               table_prefix TEXT NOT NULL,
               quenby_id TEXT NOT NULL,
               event_name TEXT NOT NULL,
               event_timestamp INTEGER NOT NULL,
               received_at INTEGER NOT NULL,
               digest BLOB NOT NULL UNIQUE,
               message BLOB NOT NULL))");
}

SqliteAnalyticsStorage::~SqliteAnalyticsStorage() { sqlite3_close(_db); }

void SqliteAnalyticsStorage::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw StorageError("SQLite could not run a statement: " + message);
  }
}

int SqliteAnalyticsStorage::AddEvents(const std::vector<CollectedAnalyticsEvent>& events) {
  std::lock_guard guard(_lock);
  Execute("BEGIN IMMEDIATE");
  int added = 0;
  try {
    Statement insert(_db,
                     "INSERT OR IGNORE INTO analytics_events(table_prefix, quenby_id, event_name, event_timestamp, "
                     "received_at, digest, message) VALUES(?, ?, ?, ?, ?, ?, ?)");
    for (const CollectedAnalyticsEvent& event : events) {
      insert.Text(1, event.TablePrefix);
      insert.Text(2, event.QuenbyId);
      insert.Text(3, event.EventName);
      insert.Int(4, event.EventTimestamp);
      insert.Int(5, event.ReceivedAt);
      insert.Blob(6, event.Digest);
      insert.Blob(7, event.Message);
      insert.Step();
      added += sqlite3_changes(_db);
      insert.Reset();
    }
    Execute("COMMIT");
  } catch (...) {
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  return added;
}

std::vector<CollectedAnalyticsEvent> SqliteAnalyticsStorage::Events(std::int64_t afterId, int limit) {
  std::lock_guard guard(_lock);
  Statement select(_db,
                   "SELECT id, table_prefix, quenby_id, event_name, event_timestamp, received_at, digest, message "
                   "FROM analytics_events WHERE id > ? ORDER BY id LIMIT ?");
  select.Int(1, afterId);
  select.Int(2, limit);
  std::vector<CollectedAnalyticsEvent> events;
  while (select.Step()) {
    CollectedAnalyticsEvent event;
    event.Id = sqlite3_column_int64(select.statement, 0);
    event.TablePrefix = select.ColumnText(1);
    event.QuenbyId = select.ColumnText(2);
    event.EventName = select.ColumnText(3);
    event.EventTimestamp = sqlite3_column_int64(select.statement, 4);
    event.ReceivedAt = sqlite3_column_int64(select.statement, 5);
    event.Digest = select.ColumnText(6);
    event.Message = select.ColumnText(7);
    events.push_back(std::move(event));
  }
  return events;
}

}  // namespace isle::server
