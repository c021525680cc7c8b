/*
 * Keeps consent rows in a SQLite file through one connection that lives as long as the object. The
 * constructor opens the file and makes the table; AddRecord and Records use the same connection
 * and statement cache, so each holds the lock for its whole length.
 */
#include "server/consent/sqlite_consent_storage.h"

#include <sqlite3.h>

#include <string>

#include "server/storage/server_storage.h"
#include "server/storage/sqlite_statement.h"

namespace isle::server {

using sqlite::Statement;

SqliteConsentStorage::SqliteConsentStorage(const std::filesystem::path& file) {
  _db = sqlite::Open(file);
  // IF NOT EXISTS lets a later run open the same file and keep its rows. AUTOINCREMENT never gives
  // a deleted row's id to a new one, so a reader's last id stays a sound place to continue from.
  sqlite::Execute(_db, R"(CREATE TABLE IF NOT EXISTS consent_records(
                            id INTEGER PRIMARY KEY AUTOINCREMENT,
                            received_at INTEGER NOT NULL,
                            game_shortcode TEXT NOT NULL,
                            sdk_version TEXT NOT NULL,
                            install_id TEXT,
                            consent_given INTEGER NOT NULL,
                            time_answered INTEGER NOT NULL,
                            ids TEXT NOT NULL))");
}

SqliteConsentStorage::~SqliteConsentStorage() {
  // sqlite3_close refuses while prepared statements are still open, so the cached ones are cleared
  // first. No lock is taken: calls from other threads must have ended by now.
  _statements.Clear();
  sqlite3_close(_db);
}

std::int64_t SqliteConsentStorage::AddRecord(const ConsentRecordRow& record) {
  std::lock_guard guard(_lock);
  Statement insert(_db, _statements,
                   "INSERT INTO consent_records(received_at, game_shortcode, sdk_version, install_id, "
                   "consent_given, time_answered, ids) VALUES(?, ?, ?, ?, ?, ?, ?)");
  // Bound parameters count from 1, while the columns read in Records count from 0.
  insert.Int(1, record.ReceivedAt);
  insert.Text(2, record.GameShortcode);
  insert.Text(3, record.SdkVersion);
  if (record.InstallId) insert.Text(4, *record.InstallId);  // unbound stays NULL
  insert.Int(5, record.ConsentGiven ? 1 : 0);
  insert.Int(6, record.TimeAnswered);
  insert.Text(7, record.Ids);
  insert.Step();
  // This value belongs to the connection, not to the statement. The lock is still held, so another
  // thread's insert cannot replace it before it is read.
  return sqlite3_last_insert_rowid(_db);
}

std::vector<ConsentRecordRow> SqliteConsentStorage::Records(std::int64_t afterId, int limit) {
  std::lock_guard guard(_lock);
  Statement select(_db, _statements,
                   "SELECT id, received_at, game_shortcode, sdk_version, install_id, consent_given, "
                   "time_answered, ids FROM consent_records WHERE id > ? ORDER BY id LIMIT ?");
  select.Int(1, afterId);
  // SQLite takes a negative LIMIT as no limit at all, so the caller's value should be zero or
  // more.
  select.Int(2, limit);
  std::vector<ConsentRecordRow> records;
  while (select.Step()) {
    ConsentRecordRow row;
    row.Id = sqlite3_column_int64(select.statement, 0);
    row.ReceivedAt = sqlite3_column_int64(select.statement, 1);
    row.GameShortcode = select.ColumnText(2);
    row.SdkVersion = select.ColumnText(3);
    // The column's type is asked before its text is read, so a NULL stays an unset InstallId,
    // distinct from an empty one.
    if (sqlite3_column_type(select.statement, 4) != SQLITE_NULL) row.InstallId = select.ColumnText(4);
    // SQLite has no boolean type; AddRecord writes 1 or 0, and any value but 0 reads as true.
    row.ConsentGiven = sqlite3_column_int64(select.statement, 5) != 0;
    row.TimeAnswered = sqlite3_column_int64(select.statement, 6);
    row.Ids = select.ColumnText(7);
    records.push_back(std::move(row));
  }
  return records;
}

}  // namespace isle::server
