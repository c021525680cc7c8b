#include "src/adsanalytics/analytics/user_properties.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/analytics_sdk.h"

namespace isle {

namespace {

struct PropertyStore {
  std::mutex lock;
  std::vector<std::pair<std::string, std::string>> properties;  // in the order first set
};

PropertyStore& Store() {
  static PropertyStore store;
  return store;
}

void Set(std::string_view name, std::string_view value) {
  {
    PropertyStore& store = Store();
    std::lock_guard guard(store.lock);
    bool found = false;
    for (auto& [key, stored] : store.properties) {
      if (key == name) {
        stored = value;
        found = true;
      }
    }
    if (!found) store.properties.emplace_back(name, value);
  }
  auto sdk = sdk::AnalyticsSdk::Get();
  if (sdk->IsAvailable()) sdk->SetUserProperty(name, value);
}

}  // namespace

void UserProperties::SetTavikId(std::string_view userKey) { Set("tavik_id", userKey); }

void UserProperties::SetInstallId(std::string_view installId) {
  auto sdk = sdk::AnalyticsSdk::Get();
  if (sdk->IsAvailable()) sdk->SetUserId(installId);
  Set("install_id", installId);
}

void UserProperties::SetCheaterDeveloperUser(bool developer) { Set("developer", developer ? "True" : "False"); }

void UserProperties::SetAdvertisingId(std::string_view id) { Set("advertising_id", id); }

void UserProperties::SetVendorId(std::string_view id) {
  Set("vendor_id", id);
  Set("user_idfv", id);
}

void UserProperties::SetNotificationsEnabled(bool enabled) { Set("notifications", enabled ? "True" : "False"); }

void UserProperties::SetLevelUserProperty(std::int32_t level) { Set("level", std::to_string(level)); }

void UserProperties::SetIAPConsumedCountUserProperty(std::int32_t count) {
  Set("iap_consumed_count", std::to_string(count));
}

void UserProperties::SetLocalAbGroupUserProperty(std::string_view groups) { Set("abgroup_device", groups); }

void UserProperties::SetTrackedTimeUserProperties(std::int64_t timeOnline, std::int64_t timeOffline) {
  Set("time_online", std::to_string(timeOnline));
  Set("time_offline", std::to_string(timeOffline));
}

void UserProperties::ForceSetAllUserProperties() {
  std::vector<std::pair<std::string, std::string>> properties;
  {
    PropertyStore& store = Store();
    std::lock_guard guard(store.lock);
    properties = store.properties;
  }
  auto sdk = sdk::AnalyticsSdk::Get();
  if (!sdk->IsAvailable()) return;
  for (const auto& [name, value] : properties) sdk->SetUserProperty(name, value);
}

void UserProperties::ResetForTests() {
  PropertyStore& store = Store();
  std::lock_guard guard(store.lock);
  store.properties.clear();
}

}  // namespace isle
