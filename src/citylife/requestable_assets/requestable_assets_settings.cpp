#include "src/citylife/requestable_assets/requestable_assets_settings.h"

#include "engine/core/application.h"

namespace isle {

namespace {
RequestableAssetsSettings& Stored() {
  // Never destroyed: set by main before the loop starts, read until the process ends
  static RequestableAssetsSettings& settings = *new RequestableAssetsSettings();
  return settings;
}
}  // namespace

void RequestableAssetsSettings::Configure(RequestableAssetsSettings settings) { Stored() = std::move(settings); }

const RequestableAssetsSettings& RequestableAssetsSettings::Current() { return Stored(); }

std::filesystem::path RequestableAssetsSettings::StorageFolder() {
  return engine::Application::persistentDataPath() / StorageFolderKey;
}

}  // namespace isle
