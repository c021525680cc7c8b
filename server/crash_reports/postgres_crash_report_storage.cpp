/*
 * Keeps crash reports in a PostgreSQL table reached through a pool of connections. The constructor
 * migrates the table before any other method can use it; after that each AddReport or Reports call
 * runs one statement on a connection lent by the pool. The database hands out the ids.
 */
#include "server/crash_reports/postgres_crash_report_storage.h"

#include <pqxx/pqxx>

#include "server/storage/postgres_pool.h"
#include "server/storage/postgres_store_schema.h"

namespace isle::server {
namespace {

// One step, in line with kSchemaVersion 1 in the header; the two change together.
const std::vector<const char*> kSteps = {
    R"(CREATE TABLE crash_reports(
         id BIGSERIAL PRIMARY KEY,
         kind TEXT NOT NULL,
         received_at BIGINT NOT NULL,
         fields TEXT NOT NULL);)",
};

}  // namespace

PostgresCrashReportStorage::PostgresCrashReportStorage(const std::string& connectionString,
                                                       std::size_t maxConnections)
    : _pool(std::make_unique<PostgresPool>(connectionString, maxConnections)) {
  MigratePostgresStore(*_pool, "crash_reports", kSteps);
}

// Defaulted here because the header only declares PostgresPool, and unique_ptr needs the full type
// to delete it.
PostgresCrashReportStorage::~PostgresCrashReportStorage() = default;

int PostgresCrashReportStorage::SchemaVersion() { return PostgresStoreVersion(*_pool, "crash_reports"); }

std::int64_t PostgresCrashReportStorage::AddReport(const CrashReportRecord& report) {
  return _pool->Run([&](pqxx::connection& connection) {
    // A single statement commits by itself, so no transaction is opened around it.
    pqxx::nontransaction work(connection);
    // RETURNING gives this row's own id, even while other processes insert.
    return work
        .exec_params("INSERT INTO crash_reports(kind, received_at, fields) VALUES ($1, $2, $3) RETURNING id",
                     report.Kind, report.ReceivedAt, report.Fields)[0][0]
        .as<std::int64_t>();
  });
}

std::vector<CrashReportRecord> PostgresCrashReportStorage::Reports(std::int64_t afterId, int limit) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    std::vector<CrashReportRecord> reports;
    for (const pqxx::row& row : work.exec_params(
             "SELECT id, kind, received_at, fields FROM crash_reports WHERE id > $1 ORDER BY id LIMIT $2", afterId,
             limit)) {
      // The column order follows the members of CrashReportRecord; change both together.
      reports.push_back({row[0].as<std::int64_t>(), row[1].as<std::string>(), row[2].as<std::int64_t>(),
                         row[3].as<std::string>()});
    }
    return reports;
  });
}

}  // namespace isle::server
