#include "src/citylife/requestable_assets/requestable_assets_settings.h"

#include "engine/core/application.h"

namespace isle {

namespace {
RequestableAssetsSettings& Stored() {
  static RequestableAssetsSettings settings;
  return settings;
}
}  // namespace

void RequestableAssetsSettings::Configure(RequestableAssetsSettings settings) { Stored() = std::move(settings); }

const RequestableAssetsSettings& RequestableAssetsSettings::Current() { return Stored(); }

std::filesystem::path RequestableAssetsSettings::StorageFolder() {
  return engine::Application::persistentDataPath() / StorageFolderKey;
}

}  // namespace isle
