/*
 * Builds the parts of the device state from branches of one storage root and writes them back
 * under the same keys. Changes stay in the parts' own fields until Serialize is called.
 */
#include "src/core/model/device/device.h"

#include <optional>
#include <utility>

#include "src/core/local_ab_test/local_ab_test_manager.h"
#include "src/core/model/device/device_ids.h"
#include "src/core/settings/settings.h"
#include "src/services/localization/localization_settings_cultures.h"

namespace isle {

namespace {

constexpr std::string_view kFirstInstallVersion = "FirstInstallVersion";
// The user's branch is saved under "Device". These keys name saved data: with one changed,
// existing saves would read as if the value were absent.
constexpr std::string_view kUser = "Device";
constexpr std::string_view kSettings = "Settings";
constexpr std::string_view kLocalAbTestManager = "LocalAbTestManager";
constexpr std::string_view kDeviceIds = "DeviceIds";
constexpr std::string_view kNumberOfLowMemoryWarnings = "NumberOfLowMemoryWarnings";

// Without a stored version this start counts as the first install; once Serialize has written it,
// later versions of the game read the original back.
LumoGameVersion ReadFirstInstallVersion(const StorageDictionary& root) {
  std::optional<StorageDictionary> stored = root.TryGetStorageDict(kFirstInstallVersion);
  return stored ? LumoGameVersion(*stored) : LumoGameVersion::GetCurrentVersion();
}

}  // namespace

// The version is read from _storage, not from the parameter already moved from; this works because
// _storage is declared first.
Device::Device(StorageDictionary deviceRoot, User::Clock clock)
    : _storage(std::move(deviceRoot)), _firstInstallVersion(ReadFirstInstallVersion(_storage)) {
  _user = std::make_unique<User>(_storage.GetStorageDict(kUser), std::move(clock));
  _cultures = std::make_unique<LocalizationSettingsCultures>();
  // Settings is given a reference to the cultures, so they are created before it and, by member
  // order, destroyed after it.
  _settings = std::make_unique<isle::Settings>(_storage.GetStorageDict(kSettings), *_cultures);
  _localAbTestManager = std::make_unique<isle::LocalAbTestManager>(_storage.GetStorageDict(kLocalAbTestManager));
  _deviceIds = std::make_unique<DeviceIds>(_storage.GetStorageDict(kDeviceIds));
  _numberOfLowMemoryWarnings = _storage.Get<std::int32_t>(kNumberOfLowMemoryWarnings, 0);
}

// Defined here, where the types the header only forward-declares are complete, as unique_ptr needs
// to delete them.
Device::~Device() = default;

void Device::Serialize() {
  _storage.Set(kUser, _user->Serialize());
  _storage.Set(kSettings, _settings->Serialize());
  _storage.Set(kLocalAbTestManager, _localAbTestManager->Serialize());
  _storage.Set(kNumberOfLowMemoryWarnings, _numberOfLowMemoryWarnings);
  _storage.Set(kFirstInstallVersion, _firstInstallVersion.Serialize());
  _storage.Set(kDeviceIds, _deviceIds->Serialize());
}

// The destructor does not do this; the owner calls it before letting the device go.
void Device::Release() { _user->Release(); }

}  // namespace isle
