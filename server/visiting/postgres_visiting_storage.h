// Visiting data, likes and unique visits in the shared PostgreSQL database, for several server
// processes at once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "server/visiting/visiting_storage.h"

namespace isle::server {

class PostgresPool;

class PostgresVisitingStorage : public IVisitingStorage {
 public:
  static constexpr int kSchemaVersion = 1;

  // `connectionString` is libpq's and appears in no message. Migrates the tables forward; throws
  // StorageError when the database cannot be reached or holds a newer schema.
  explicit PostgresVisitingStorage(const std::string& connectionString, std::size_t maxConnections = 4);
  ~PostgresVisitingStorage() override;
  PostgresVisitingStorage(const PostgresVisitingStorage&) = delete;
  PostgresVisitingStorage& operator=(const PostgresVisitingStorage&) = delete;

  void PutVisitingData(const VisitingDataRecord& data) override;
  std::optional<VisitingDataRecord> FindVisitingData(const std::string& ownerId) override;
  std::int64_t AddLike(const std::string& ownerId, const std::string& visitorId) override;
  std::int64_t AddUniqueVisit(const std::string& ownerId, const std::string& visitorId) override;
  void RemoveAccount(const std::string& ownerId) override;

  int SchemaVersion();

 private:
  std::int64_t AddOnce(const char* table, const std::string& ownerId, const std::string& visitorId);

  std::unique_ptr<PostgresPool> _pool;
};

}  // namespace isle::server
