/*
 * Keeps consent rows in a PostgreSQL table reached through a connection pool. The constructor
 * brings the table up to date before any other call can use it; AddRecord and Records then each
 * borrow a connection through the pool's Run and send a single statement. The database hands out
 * the ids, which give both the reading order and the position to continue from.
 */
#include "server/consent/postgres_consent_storage.h"

#include <pqxx/pqxx>

#include "server/storage/postgres_pool.h"
#include "server/storage/postgres_store_schema.h"

namespace isle::server {
namespace {

// The CREATE TABLE has no IF NOT EXISTS, so running it again on a database that has the table
// would fail. The single step agrees with kSchemaVersion, which is 1.
const std::vector<const char*> kSteps = {
    R"(CREATE TABLE consent_records(
         id BIGSERIAL PRIMARY KEY,
         received_at BIGINT NOT NULL,
         game_shortcode TEXT NOT NULL,
         sdk_version TEXT NOT NULL,
         install_id TEXT,
         consent_given BOOLEAN NOT NULL,
         time_answered BIGINT NOT NULL,
         ids TEXT NOT NULL);)",
};

}  // namespace

PostgresConsentStorage::PostgresConsentStorage(const std::string& connectionString, std::size_t maxConnections)
    : _pool(std::make_unique<PostgresPool>(connectionString, maxConnections)) {
  // The name "consent" is also what SchemaVersion asks for; the two must stay the same.
  MigratePostgresStore(*_pool, "consent", kSteps);
}

// Defined here because the header only declares PostgresPool, and unique_ptr needs the complete
// type to delete it.
PostgresConsentStorage::~PostgresConsentStorage() = default;

int PostgresConsentStorage::SchemaVersion() { return PostgresStoreVersion(*_pool, "consent"); }

std::int64_t PostgresConsentStorage::AddRecord(const ConsentRecordRow& record) {
  return _pool->Run([&](pqxx::connection& connection) {
    // No transaction is opened: the one INSERT commits by itself, so the row is stored once the
    // call returns.
    pqxx::nontransaction work(connection);
    // A missing install id is stored as NULL, as on the embedded engine.
    const char* installId = record.InstallId ? record.InstallId->c_str() : nullptr;
    // RETURNING gives the new id in the same statement, as the only field of the only row, so no
    // second query is needed.
    return work
        .exec_params("INSERT INTO consent_records(received_at, game_shortcode, sdk_version, install_id, "
                     "consent_given, time_answered, ids) VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING id",
                     record.ReceivedAt, record.GameShortcode, record.SdkVersion, installId, record.ConsentGiven,
                     record.TimeAnswered, record.Ids)[0][0]
        .as<std::int64_t>();
  });
}

// Passing the last id seen reads the next page: with ids 1 to 25 and a limit of 10, calls after 0,
// 10 and 20 give 10, 10 and 5 rows.
std::vector<ConsentRecordRow> PostgresConsentStorage::Records(std::int64_t afterId, int limit) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    std::vector<ConsentRecordRow> records;
    for (const pqxx::row& row : work.exec_params(
             "SELECT id, received_at, game_shortcode, sdk_version, install_id, consent_given, time_answered, ids "
             "FROM consent_records WHERE id > $1 ORDER BY id LIMIT $2",
             afterId, limit)) {
      ConsentRecordRow record;
      // Fields are read by position, so the order here must follow the SELECT list.
      record.Id = row[0].as<std::int64_t>();
      record.ReceivedAt = row[1].as<std::int64_t>();
      record.GameShortcode = row[2].as<std::string>();
      record.SdkVersion = row[3].as<std::string>();
      // Converting NULL to a string throws in libpqxx, so the field is tested first and InstallId
      // otherwise stays unset.
      if (!row[4].is_null()) record.InstallId = row[4].as<std::string>();
      record.ConsentGiven = row[5].as<bool>();
      record.TimeAnswered = row[6].as<std::int64_t>();
      record.Ids = row[7].as<std::string>();
      records.push_back(std::move(record));
    }
    return records;
  });
}

}  // namespace isle::server
