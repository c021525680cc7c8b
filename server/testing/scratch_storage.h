// A fresh, empty account and cloud-save store for one test or benchmark, on either engine: SQLite
// in a file of the given folder, or PostgreSQL in a schema of its own (dropped at the end) of the
// database that ISLE_TEST_POSTGRES names, so that runs side by side never meet.
#pragma once

#include <sodium.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <pqxx/pqxx>
#include <string>

#include "server/server_settings.h"
#include "server/storage/postgres_storage.h"
#include "server/storage/sqlite_storage.h"

namespace isle::server::testing {

enum class StorageEngine { Sqlite, Postgres };

inline const char* EngineName(StorageEngine engine) { return engine == StorageEngine::Sqlite ? "Sqlite" : "Postgres"; }

class ScratchStorage {
 public:
  ScratchStorage(StorageEngine engine, const std::filesystem::path& folder) : _engine(engine), _folder(folder) {
    if (engine == StorageEngine::Sqlite) {
      _file = folder / "isletown.sqlite3";
      return;
    }
    const char* server = std::getenv("ISLE_TEST_POSTGRES");
    if (server == nullptr || *server == '\0') {
      _unavailable = "no PostgreSQL reachable: set ISLE_TEST_POSTGRES to a libpq connection string";
      return;
    }
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    unsigned char bytes[8];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    _schema = std::string("isle_test_") + hex;
    try {
      _admin = std::make_unique<pqxx::connection>(server);
      pqxx::nontransaction(*_admin).exec("CREATE SCHEMA " + _schema);
    } catch (const std::exception& error) {
      _admin.reset();
      _unavailable = std::string("no PostgreSQL reachable: set ISLE_TEST_POSTGRES (") + error.what() + ")";
      return;
    }
    // Every connection of the storage starts in the schema, through libpq's own options.
    _connection = server;
    const bool address = _connection.rfind("postgres://", 0) == 0 || _connection.rfind("postgresql://", 0) == 0;
    if (address) {
      _connection += (_connection.find('?') == std::string::npos ? "?" : "&");
      _connection += "options=-csearch_path%3D" + _schema;
    } else {
      _connection += " options='-csearch_path=" + _schema + "'";
    }
  }
  ~ScratchStorage() {
    if (!_admin) return;
    try {
      pqxx::nontransaction(*_admin).exec("DROP SCHEMA " + _schema + " CASCADE");
    } catch (const std::exception&) {
      // A test database left behind is no reason to fail the run.
    }
  }
  ScratchStorage(const ScratchStorage&) = delete;
  ScratchStorage& operator=(const ScratchStorage&) = delete;

  // Why the engine cannot be had here; empty when it can.
  const std::string& Unavailable() const { return _unavailable; }
  StorageEngine Engine() const { return _engine; }
  // The libpq connection into the scratch schema, for the server's settings; empty on SQLite.
  const std::string& PostgresConnection() const { return _connection; }
  // Settings that put every store of a server on the scratch place.
  ServerSettings Settings() const {
    ServerSettings settings;
    settings.DataFolder = _folder;
    settings.PostgresConnection = _connection;
    return settings;
  }

  // A storage on the scratch place; opened again, it finds what the last one left. SQLite's
  // connections are its readers; it writes on one more.
  std::shared_ptr<IServerStorage> Open(std::size_t maxConnections = 8) const {
    if (_engine == StorageEngine::Sqlite) return std::make_shared<SqliteStorage>(_file, maxConnections);
    return std::make_shared<PostgresStorage>(_connection, maxConnections);
  }
  int LatestSchemaVersion() const {
    return _engine == StorageEngine::Sqlite ? SqliteStorage::kSchemaVersion : PostgresStorage::kSchemaVersion;
  }

  // Raw statements past the storage, for what a test must do or see behind its back. Returns the
  // first column of the first row, or "" when there is none.
  std::string Sql(const std::string& statement) const {
    if (_engine == StorageEngine::Postgres) {
      pqxx::connection connection(_connection);
      pqxx::nontransaction work(connection);
      const pqxx::result result = work.exec(statement);
      return result.empty() || result[0][0].is_null() ? "" : result[0][0].as<std::string>();
    }
    sqlite3* db = nullptr;
    sqlite3_open(_file.c_str(), &db);
    std::string value;
    const char* rest = statement.c_str();
    while (rest != nullptr && *rest != '\0') {
      sqlite3_stmt* prepared = nullptr;
      if (sqlite3_prepare_v2(db, rest, -1, &prepared, &rest) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error("SQLite: " + message);
      }
      if (prepared == nullptr) break;
      if (sqlite3_step(prepared) == SQLITE_ROW && value.empty() && sqlite3_column_text(prepared, 0) != nullptr) {
        value = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
      }
      sqlite3_finalize(prepared);
    }
    sqlite3_close(db);
    return value;
  }

 private:
  StorageEngine _engine;
  std::filesystem::path _folder;
  std::filesystem::path _file;
  std::string _schema;
  std::string _connection;
  std::string _unavailable;
  std::unique_ptr<pqxx::connection> _admin;
};

}  // namespace isle::server::testing
