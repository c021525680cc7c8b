// The game's one place to ask the device for identifiers and small services. The unique and vendor
// ids are made once per installation and kept in the player settings, so they never change after;
// the country and the device id are read once per run.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sdk {
class INativeBindingsSdk;
}

namespace isle {

class INativeBindings {
 public:
  virtual ~INativeBindings() = default;
  virtual std::string CountryCode() = 0;
  virtual std::string DeviceUUID() = 0;
  virtual std::string UniqueID() = 0;
  virtual std::string AdvertisingID() = 0;
  virtual std::string VendorID() = 0;
  virtual std::string Referrer() = 0;
  virtual std::string JsonReferrer() = 0;
  virtual std::string DeviceOSVersion() = 0;
  virtual void Initialize() = 0;
  virtual void ShowSpinner() = 0;
  virtual void HideSpinner() = 0;
  virtual void RateThisApp(std::string_view applicationId) = 0;
};

// Over the platform's bridge, which it reads at every call it does not cache.
class AndroidNativeBindings final : public INativeBindings {
 public:
  static constexpr std::string_view UniqueIdKey = "nativebindings_uniqueID";
  static constexpr std::string_view AppSetIdKey = "nativebindings_appSetID";

  explicit AndroidNativeBindings(std::shared_ptr<sdk::INativeBindingsSdk> bridge);

  std::string CountryCode() override;
  std::string DeviceUUID() override;
  std::string UniqueID() override { return GetAdvertisingID(); }
  std::string AdvertisingID() override { return GetAdvertisingID(); }
  std::string VendorID() override { return GetAppSetID(); }
  std::string Referrer() override;
  std::string JsonReferrer() override { return {}; }
  std::string DeviceOSVersion() override;
  void Initialize() override;
  void ShowSpinner() override;
  void HideSpinner() override;
  void RateThisApp(std::string_view applicationId) override;

  const std::shared_ptr<sdk::INativeBindingsSdk>& Bridge() const { return _bridge; }

 private:
  std::string GetAdvertisingID();
  std::string GetAppSetID();
  bool TryGetAppSetID(std::string& id);

  std::shared_ptr<sdk::INativeBindingsSdk> _bridge;
  std::string _countryCode;
  std::string _deviceuuid;
};

class NativeBindings {
 public:
  // Made on first use over the platform's bridge, and made again when that bridge is replaced.
  static INativeBindings& Instance();

  // Prepares the native side once at launch.
  static void Initialize() { Instance().Initialize(); }
  static std::string CountryCode() { return Instance().CountryCode(); }
  static std::string Referrer() { return Instance().Referrer(); }
  static std::string JsonReferrer() { return Instance().JsonReferrer(); }
  static std::string DeviceUUID() { return Instance().DeviceUUID(); }
  static std::string UniqueID() { return Instance().UniqueID(); }
  static std::string AdvertisingID() { return Instance().AdvertisingID(); }
  static std::string VendorID() { return Instance().VendorID(); }
  static std::string DeviceOSVersion() { return Instance().DeviceOSVersion(); }
  static void ShowSpinner() { Instance().ShowSpinner(); }
  static void HideSpinner() { Instance().HideSpinner(); }
  // The store's page of the application, for rating it.
  static void RateThisApp(std::string_view applicationId) { Instance().RateThisApp(applicationId); }
};

}  // namespace isle
