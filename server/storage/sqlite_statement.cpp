#include "server/storage/sqlite_statement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "server/storage/server_storage.h"

namespace isle::server::sqlite {

void Fail(sqlite3* db, const char* what) {
  throw StorageError(std::string("SQLite could not ") + what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "no db"));
}

void KeepOwnerOnly(const std::filesystem::path& file) {
  if (file.empty() || file == ":memory:") return;
  // Never open() a file SQLite may hold already: closing it would drop this process's locks on it.
  const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (made >= 0) {
    ::close(made);
    return;
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string path = file.string() + suffix;
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
      ::chmod(path.c_str(), status.st_mode & S_IRWXU);
    }
  }
}

sqlite3* Open(const std::filesystem::path& file) {
  KeepOwnerOnly(file);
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
