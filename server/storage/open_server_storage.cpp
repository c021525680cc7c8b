#include "server/storage/open_server_storage.h"

#include "server/storage/postgres_storage.h"
#include "server/storage/sqlite_storage.h"

namespace isle::server {

std::shared_ptr<IServerStorage> OpenServerStorage(const ServerSettings& settings) {
  if (!settings.PostgresConnection.empty()) return std::make_shared<PostgresStorage>(settings.PostgresConnection);
  return std::make_shared<SqliteStorage>(settings.StorageFile("isletown.sqlite3"));
}

}  // namespace isle::server
