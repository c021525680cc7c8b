// The server objects that outlive a game, on the forever root's branch "GameServer": the backend's
// server object (branch "VardelServer"), and the in-app store, which keeps itself in the save tree's
// purchase root.
#pragma once

#include <memory>

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Device;
class IAPStore;
class RoutineRunner;
class StorageController;
class VardelServer;
class SettingsSocialAuthentication;

class GameServer {
 public:
  GameServer(StorageDictionary storage, Device& device, StorageController& storageController,
             RoutineRunner& routineRunner);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  isle::IAPStore& IAPStore() { return *_iapStore; }
  isle::VardelServer& VardelServer() { return *_vardelServer; }

  // Its branch, as kept; the store writes itself into the purchase root.
  StorageDictionary Serialize() const;
  void Release();

 private:
  StorageDictionary _storage;
  std::unique_ptr<SettingsSocialAuthentication> _socialAuthentication;
  std::unique_ptr<isle::VardelServer> _vardelServer;
  std::unique_ptr<isle::IAPStore> _iapStore;
};

}  // namespace isle
