#include "src/core/model/model.h"

#include <utility>

#include "src/adsanalytics/analytics/user_properties.h"
#include "src/core/managers/game_quitter.h"
#include "src/core/model/device/device.h"
#include "src/core/model/forever.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {

Model::Model(Clock clock) {
  if (!clock) clock = [] { return engine::DateTime::UtcNow(); };
  _storageController = std::make_unique<StorageController>(clock);
  _storageController->Migrate();
  _device = std::make_unique<Device>(_storageController->DeviceRoot(), clock);
  _forever = std::make_unique<Forever>(_storageController->ForeverRoot(), *_device, *_storageController);
  _gameQuitter = std::make_unique<GameQuitter>();
}

Model::~Model() { Release(); }

void Model::ApplicationPaused(bool paused) {
  std::shared_ptr<PluginBreadcrumb> breadcrumb =
      PluginBreadcrumbs::AddBreadcrumb(paused ? "app_to_background" : "app_from_background");
  _device->ApplicationPaused(paused);
  if (paused) {
    _storageController->Save();
  } else {
    UserProperties::ForceSetAllUserProperties();
  }
  breadcrumb->Complete();
}

void Model::ApplicationQuit() {
  _storageController->Save();
  Release();
}

void Model::Release() {
  if (_released) return;
  _released = true;
  _forever->Release();
  _device->Release();
}

}  // namespace isle
