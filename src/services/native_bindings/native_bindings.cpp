/*
 * Answers identifier requests from saved settings or from the native bridge, and passes the small
 * services straight through. The facade's static calls go through Instance(), which looks up the
 * registered bridge at each call and rebuilds the implementation when it differs. The two stored
 * ids share one path: the saved value first, then the bridge, then a fresh GUID, and whatever is
 * found is saved before it is returned. Country and device id live in the object, so a rebuild
 * drops them while the stored ids survive.
 */
#include "src/services/native_bindings/native_bindings.h"

#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/base/guid.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "sdk/native/native_bindings_sdk.h"
#include "src/services/install_referrer/install_referrers.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

AndroidNativeBindings::AndroidNativeBindings(std::shared_ptr<sdk::INativeBindingsSdk> bridge)
    : _bridge(std::move(bridge)) {}

std::string AndroidNativeBindings::CountryCode() {
  // An empty answer does not count as cached, so the next call asks the bridge again.
  if (_countryCode.empty()) _countryCode = _bridge->CountryCode();
  return _countryCode;
}

std::string AndroidNativeBindings::DeviceUUID() {
  if (_deviceuuid.empty()) _deviceuuid = _bridge->DeviceUUID();
  return _deviceuuid;
}

std::string AndroidNativeBindings::GetAdvertisingID() {
  std::string stored = engine::PlayerPrefs::GetString(UniqueIdKey);
  if (!stored.empty()) return stored;
  std::string id;
  try {
    id = _bridge->AdvertisingID();
    // A player who limits ad tracking gets the all-zero id, which is no one's.
    if (id.empty() || id == engine::Guid::Empty.ToString()) throw std::runtime_error("Invalid GUID.");
  } catch (const std::exception&) {
    // TryGetAppSetID overwrites id or clears it, so a rejected advertising id is never the one
    // saved below.
    if (!TryGetAppSetID(id)) id = engine::Guid::NewGuid().ToString();
  }
  engine::PlayerPrefs::SetString(UniqueIdKey, id);
  return id;
}

std::string AndroidNativeBindings::GetAppSetID() {
  std::string stored = engine::PlayerPrefs::GetString(AppSetIdKey);
  if (!stored.empty()) return stored;
  std::string id;
  if (!TryGetAppSetID(id)) id = engine::Guid::NewGuid().ToString();
  engine::PlayerPrefs::SetString(AppSetIdKey, id);
  return id;
}

// A throwing bridge and an empty answer both end as false with id empty, which leaves callers a
// single fallback to handle.
bool AndroidNativeBindings::TryGetAppSetID(std::string& id) {
  try {
    id = _bridge->AppSetID();
  } catch (const std::exception&) {
    id.clear();
  }
  return !id.empty();
}

std::string AndroidNativeBindings::Referrer() { return InstallReferrers::GooglePlayInstallReferrer().ReferrerUrl(); }

std::string AndroidNativeBindings::DeviceOSVersion() {
  try {
    return _bridge->OSVersionRelease();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[Lumo] Got Exception ") + error.what());
    return {};
  }
}

void AndroidNativeBindings::Initialize() {
  const auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb("native_bindings_initialize");
  _bridge->InitializeAppSetIdGetter();
  breadcrumb->Complete();
}

void AndroidNativeBindings::ShowSpinner() { _bridge->ShowSpinner(); }
void AndroidNativeBindings::HideSpinner() { _bridge->HideSpinner(); }
void AndroidNativeBindings::RateThisApp(std::string_view applicationId) { _bridge->RateThisApp(applicationId); }

INativeBindings& NativeBindings::Instance() {
  static std::mutex lock;
  // Never destroyed: other threads may reach it until the process ends
  static std::unique_ptr<AndroidNativeBindings>& instance = *new std::unique_ptr<AndroidNativeBindings>();
  std::lock_guard guard(lock);
  std::shared_ptr<sdk::INativeBindingsSdk> bridge = sdk::NativeBindingsSdk::Get();
  // Pointers are compared, not contents: new values inside the same bridge leave the instance and
  // its cached country and device id in place.
  if (!instance || instance->Bridge() != bridge) instance = std::make_unique<AndroidNativeBindings>(std::move(bridge));
  return *instance;
}

}  // namespace isle
