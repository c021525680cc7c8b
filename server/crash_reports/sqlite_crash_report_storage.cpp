/*
 * Keeps crash reports in one SQLite table over a single connection. The constructor opens the file
 * and makes the table; AddReport and Reports then take the same lock, since they share the
 * connection and its cache of prepared statements.
 */
#include "server/crash_reports/sqlite_crash_report_storage.h"

#include <sqlite3.h>

#include <string>

#include "server/storage/server_storage.h"
#include "server/storage/sqlite_statement.h"

namespace isle::server {

using sqlite::Statement;

SqliteCrashReportStorage::SqliteCrashReportStorage(const std::filesystem::path& file) {
  _db = sqlite::Open(file);
  // A file from an earlier run keeps its table and rows. AUTOINCREMENT never gives an id twice.
  Execute(R"(CREATE TABLE IF NOT EXISTS crash_reports(
               id INTEGER PRIMARY KEY AUTOINCREMENT,
               kind TEXT NOT NULL,
               received_at INTEGER NOT NULL,
               fields TEXT NOT NULL))");
}

SqliteCrashReportStorage::~SqliteCrashReportStorage() {
  // Cached statements go first: sqlite3_close refuses to close a connection that still has
  // unfinished ones.
  _statements.Clear();
  sqlite3_close(_db);
}

void SqliteCrashReportStorage::Execute(const char* sql) {
  sqlite::Execute(_db, sql);
}

std::int64_t SqliteCrashReportStorage::AddReport(const CrashReportRecord& report) {
  std::lock_guard guard(_lock);
  Statement insert(_db, _statements, "INSERT INTO crash_reports(kind, received_at, fields) VALUES(?, ?, ?)");
  insert.Text(1, report.Kind);
  insert.Int(2, report.ReceivedAt);
  insert.Text(3, report.Fields);
  insert.Step();
  // Read under the lock, because the value belongs to the connection and another thread's insert
  // would replace it.
  return sqlite3_last_insert_rowid(_db);
}

std::vector<CrashReportRecord> SqliteCrashReportStorage::Reports(std::int64_t afterId, int limit) {
  std::lock_guard guard(_lock);
  Statement select(_db, _statements,
                   "SELECT id, kind, received_at, fields FROM crash_reports WHERE id > ? ORDER BY id LIMIT ?");
  select.Int(1, afterId);
  select.Int(2, limit);
  std::vector<CrashReportRecord> reports;
  while (select.Step()) {
    // Result columns count from 0, while bound parameters count from 1.
    reports.push_back({sqlite3_column_int64(select.statement, 0), select.ColumnText(1),
                       sqlite3_column_int64(select.statement, 2), select.ColumnText(3)});
  }
  return reports;
}

}  // namespace isle::server
