#include "server/crash_reports/sqlite_crash_report_storage.h"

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

SqliteCrashReportStorage::SqliteCrashReportStorage(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    std::string message = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
    sqlite3_close(_db);
    _db = nullptr;
    throw StorageError("SQLite could not open " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(_db, 5000);
  Execute("PRAGMA journal_mode=WAL");
  Execute(R"(CREATE TABLE IF NOT EXISTS crash_reports(
               id INTEGER PRIMARY KEY AUTOINCREMENT,
               kind TEXT NOT NULL,
               received_at INTEGER NOT NULL,
               fields TEXT NOT NULL))");
}

SqliteCrashReportStorage::~SqliteCrashReportStorage() { sqlite3_close(_db); }

void SqliteCrashReportStorage::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw StorageError("SQLite could not run a statement: " + message);
  }
}

std::int64_t SqliteCrashReportStorage::AddReport(const CrashReportRecord& report) {
  std::lock_guard guard(_lock);
  Statement insert(_db, "INSERT INTO crash_reports(kind, received_at, fields) VALUES(?, ?, ?)");
  insert.Text(1, report.Kind);
  insert.Int(2, report.ReceivedAt);
  insert.Text(3, report.Fields);
  insert.Step();
  return sqlite3_last_insert_rowid(_db);
}

std::vector<CrashReportRecord> SqliteCrashReportStorage::Reports(std::int64_t afterId, int limit) {
  std::lock_guard guard(_lock);
  Statement select(_db, "SELECT id, kind, received_at, fields FROM crash_reports WHERE id > ? ORDER BY id LIMIT ?");
  select.Int(1, afterId);
  select.Int(2, limit);
  std::vector<CrashReportRecord> reports;
  while (select.Step()) {
    reports.push_back({sqlite3_column_int64(select.statement, 0), select.ColumnText(1),
                       sqlite3_column_int64(select.statement, 2), select.ColumnText(3)});
  }
  return reports;
}

}  // namespace isle::server
