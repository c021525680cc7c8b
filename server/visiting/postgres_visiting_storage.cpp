/*
 * Stores visiting data, likes and visits in PostgreSQL, taking a connection from the pool for each
 * call. The constructor brings the tables up to date before a query can run. Pushed data is a
 * single row per owner that a later push overwrites, while likes and visits are one row per pair
 * of owner and visitor, so their totals are counted and not kept in a column. Single statements
 * run without a transaction; calls made of several statements use one and commit at the end.
 */
#include "server/visiting/postgres_visiting_storage.h"

#include <initializer_list>
#include <pqxx/pqxx>

#include "server/storage/postgres_pool.h"
#include "server/storage/postgres_store_schema.h"

namespace isle::server {
namespace {

// One entry per schema version, so the single step here belongs to kSchemaVersion 1. The tables
// are created without IF NOT EXISTS, so the step must not run twice on one database. The composite
// primary keys are what make a visitor count once per owner, and pushed_at is BIGINT because
// milliseconds such as 1700000000000 do not fit in 32 bits.
const std::vector<const char*> kSteps = {
    R"(CREATE TABLE visiting_data(
         owner_id TEXT PRIMARY KEY, game_version TEXT NOT NULL, data_version INTEGER NOT NULL,
         save_guid TEXT NOT NULL, payload TEXT NOT NULL, pushed_at BIGINT NOT NULL);
       CREATE TABLE visiting_likes(
         owner_id TEXT NOT NULL, visitor_id TEXT NOT NULL, PRIMARY KEY(owner_id, visitor_id));
       CREATE TABLE visiting_visits(
         owner_id TEXT NOT NULL, visitor_id TEXT NOT NULL, PRIMARY KEY(owner_id, visitor_id));)",
};

}  // namespace

PostgresVisitingStorage::PostgresVisitingStorage(const std::string& connectionString, std::size_t maxConnections)
    : _pool(std::make_unique<PostgresPool>(connectionString, maxConnections)) {
  MigratePostgresStore(*_pool, "visiting", kSteps);
}

// Defined here because the header only forward-declares PostgresPool, and unique_ptr needs the
// complete type to delete it.
PostgresVisitingStorage::~PostgresVisitingStorage() = default;

int PostgresVisitingStorage::SchemaVersion() { return PostgresStoreVersion(*_pool, "visiting"); }

// Inserts the owner's row or, if there is one, replaces its other columns in the same statement,
// so two pushes for one owner cannot collide on the key.
void PostgresVisitingStorage::PutVisitingData(const VisitingDataRecord& data) {
  _pool->Run([&](pqxx::connection& connection) {
    // One statement is atomic by itself, so no explicit transaction or commit is needed.
    pqxx::nontransaction work(connection);
    work.exec_params(
        "INSERT INTO visiting_data(owner_id, game_version, data_version, save_guid, payload, pushed_at) "
        "VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT(owner_id) DO UPDATE SET game_version = excluded.game_version, "
        "data_version = excluded.data_version, save_guid = excluded.save_guid, payload = excluded.payload, "
        "pushed_at = excluded.pushed_at",
        data.OwnerId, data.GameVersion, data.DataVersion, data.SaveGuid, data.PayloadBase64, data.PushedAtMillis);
  });
}

std::optional<VisitingDataRecord> PostgresVisitingStorage::FindVisitingData(const std::string& ownerId) {
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<VisitingDataRecord> {
    pqxx::nontransaction work(connection);
    const pqxx::result found = work.exec_params(
        "SELECT owner_id, game_version, data_version, save_guid, payload, pushed_at FROM visiting_data "
        "WHERE owner_id = $1",
        ownerId);
    // An owner who has not pushed gives nullopt, which the routes turn into a refusal.
    if (found.empty()) return std::nullopt;
    const pqxx::row row = found[0];
    VisitingDataRecord data;
    data.OwnerId = row[0].as<std::string>();
    data.GameVersion = row[1].as<std::string>();
    data.DataVersion = row[2].as<std::int32_t>();
    data.SaveGuid = row[3].as<std::string>();
    data.PayloadBase64 = row[4].as<std::string>();
    data.PushedAtMillis = row[5].as<std::int64_t>();
    return data;
  });
}

// Adds the pair if it is new and returns the owner's total either way. If Ben likes Ana twice, the
// second insert hits the primary key and does nothing, and the count stays 1.
std::int64_t PostgresVisitingStorage::AddOnce(const char* table, const std::string& ownerId,
                                              const std::string& visitorId) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::work work(connection);
    // The table names are the two fixed ones below, never outside text.
    work.exec_params(std::string("INSERT INTO ") + table + "(owner_id, visitor_id) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                     ownerId, visitorId);
    // Runs in the same transaction as the insert, so the new row is already counted. COUNT(*)
    // yields one row even for no matches, so [0][0] exists.
    const std::int64_t count =
        work.exec_params(std::string("SELECT COUNT(*) FROM ") + table + " WHERE owner_id = $1", ownerId)[0][0]
            .as<std::int64_t>();
    // Without this the transaction is rolled back when work is destroyed, and the added row is
    // lost.
    work.commit();
    return count;
  });
}

std::int64_t PostgresVisitingStorage::AddLike(const std::string& ownerId, const std::string& visitorId) {
  return AddOnce("visiting_likes", ownerId, visitorId);
}

std::int64_t PostgresVisitingStorage::AddUniqueVisit(const std::string& ownerId, const std::string& visitorId) {
  return AddOnce("visiting_visits", ownerId, visitorId);
}

// Deletes what is stored under this owner in one transaction, so a failure part way removes
// nothing. Rows where the account is the visitor stay, and other owners' totals do not drop.
void PostgresVisitingStorage::RemoveAccount(const std::string& ownerId) {
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::work work(connection);
    for (const char* sql : {"DELETE FROM visiting_data WHERE owner_id = $1", "DELETE FROM visiting_likes WHERE owner_id = $1",
                            "DELETE FROM visiting_visits WHERE owner_id = $1"}) {
      work.exec_params(sql, ownerId);
    }
    work.commit();
  });
}

}  // namespace isle::server
