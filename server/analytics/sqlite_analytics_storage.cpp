/*
 * Keeps the events in one SQLite table through a single connection, which one mutex guards for
 * writing and reading alike. A batch is one transaction, and the unique digest drops repeats.
 */
#include "server/analytics/sqlite_analytics_storage.h"

#include <sqlite3.h>

#include <memory>
#include <string>

#include "server/storage/server_storage.h"
#include "server/storage/sqlite_statement.h"

namespace isle::server {

using sqlite::Statement;

SqliteAnalyticsStorage::SqliteAnalyticsStorage(const std::filesystem::path& file) {
  _db = sqlite::Open(file);
  // Opening an existing file keeps its rows, but also its columns: IF NOT EXISTS does not alter a
  // table made earlier. AUTOINCREMENT never hands out an id twice, so an afterId a reader
  // remembers stays valid.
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

SqliteAnalyticsStorage::~SqliteAnalyticsStorage() {
  // Cached statements go first, as sqlite3_close refuses to close a connection that still has
  // unfinalized ones.
  _statements.Clear();
  sqlite3_close(_db);
}

void SqliteAnalyticsStorage::Execute(const char* sql) {
  sqlite::Execute(_db, sql);
}

int SqliteAnalyticsStorage::AddEvents(const std::vector<CollectedAnalyticsEvent>& events) {
  std::lock_guard guard(_lock);
  // Takes the write lock at once rather than at the first insert. It stands before the try because
  // a failure here leaves no transaction to roll back.
  Execute("BEGIN IMMEDIATE");
  int added = 0;
  try {
    // Lives inside the try, so on an error it is destroyed before the ROLLBACK runs.
    Statement insert(_db, _statements,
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
      // 1 for a new row, 0 when the digest was already there; read before another statement on
      // this connection can change it.
      added += sqlite3_changes(_db);
      insert.Reset();
    }
    Execute("COMMIT");
  } catch (...) {
    // Called directly with its result ignored, so a failing rollback cannot replace the error
    // being rethrown.
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  return added;
}

// To page, pass the last Id received: with ids 8, 9 and 12 stored, (7, 2) gives 8 and 9, then (9,
// 2) gives 12.
std::vector<CollectedAnalyticsEvent> SqliteAnalyticsStorage::Events(std::int64_t afterId, int limit) {
  std::lock_guard guard(_lock);
  Statement select(_db, _statements,
                   "SELECT id, table_prefix, quenby_id, event_name, event_timestamp, received_at, digest, message "
                   "FROM analytics_events WHERE id > ? ORDER BY id LIMIT ?");
  // Parameters are numbered from 1, the result columns below from 0.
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
