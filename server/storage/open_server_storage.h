// The server's choice of storage engine, made by its settings.
#pragma once

#include <memory>

#include "server/server_settings.h"
#include "server/storage/server_storage.h"

namespace isle::server {

// PostgreSQL when the settings name a connection, else "isletown.sqlite3" in the data folder.
// Throws StorageError as the engine's constructor does.
std::shared_ptr<IServerStorage> OpenServerStorage(const ServerSettings& settings);

}  // namespace isle::server
