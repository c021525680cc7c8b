#include "src/core/model/game_server/game_server.h"

#include <utility>

namespace isle {

GameServer::GameServer(StorageDictionary storage, Device& /*device*/, StorageController& /*storageController*/,
                       RoutineRunner& /*routineRunner*/)
    : _storage(std::move(storage)) {}

}  // namespace isle
