// The state that outlives any one game, on the save tree's forever root: the server objects, the
// downloadable assets and account deletion, with the routine runner they share.
#pragma once

#include <memory>

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AccountsDeleter;
class Device;
class FacebookForeverManager;
class GameServer;
class IAssetRequester;
class IFacebookEvents;
class RequestableAssets;
class RoutineRunner;
class StorageController;

class Forever {
 public:
  Forever(StorageDictionary foreverRoot, Device& device, StorageController& storageController);
  ~Forever();
  Forever(const Forever&) = delete;
  Forever& operator=(const Forever&) = delete;

  void Serialize();
  void Release();
  void ApplicationPaused(bool paused);

  // The social network's event sink.
  IFacebookEvents& FacebookEvents();
  RoutineRunner& ForeverRoutineRunner() { return *_foreverRoutineRunner; }
  GameServer& GetGameServer() { return *_gameServer; }
  RequestableAssets& GetRequestableAssets() { return *_requestableAssets; }
  // The downloadable content, as the game's models ask for it.
  IAssetRequester& AssetRequester();
  AccountsDeleter& GetAccountsDeleter() { return *_accountsDeleter; }

 private:
  StorageDictionary _storage;
  std::unique_ptr<FacebookForeverManager> _facebookForeverManager;
  std::unique_ptr<RoutineRunner> _foreverRoutineRunner;
  std::unique_ptr<GameServer> _gameServer;
  std::unique_ptr<RequestableAssets> _requestableAssets;
  std::unique_ptr<AccountsDeleter> _accountsDeleter;
};

}  // namespace isle
