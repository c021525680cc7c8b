#include "server/storage/sqlite_statement.h"

#include "server/storage/server_storage.h"

namespace isle::server::sqlite {

void Fail(sqlite3* db, const char* what) {
  throw StorageError(std::string("SQLite could not ") + what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "no db"));
}

sqlite3* Open(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    std::string message = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw StorageError("SQLite could not open " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(db, 5000);
  try {
    Execute(db, "PRAGMA journal_mode=WAL");
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  return db;
}

void Execute(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw StorageError("SQLite could not run a statement: " + message);
  }
}

}  // namespace isle::server::sqlite
