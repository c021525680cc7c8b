// The collector's events in the shared PostgreSQL database, for several server processes at once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "server/analytics/analytics_storage.h"

namespace isle::server {

class PostgresPool;

class PostgresAnalyticsStorage : public IAnalyticsStorage {
 public:
  static constexpr int kSchemaVersion = 1;

  // `connectionString` is libpq's and appears in no message. Migrates the table forward; throws
  // StorageError when the database cannot be reached or holds a newer schema.
  explicit PostgresAnalyticsStorage(const std::string& connectionString, std::size_t maxConnections = 4);
  ~PostgresAnalyticsStorage() override;
  PostgresAnalyticsStorage(const PostgresAnalyticsStorage&) = delete;
  PostgresAnalyticsStorage& operator=(const PostgresAnalyticsStorage&) = delete;

  int AddEvents(const std::vector<CollectedAnalyticsEvent>& events) override;
  // In the order the ids were drawn; a batch still being written by another process at the moment
  // of reading shows with the next read.
  std::vector<CollectedAnalyticsEvent> Events(std::int64_t afterId, int limit) override;

  int SchemaVersion();

 private:
  std::unique_ptr<PostgresPool> _pool;
};

}  // namespace isle::server
