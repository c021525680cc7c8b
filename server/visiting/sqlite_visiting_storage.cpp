/*
 * Stores visiting data, likes and visits through one SQLite connection, which the constructor
 * opens and the destructor closes. Each public call takes the same mutex for its whole length,
 * because the connection and the cache of prepared statements are shared by all callers. Likes and
 * visits go through one helper that inserts a pair and then counts the owner's rows, so a repeated
 * like changes nothing.
 */
#include "server/visiting/sqlite_visiting_storage.h"

#include <sqlite3.h>

#include <initializer_list>

#include "server/storage/server_storage.h"
#include "server/storage/sqlite_statement.h"

namespace isle::server {

using sqlite::Statement;

// Creating the tables with IF NOT EXISTS lets the same file be opened again with its data kept.
SqliteVisitingStorage::SqliteVisitingStorage(const std::filesystem::path& file) {
  _db = sqlite::Open(file);
  try {
    sqlite::Execute(_db, R"(CREATE TABLE IF NOT EXISTS visiting_data(
                 owner_id TEXT PRIMARY KEY, game_version TEXT NOT NULL, data_version INTEGER NOT NULL,
                 save_guid TEXT NOT NULL, payload TEXT NOT NULL, pushed_at INTEGER NOT NULL);
               CREATE TABLE IF NOT EXISTS visiting_likes(
                 owner_id TEXT NOT NULL, visitor_id TEXT NOT NULL, PRIMARY KEY(owner_id, visitor_id));
               CREATE TABLE IF NOT EXISTS visiting_visits(
                 owner_id TEXT NOT NULL, visitor_id TEXT NOT NULL, PRIMARY KEY(owner_id, visitor_id));)");
  } catch (...) {
    // A constructor that throws does not get its destructor run, so the connection has to be
    // closed here before the exception goes on.
    sqlite3_close(_db);
    throw;
  }
}

SqliteVisitingStorage::~SqliteVisitingStorage() {
  // The cached statements must go first: sqlite3_close refuses to close a connection that still
  // has prepared statements.
  _statements.Clear();
  sqlite3_close(_db);
}

// A first push inserts the row; later ones overwrite every column but the owner, so an owner has
// at most one row.
void SqliteVisitingStorage::PutVisitingData(const VisitingDataRecord& data) {
  std::lock_guard guard(_lock);
  Statement upsert(_db, _statements,
                   "INSERT INTO visiting_data(owner_id, game_version, data_version, save_guid, payload, pushed_at) "
                   "VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(owner_id) DO UPDATE SET game_version = excluded.game_version, "
                   "data_version = excluded.data_version, save_guid = excluded.save_guid, "
                   "payload = excluded.payload, pushed_at = excluded.pushed_at");
  // Parameters are numbered from 1, while the result columns read in FindVisitingData are numbered
  // from 0.
  upsert.Text(1, data.OwnerId);
  upsert.Text(2, data.GameVersion);
  upsert.Int(3, data.DataVersion);
  upsert.Text(4, data.SaveGuid);
  upsert.Text(5, data.PayloadBase64);
  upsert.Int(6, data.PushedAtMillis);
  // The statement does its work when stepped. It returns no rows, so the loop body is empty.
  while (upsert.Step()) {
  }
}

std::optional<VisitingDataRecord> SqliteVisitingStorage::FindVisitingData(const std::string& ownerId) {
  std::lock_guard guard(_lock);
  Statement find(_db, _statements,
                 "SELECT owner_id, game_version, data_version, save_guid, payload, pushed_at FROM visiting_data "
                 "WHERE owner_id = ?");
  find.Text(1, ownerId);
  if (!find.Step()) return std::nullopt;
  VisitingDataRecord data;
  data.OwnerId = find.ColumnText(0);
  data.GameVersion = find.ColumnText(1);
  // SQLite hands integers back as 64 bits. The value was written from a 32-bit field, so the cast
  // loses nothing.
  data.DataVersion = static_cast<std::int32_t>(sqlite3_column_int64(find.statement, 2));
  data.SaveGuid = find.ColumnText(3);
  data.PayloadBase64 = find.ColumnText(4);
  data.PushedAtMillis = sqlite3_column_int64(find.statement, 5);
  return data;
}

// insertSql takes the owner and then the visitor, countSql the owner alone. Both run under one
// lock, so no other call on this object can add a row between the insert and the count.
std::int64_t SqliteVisitingStorage::AddOnce(const char* insertSql, const char* countSql, const std::string& ownerId,
                                            const std::string& visitorId) {
  std::lock_guard guard(_lock);
  Statement insert(_db, _statements, insertSql);
  insert.Text(1, ownerId);
  insert.Text(2, visitorId);
  while (insert.Step()) {
  }
  Statement count(_db, _statements, countSql);
  count.Text(1, ownerId);
  // The count includes the pair just added. For a pair that was already there, it is the same
  // number as before.
  return count.Step() ? sqlite3_column_int64(count.statement, 0) : 0;
}

// OR IGNORE lets the primary key drop a repeated pair without an error, so liking twice still
// returns the current total.
std::int64_t SqliteVisitingStorage::AddLike(const std::string& ownerId, const std::string& visitorId) {
  return AddOnce("INSERT OR IGNORE INTO visiting_likes(owner_id, visitor_id) VALUES(?, ?)",
                 "SELECT COUNT(*) FROM visiting_likes WHERE owner_id = ?", ownerId, visitorId);
}

std::int64_t SqliteVisitingStorage::AddUniqueVisit(const std::string& ownerId, const std::string& visitorId) {
  return AddOnce("INSERT OR IGNORE INTO visiting_visits(owner_id, visitor_id) VALUES(?, ?)",
                 "SELECT COUNT(*) FROM visiting_visits WHERE owner_id = ?", ownerId, visitorId);
}

// Clears the owner's rows from the three tables under one lock. Likes and visits this account gave
// to others are kept, as the deletes match owner_id only.
void SqliteVisitingStorage::RemoveAccount(const std::string& ownerId) {
  std::lock_guard guard(_lock);
  for (const char* sql : {"DELETE FROM visiting_data WHERE owner_id = ?", "DELETE FROM visiting_likes WHERE owner_id = ?",
                          "DELETE FROM visiting_visits WHERE owner_id = ?"}) {
    Statement remove(_db, _statements, sql);
    remove.Text(1, ownerId);
    while (remove.Step()) {
    }
  }
}

}  // namespace isle::server
