// What the server's SQLite stores share: opening a database file, running a fixed statement, and a
// prepared statement whose values are bound by position, so nothing a client sends becomes SQL.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace isle::server::sqlite {

[[noreturn]] void Fail(sqlite3* db, const char* what);

// Opens (or creates) the file in WAL mode with a busy timeout, readable by its owner only; throws
// StorageError.
sqlite3* Open(const std::filesystem::path& file);

// The databases hold password hashes, sessions and saves: a missing file is made empty (which SQLite
// reads as an empty database) with the owner's rights alone, which SQLite gives its -wal and -shm
// files too; an existing one, and those files, lose any rights of others.
void KeepOwnerOnly(const std::filesystem::path& file);

// Runs a statement that takes no values; throws StorageError.
void Execute(sqlite3* db, const char* sql);

// The statements one connection has prepared, kept until it closes: parsing a statement costs more
// than running most of them. Used by one call at a time, as its connection is; cleared before the
// connection closes, which SQLite refuses while any statement is left.
class StatementCache {
 public:
  StatementCache() = default;
  ~StatementCache() { Clear(); }
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  void Clear();

 private:
  friend struct Statement;
  struct Kept {
    sqlite3_stmt* statement = nullptr;
    bool lent = false;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view sql) const { return std::hash<std::string_view>()(sql); }
  };
  // Null when the statement is lent already, to a call that runs it inside another use of itself.
  Kept* Take(sqlite3* db, const char* sql);

  std::unordered_map<std::string, Kept, Hash, std::equal_to<>> _kept;
};

struct Statement {
  // Prepared for this one use.
  Statement(sqlite3* db_, const char* sql) : db(db_) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(db, "prepare");
  }
  // Kept in `cache`, which holds statements of `db_` alone; given back reset and unbound, so it holds
  // no snapshot and no value of this call, even when the call throws.
  Statement(sqlite3* db_, StatementCache& cache, const char* sql) : db(db_), _kept(cache.Take(db_, sql)) {
    if (_kept != nullptr) {
      statement = _kept->statement;
    } else if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
      Fail(db, "prepare");
    }
  }
  ~Statement() {
    if (_kept == nullptr) {
      sqlite3_finalize(statement);
      return;
    }
    Reset();
    _kept->lent = false;
  }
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
  // A text or blob column's bytes as they are stored.
  std::string ColumnText(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return data != nullptr ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
  }

  sqlite3* db;
  sqlite3_stmt* statement = nullptr;

 private:
  StatementCache::Kept* _kept = nullptr;
};

}  // namespace isle::server::sqlite
