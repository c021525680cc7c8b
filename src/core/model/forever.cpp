/*
 * Builds the long-lived objects on the forever root and passes saving, pausing and release on to
 * those concerned. The routine runner is made before the game server, the assets and the account
 * deleter, which are handed a reference to it; the deleter comes last, as it also takes parts of
 * the game server. Members are destroyed in reverse order of declaration, so what is borrowed
 * outlives the borrower; the declarations in the header must keep this order.
 */
#include "src/core/model/forever.h"

#include <utility>

#include "src/adsanalytics/facebook/facebook_events_implementation.h"
#include "src/backend/accounts/accounts_deleter.h"
#include "src/backend/social/social_services_manager.h"
#include "src/citylife/requestable_assets/requestable_assets.h"
#include "src/core/model/device/device.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/game_server/web_service.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

namespace {
constexpr std::string_view kGameServer = "GameServer";
constexpr std::string_view kRequestableAssets = "RequestableAssets";
}  // namespace

Forever::Forever(StorageDictionary foreverRoot, Device& device, StorageController& storageController)
    : _storage(std::move(foreverRoot)) {
  _facebookForeverManager = std::make_unique<FacebookForeverManager>();
  _foreverRoutineRunner = std::make_unique<RoutineRunner>("ForeverRoutineRunner");
  _gameServer = std::make_unique<GameServer>(_storage.GetStorageDict(kGameServer), device, storageController,
                                             *_foreverRoutineRunner);
  _requestableAssets = std::make_unique<RequestableAssets>(_storage.GetStorageDict(kRequestableAssets),
                                                           &device.GetSettings(), *_foreverRoutineRunner);
  _accountsDeleter = std::make_unique<AccountsDeleter>(
      *_foreverRoutineRunner, _gameServer->VardelServer(), &_gameServer->WebService(),
      &_gameServer->SocialServicesManager().GooglePlayGames());
}

// Defined here because the header only forward-declares the types its unique_ptrs delete.
Forever::~Forever() = default;

IFacebookEvents& Forever::FacebookEvents() { return _facebookForeverManager->EventsImplementation(); }

void Forever::ApplicationPaused(bool paused) { _facebookForeverManager->ApplicationPaused(paused); }

IAssetRequester& Forever::AssetRequester() { return *_requestableAssets; }

void Forever::Serialize() {
  // The game server also has its store save itself, under the purchase root rather than this one.
  _storage.Set(kGameServer, _gameServer->Serialize());
  _storage.Set(kRequestableAssets, _requestableAssets->Serialize());
}

void Forever::Release() {
  _foreverRoutineRunner->Release();
  _gameServer->Release();
}

}  // namespace isle
