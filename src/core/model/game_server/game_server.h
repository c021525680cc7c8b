// The server objects that outlive a game, on the forever root's branch "GameServer".
#pragma once

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Device;
class RoutineRunner;
class StorageController;

class GameServer {
 public:
  GameServer(StorageDictionary storage, Device& device, StorageController& storageController,
             RoutineRunner& routineRunner);

  // Its branch, as kept.
  StorageDictionary Serialize() const { return _storage; }
  void Release() {}

 private:
  StorageDictionary _storage;
};

}  // namespace isle
