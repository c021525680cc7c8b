/*
 * Keeps the events in one PostgreSQL table, each call running on a connection lent by the pool.
 * The constructor migrates the table before anything can be written or read. A batch is one
 * transaction in which the unique digest drops repeats, and reads page forward by id.
 */
#include "server/analytics/postgres_analytics_storage.h"

#include <sodium.h>

#include <pqxx/pqxx>

#include "server/storage/postgres_pool.h"
#include "server/storage/postgres_store_schema.h"

namespace isle::server {
namespace {

// A single step, in line with kSchemaVersion 1. BIGSERIAL draws an id even for an insert that ON
// CONFLICT then drops, so ids rise but may have gaps: a reader goes on from the last Id it saw and
// cannot count rows by them.
const std::vector<const char*> kSteps = {
    R"(CREATE TABLE analytics_events(
         id BIGSERIAL PRIMARY KEY,
         table_prefix TEXT NOT NULL,
         quenby_id TEXT NOT NULL,
         event_name TEXT NOT NULL,
         event_timestamp BIGINT NOT NULL,
         received_at BIGINT NOT NULL,
         digest BYTEA NOT NULL UNIQUE,
         message BYTEA NOT NULL);)",
};

// Bytes travel as hexadecimal text into decode() and out of encode(), so no statement binds binary.
std::string Hex(const std::string& bytes) {
  // One char more than the digits, because sodium_bin2hex also writes a terminating zero, which
  // pop_back then removes. Two bytes 01 ab need a buffer of 5 and leave the 4 characters "01ab".
  std::string hex(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  hex.pop_back();
  return hex;
}

std::string Bytes(const std::string& hex) {
  std::string bytes(hex.size() / 2, '\0');
  std::size_t length = 0;
  // With neither characters to ignore nor an end pointer given, a stray character or an odd digit
  // makes the call fail instead of ending the result early.
  if (sodium_hex2bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), hex.data(), hex.size(), nullptr,
                     &length, nullptr) != 0) {
    throw StorageError("PostgreSQL returned bytes that are not hexadecimal");
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace

PostgresAnalyticsStorage::PostgresAnalyticsStorage(const std::string& connectionString, std::size_t maxConnections)
    : _pool(std::make_unique<PostgresPool>(connectionString, maxConnections)) {
  // Only a negative result is a failure; sodium_init returns 1 when the library was already
  // started elsewhere in the process.
  if (sodium_init() < 0) throw StorageError("libsodium could not start");
  MigratePostgresStore(*_pool, "analytics", kSteps);
}

// Defined here, where PostgresPool is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
PostgresAnalyticsStorage::~PostgresAnalyticsStorage() = default;

int PostgresAnalyticsStorage::SchemaVersion() { return PostgresStoreVersion(*_pool, "analytics"); }

// A dropped repeat affects 0 rows and a new event 1, so a batch of five with two already stored
// returns 3.
int PostgresAnalyticsStorage::AddEvents(const std::vector<CollectedAnalyticsEvent>& events) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::work work(connection);
    int added = 0;
    for (const CollectedAnalyticsEvent& event : events) {
      // The unique digest decides between two processes taking the same event at once.
      added += static_cast<int>(
          work.exec_params("INSERT INTO analytics_events(table_prefix, quenby_id, event_name, event_timestamp, "
                           "received_at, digest, message) VALUES ($1, $2, $3, $4, $5, decode($6, 'hex'), "
                           "decode($7, 'hex')) ON CONFLICT(digest) DO NOTHING",
                           event.TablePrefix, event.QuenbyId, event.EventName, event.EventTimestamp, event.ReceivedAt,
                           Hex(event.Digest), Hex(event.Message))
              .affected_rows());
    }
    // If an insert throws before this, work is destroyed uncommitted and the whole batch is rolled
    // back.
    work.commit();
    return added;
  });
}

std::vector<CollectedAnalyticsEvent> PostgresAnalyticsStorage::Events(std::int64_t afterId, int limit) {
  return _pool->Run([&](pqxx::connection& connection) {
    // One SELECT already sees a consistent snapshot, so no transaction is opened around it.
    pqxx::nontransaction work(connection);
    std::vector<CollectedAnalyticsEvent> events;
    for (const pqxx::row& row : work.exec_params(
             "SELECT id, table_prefix, quenby_id, event_name, event_timestamp, received_at, encode(digest, 'hex'), "
             "encode(message, 'hex') FROM analytics_events WHERE id > $1 ORDER BY id LIMIT $2",
             afterId, limit)) {
      CollectedAnalyticsEvent event;
      // Fields are read by position, so these indexes must follow the SELECT list. as<> throws on
      // a null, which the NOT NULL columns rule out.
      event.Id = row[0].as<std::int64_t>();
      event.TablePrefix = row[1].as<std::string>();
      event.QuenbyId = row[2].as<std::string>();
      event.EventName = row[3].as<std::string>();
      event.EventTimestamp = row[4].as<std::int64_t>();
      event.ReceivedAt = row[5].as<std::int64_t>();
      event.Digest = Bytes(row[6].as<std::string>());
      event.Message = Bytes(row[7].as<std::string>());
      events.push_back(std::move(event));
    }
    return events;
  });
}

}  // namespace isle::server
