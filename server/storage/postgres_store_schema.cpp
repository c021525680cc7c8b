/*
 * Runs the schema steps of one store that the database has not had yet, going by a version row
 * kept per store in a shared table. Lock, steps and version row belong to one transaction, so
 * tables and version move together or not at all. Asking for a version also creates that table
 * first, so it answers 0 on a database where no store was migrated.
 */
#include "server/storage/postgres_store_schema.h"

#include <pqxx/pqxx>

#include "server/storage/postgres_pool.h"

namespace isle::server {
namespace {

// Held while migrating, so processes starting together migrate one after the other.
constexpr std::int64_t kStoreMigrationLock = 0x15E70A9;

constexpr const char* kVersions =
    "CREATE TABLE IF NOT EXISTS store_schema_versions(store TEXT PRIMARY KEY, version INTEGER NOT NULL)";

int ReadVersion(pqxx::transaction_base& work, const std::string& store) {
  const pqxx::result read = work.exec_params("SELECT version FROM store_schema_versions WHERE store = $1", store);
  return read.empty() ? 0 : read[0][0].as<int>();
}

}  // namespace

void MigratePostgresStore(PostgresPool& pool, const std::string& store, const std::vector<const char*>& steps) {
  pool.Run([&](pqxx::connection& connection) {
    pqxx::work work(connection);
    // Taken before the version is read, so a process that waited here reads what the one before it
    // committed. The lock ends with the transaction, on commit or rollback.
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kStoreMigrationLock);
    work.exec(kVersions);
    const int version = ReadVersion(work, store);
    const int latest = static_cast<int>(steps.size());
    if (version > latest) {
      // Leaving without a commit rolls back, so the newer tables stay as they were.
      throw StorageError("The " + store + " tables were written by a newer server (schema " + std::to_string(version) +
                         ")");
    }
    // The version doubles as the index of the next step: at version 1 of 3, steps[1] and steps[2]
    // run and 3 is recorded. New steps therefore go at the end.
    for (int step = version; step < latest; ++step) work.exec(steps[static_cast<std::size_t>(step)]);
    if (version != latest) {
      work.exec_params(
          "INSERT INTO store_schema_versions(store, version) VALUES ($1, $2) "
          "ON CONFLICT(store) DO UPDATE SET version = excluded.version",
          store, latest);
    }
    work.commit();
  });
}

int PostgresStoreVersion(PostgresPool& pool, const std::string& store) {
  return pool.Run([&](pqxx::connection& connection) {
    pqxx::work work(connection);
    work.exec(kVersions);
    const int version = ReadVersion(work, store);
    work.commit();
    return version;
  });
}

}  // namespace isle::server
