// The consent service's answers in the shared PostgreSQL database, for several server processes at
// once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "server/consent/consent_storage.h"

namespace isle::server {

class PostgresPool;

class PostgresConsentStorage : public IConsentStorage {
 public:
  static constexpr int kSchemaVersion = 1;

  // `connectionString` is libpq's and appears in no message. Migrates the table forward; throws
  // StorageError when the database cannot be reached or holds a newer schema.
  explicit PostgresConsentStorage(const std::string& connectionString, std::size_t maxConnections = 4);
  ~PostgresConsentStorage() override;
  PostgresConsentStorage(const PostgresConsentStorage&) = delete;
  PostgresConsentStorage& operator=(const PostgresConsentStorage&) = delete;

  std::int64_t AddRecord(const ConsentRecordRow& record) override;
  std::vector<ConsentRecordRow> Records(std::int64_t afterId, int limit) override;

  int SchemaVersion();

 private:
  std::unique_ptr<PostgresPool> _pool;
};

}  // namespace isle::server
