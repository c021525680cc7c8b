// The state of this installation, on the save tree's device root: the user, the player's settings
// (which apply the saved language), the local A/B tests it takes part in, the identifiers last
// reported, the version first installed and the count of low-memory warnings.
#pragma once

#include <cstdint>
#include <memory>

#include "src/core/model/device/user.h"
#include "src/core/version/lumo_game_version.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class DeviceIds;
class LocalAbTestManager;
class LocalizationSettingsCultures;
class Settings;

class Device {
 public:
  Device(StorageDictionary deviceRoot, User::Clock clock);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  void Serialize();
  void ApplicationPaused(bool paused) { _user->ApplicationPaused(paused); }
  void Release();
  void OnLowMemory() { ++_numberOfLowMemoryWarnings; }

  User& GetUser() { return *_user; }
  isle::Settings& GetSettings() { return *_settings; }
  isle::LocalAbTestManager& GetLocalAbTestManager() { return *_localAbTestManager; }
  const DeviceIds& GetDeviceIds() const { return *_deviceIds; }
  const LumoGameVersion& FirstInstallVersion() const { return _firstInstallVersion; }
  std::int32_t NumberOfLowMemoryWarnings() const { return _numberOfLowMemoryWarnings; }

 private:
  StorageDictionary _storage;
  LumoGameVersion _firstInstallVersion;
  std::unique_ptr<User> _user;
  std::unique_ptr<LocalizationSettingsCultures> _cultures;
  std::unique_ptr<isle::Settings> _settings;
  std::unique_ptr<isle::LocalAbTestManager> _localAbTestManager;
  std::unique_ptr<DeviceIds> _deviceIds;
  std::int32_t _numberOfLowMemoryWarnings = 0;
};

}  // namespace isle
