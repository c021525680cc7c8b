// The schema of one store that keeps its tables in the shared PostgreSQL database beside the others:
// its steps, oldest first, run once each, with the store's version kept apart from the other stores'.
#pragma once

#include <string>
#include <vector>

namespace isle::server {

class PostgresPool;

// Brings the store's tables to its latest version (the number of steps) in one transaction, one
// process at a time. Throws StorageError when the database holds a newer version of the store.
void MigratePostgresStore(PostgresPool& pool, const std::string& store, const std::vector<const char*>& steps);

// The version the store's tables are at: 0 before its first step.
int PostgresStoreVersion(PostgresPool& pool, const std::string& store);

}  // namespace isle::server
