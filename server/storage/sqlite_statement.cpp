#include "server/storage/sqlite_statement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "server/storage/server_storage.h"

namespace isle::server::sqlite {

namespace {

// SQLite counts the memory it holds under one lock for the whole process, taken on every allocation
// of every connection; nothing here reads the count. It can be turned off only before SQLite starts,
// so it is at the program's start, before any thread could open a database.
[[maybe_unused]] const bool kMemoryCountOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

}  // namespace

void StatementCache::Clear() {
  for (auto& [sql, kept] : _kept) sqlite3_finalize(kept.statement);
  _kept.clear();
}

StatementCache::Kept* StatementCache::Take(sqlite3* db, const char* sql) {
  auto found = _kept.find(std::string_view(sql));
  if (found == _kept.end()) {
    Kept kept;
    if (sqlite3_prepare_v2(db, sql, -1, &kept.statement, nullptr) != SQLITE_OK) {
      sqlite3_finalize(kept.statement);
      Fail(db, "prepare");
    }
    found = _kept.emplace(sql, kept).first;
  }
  if (found->second.lent) return nullptr;
  found->second.lent = true;
  return &found->second;
}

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
