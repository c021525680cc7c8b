// The phone's native bridge: the device's raw identifiers and locale, crash-log user metadata and
// what the platform reports about the hardware. Values a platform does not have come back empty.
// The game's stable ids are made from these by the game's own native bindings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object_ref.h"
#include "sdk/instance.h"
#include "sdk/recorded_calls.h"

namespace sdk {

class StorePageScreen;

// The engine's device kinds, with their stored values.
enum class DeviceType : std::int32_t { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

const char* ToString(DeviceType type);

// How the application came onto the device, with the engine's names.
enum class InstallMode : std::int32_t { Unknown = 0, Store = 1, DeveloperBuild = 2, Adhoc = 3, Enterprise = 4, Editor = 5 };

const char* ToString(InstallMode mode);

// Sizes in megabytes and pixels; -1 (or empty) where the platform does not say.
struct SystemInfo {
  std::string deviceName{};  // the name the owner gave the device
  std::string deviceManufacturer{};
  std::string deviceModel{};
  DeviceType deviceType = DeviceType::Unknown;
  std::int32_t graphicsDeviceID = -1;
  std::string graphicsDeviceName{};
  std::int32_t graphicsMemorySize = -1;
  std::string graphicsDeviceVersion{};
  std::int32_t graphicsShaderLevel = -1;
  std::int32_t maxTextureSize = -1;
  std::string processorType{};
  std::int32_t systemMemorySize = -1;
  std::int32_t screenHeight = -1;
  std::int32_t screenWidth = -1;
  std::string installerName{};  // the installing store's package name
  InstallMode installMode = InstallMode::Unknown;
};

class INativeBindingsSdk {
 public:
  virtual ~INativeBindingsSdk() = default;
  // The country of the device's default locale.
  virtual std::string CountryCode() const = 0;
  // The device's own id (the phone's android id).
  virtual std::string DeviceUUID() const = 0;
  // The advertising id as the platform's services give it; may be all zeros when limited.
  virtual std::string AdvertisingID() const = 0;
  // Prepares the app set id getter; then the id the platform keeps per maker and device.
  virtual void InitializeAppSetIdGetter() = 0;
  virtual std::string AppSetID() const = 0;
  // The release text of the operating system.
  virtual std::string OSVersionRelease() const = 0;
  virtual SystemInfo GetSystemInfo() const = 0;
  virtual void SetUserMetadata(std::string_view key, std::string_view value) = 0;
  // A busy indicator the platform draws over the game.
  virtual void ShowSpinner() = 0;
  virtual void HideSpinner() = 0;
  // Opens the store's page of the application, where the player can rate it.
  virtual void RateThisApp(std::string_view applicationId) = 0;
};

// Values set by hand, and the metadata it was given.
class RecordingNativeBindingsSdk : public INativeBindingsSdk {
 public:
  struct Ids {
    std::string countryCode{};
    std::string deviceUUID{};
    std::string advertisingID{};
    std::string appSetID{};
    std::string osVersionRelease{};
  };

  std::string CountryCode() const override { return Read(&Ids::countryCode); }
  std::string DeviceUUID() const override { return Read(&Ids::deviceUUID); }
  std::string AdvertisingID() const override { return Read(&Ids::advertisingID); }
  void InitializeAppSetIdGetter() override { _appSetIdGetterInitializations.Add(true); }
  std::string AppSetID() const override { return Read(&Ids::appSetID); }
  std::string OSVersionRelease() const override { return Read(&Ids::osVersionRelease); }
  int AppSetIdGetterInitializations() const { return static_cast<int>(_appSetIdGetterInitializations.All().size()); }
  SystemInfo GetSystemInfo() const override;
  void SetUserMetadata(std::string_view key, std::string_view value) override {
    _userMetadata.Add({std::string(key), std::string(value)});
  }

  void ShowSpinner() override { _spinnerCalls.Add(true); }
  void HideSpinner() override { _spinnerCalls.Add(false); }
  // Records the store page.
  void RateThisApp(std::string_view applicationId) override { _storePages.Add(StorePageUrl(applicationId)); }

  // The store's details page of an application.
  static std::string StorePageUrl(std::string_view applicationId) {
    return "market://details?id=" + std::string(applicationId);
  }
  std::vector<std::string> StorePagesOpened() const { return _storePages.All(); }

  void SetIds(Ids ids);
  void SetSystemInfo(SystemInfo info);
  std::vector<std::pair<std::string, std::string>> UserMetadata() const { return _userMetadata.All(); }
  // true for each show, false for each hide, in order.
  std::vector<bool> SpinnerCalls() const { return _spinnerCalls.All(); }

 private:
  std::string Read(std::string Ids::*field) const {
    std::lock_guard guard(_lock);
    return _ids.*field;
  }

  mutable std::mutex _lock;
  Ids _ids;
  SystemInfo _systemInfo;
  RecordedCalls<std::pair<std::string, std::string>> _userMetadata;
  RecordedCalls<bool> _spinnerCalls;
  RecordedCalls<std::string> _storePages;
  RecordedCalls<bool> _appSetIdGetterInitializations;
};

// This desktop: the app set id is derived from the machine's id, which itself never leaves the
// machine; the phone-only values (advertising id, device UUID) are empty; the country comes from
// the locale settings, the release, the host's name and the hardware from the kernel. No store
// installs the game here: a debug build is a developer's, any other build's mode is unknown.
class DesktopNativeBindingsSdk : public RecordingNativeBindingsSdk {
 public:
  DesktopNativeBindingsSdk();
  // Reads the machine id from these files, the first that holds one.
  explicit DesktopNativeBindingsSdk(const std::vector<std::filesystem::path>& machineIdFiles);

  // A UUID's text (36 characters, lower-case hex) keyed to this game, so the value differs from
  // other programs' ids of the same machine; empty for an empty or malformed machine id.
  static std::string DeriveUniqueId(std::string_view machineId);
  // "de_DE.UTF-8" gives "DE"; empty without a territory ("C", "POSIX", "en").
  static std::string CountryOfLocale(std::string_view locale);
  static SystemInfo ReadSystemInfo();

  // With the screen's size and the graphics device as the renderer last saw them.
  SystemInfo GetSystemInfo() const override;
  // Records the page and shows it over the game, where the player can rate or close it.
  void RateThisApp(std::string_view applicationId) override;
  // The page on screen, or null.
  StorePageScreen* StorePage() const { return _storePage.get(); }

 private:
  engine::ObjectRef<StorePageScreen> _storePage;
};

using NativeBindingsSdk = Instance<INativeBindingsSdk, DesktopNativeBindingsSdk>;

}  // namespace sdk
