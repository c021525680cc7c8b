/*
 * Builds the storage controller, device and forever state in that order, since each later one
 * takes something from the earlier ones, and adds a game on request. While a game runs, two
 * handlers on the storage controller's events tie saving to the model: the first writes forever,
 * device and game state, the second offers pushes to the backend. Pause and quit both go through
 * Save, and Release is guarded so that quit and the destructor can both call it.
 */
#include "src/core/model/model.h"

#include <utility>

#include "src/adsanalytics/analytics/user_properties.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/backend/visiting/vardel_visiting_manager.h"
#include "src/core/game/game.h"
#include "src/core/managers/game_quitter.h"
#include "src/core/model/device/device.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumb_keys.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {

Model::Model(AntiCheatDateTime& trustedClock, Clock clock) : _trustedClock(trustedClock) {
  if (!clock) clock = [&trustedClock] { return trustedClock.UtcNow(); };
  _storageController = std::make_unique<StorageController>(clock);
  // Migrated before the device and forever roots are taken, so both are built on migrated data.
  _storageController->Migrate();
  _device = std::make_unique<Device>(_storageController->DeviceRoot(), clock);
  _forever = std::make_unique<Forever>(_storageController->ForeverRoot(), *_device, *_storageController);
  _gameQuitter = std::make_unique<GameQuitter>();
}

Model::~Model() { Release(); }

Game& Model::StartGame() {
  StopGame();
  _game = std::make_unique<Game>(_storageController->GameRoot(), *_device, _forever->GetGameServer(),
                                 _forever->FacebookEvents(), *_storageController, _forever->AssetRequester(),
                                 _trustedClock);
  // Added only once the game is built. Until then a Save runs neither handler, so it writes no
  // fresh device or forever state either.
  _serializeHandle = _storageController->SerializeEvent.Add([this] { OnSerialize(); });
  _serializedHandle = _storageController->SerializedEvent.Add([this] { OnSerialized(); });
  return *_game;
}

void Model::StopGame() {
  if (!_game) return;
  // Taken off first, so a save during the game's release cannot serialize a half-released game.
  RemoveStorageHandlers();
  _game->Release();
  _game.reset();
}

void Model::RemoveStorageHandlers() {
  // Zero marks a handle as not registered, so a second call, such as Release after StopGame,
  // removes nothing.
  if (_serializeHandle != 0) _storageController->SerializeEvent.Remove(_serializeHandle);
  if (_serializedHandle != 0) _storageController->SerializedEvent.Remove(_serializedHandle);
  _serializeHandle = 0;
  _serializedHandle = 0;
}

void Model::OnSerialize() {
  _forever->Serialize();
  _device->Serialize();
  if (_game) _game->Serialize();
}

// Each push decides by itself whether it may go now.
void Model::OnSerialized() {
  if (!_game) return;
  VardelServer& server = _forever->GetGameServer().VardelServer();
  server.CloudStorage().TryPush(_game->PlayerLevel());
  server.VisitingManager().TryPushIslandVisitingData(_game->IslandsVisitingForm(), _game->PlayerLevel(),
                                                     server.CloudStorage().SaveGuid);
}

void Model::ApplicationPaused(bool paused) {
  std::shared_ptr<PluginBreadcrumb> breadcrumb =
      PluginBreadcrumbs::AddBreadcrumb(paused ? PluginBreadcrumbKeys::AppToBackground : PluginBreadcrumbKeys::AppFromBackground);
  if (_game) _game->ApplicationPaused(paused);
  _device->ApplicationPaused(paused);
  _forever->ApplicationPaused(paused);
  if (paused) {
    // Comes after the three pause calls, so state they change is part of the save.
    _storageController->Save();
  } else {
    UserProperties::ForceSetAllUserProperties();
  }
  breadcrumb->Complete();
}

void Model::ApplicationQuit() {
  if (_game) _game->ApplicationQuit();
  // Must precede Release, which removes the handler that writes the model's state.
  _storageController->Save();
  Release();
}

void Model::Release() {
  if (_released) return;
  _released = true;
  RemoveStorageHandlers();
  _forever->Release();
  if (_game) _game->Release();
  _device->Release();
}

}  // namespace isle
