/*
 * Fetches the remote configuration, activates it and rebuilds two maps from the active values: the
 * plain properties and the balance-data overrides. Initialize has to succeed first, or
 * SyncWithServer ends with a warning. A sync is a chain of nested routines, in which activation
 * starts only after a successful fetch and parsing only after a successful activation. The task
 * callbacks record the outcome in the two sync flags.
 */
#include "src/adsanalytics/firebase/firebase_remote_config.h"

#include <exception>
#include <functional>
#include <memory>

#include "sdk/firebase/firebase_sdk.h"
#include "src/adsanalytics/firebase/firebase_app.h"
#include "src/adsanalytics/firebase/firebase_extensions.h"
#include "src/foundations/packages/debug_utility.h"

namespace isle {

namespace {

const DebugUtility kLog{"LumoFirebaseRemoteConfig"};

// Scans from left to right without overlaps, so three underscores with "__" as the pattern become
// "._". Near the end substr returns a shorter piece, which cannot equal the pattern and is copied
// character by character. The pattern must not be empty, or the index would never advance.
std::string ReplaceAll(std::string_view text, std::string_view from, char to) {
  std::string result;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, from.size()) == from) {
      result += to;
      i += from.size();
    } else {
      result += text[i++];
    }
  }
  return result;
}

void LogTaskError(const char* task, sdk::TaskStatus status, const sdk::TaskException* exception) {
  FirebaseExtensions::LogTaskFailure(kLog, task, status, exception);
}

}  // namespace

// The second prefix allows single underscores inside a key: "property2__shop__gold_price" gives
// "shop.gold_price", while "property_shop_gold" gives "shop.gold", each underscore becoming a dot.
std::optional<std::string> LumoFirebaseRemoteConfig::OverrideKey(std::string_view remoteKey) {
  if (remoteKey.starts_with(OverriddenPropertiesPrefix2)) {
    return ReplaceAll(remoteKey.substr(OverriddenPropertiesPrefix2.size()), "__", '.');
  }
  if (remoteKey.starts_with(OverriddenPropertiesPrefix1)) {
    return ReplaceAll(remoteKey.substr(OverriddenPropertiesPrefix1.size()), "_", '.');
  }
  return std::nullopt;
}

void LumoFirebaseRemoteConfig::Initialize() {
  if (!_app.IsAvailable()) return;
  try {
    // The desktop's SDK has a single instance; asking for it cannot fail, a phone's can.
    sdk::FirebaseSdk::Get();
    _isAvailable = true;
  } catch (const std::exception& error) {
    kLog.LogError(std::string("Initialize failed with exception:\n") + error.what());
    _isAvailable = false;
  }
}

engine::Routine LumoFirebaseRemoteConfig::SyncWithServer() {
  if (!_isAvailable) {
    kLog.LogWarning("Remote config is not available");
    co_return;
  }
  co_yield FetchAndActivate();
}

// Clears the flags only; the maps of the last parse are left as they are.
void LumoFirebaseRemoteConfig::OnFailure() {
  _lastSyncSuccess = false;
  _didConnectWithServer = false;
}

engine::Routine LumoFirebaseRemoteConfig::FetchAndActivate() {
  // Shared between this routine and the success callback, which can only report through it. It
  // stays false after a cancel or an error, and then activation is skipped.
  auto fetched = std::make_shared<bool>(false);
  std::shared_ptr<sdk::Task<bool>> task;
  try {
    task = sdk::FirebaseSdk::Get()->FetchRemoteConfig();
  } catch (const std::exception& error) {
    kLog.LogError(std::string("GetFetchTask failed with exception:\n") + error.what());
    co_return;
  }
  // Built before the yield: temporaries inside a yield expression are not safe with every compiler.
  std::function<void()> onSuccess = [fetched] { *fetched = true; };
  // The callbacks capture this object, so it has to outlive the running routine.
  std::function<void()> onCancel = [this] {
    kLog.LogWarning("fetchTask was cancelled!");
    OnFailure();
  };
  std::function<void(sdk::TaskStatus, const sdk::TaskException*)> onError = [this](sdk::TaskStatus status,
                                                                            const sdk::TaskException* exception) {
    LogTaskError("fetchTask", status, exception);
    OnFailure();
  };
  engine::Routine wait =
      FirebaseExtensions::YieldOnTask<bool>(task, std::move(onSuccess), std::move(onCancel), std::move(onError));
  co_yield std::move(wait);
  // Read only after the wait has ended, when one of the callbacks may have set it.
  if (*fetched) co_yield Activate();
}

engine::Routine LumoFirebaseRemoteConfig::Activate() {
  std::shared_ptr<sdk::Task<bool>> task;
  try {
    task = sdk::FirebaseSdk::Get()->ActivateRemoteConfig();
  } catch (const std::exception& error) {
    kLog.LogError(std::string("GetActivateTask failed with exception:\n") + error.what());
    co_return;
  }
  std::function<void()> onSuccess = [this] {
    // Runs on any successful activation; the task's bool result does not reach this callback.
    _lastSyncSuccess = ParseFetchedProperties();
    // Successful activation alone does not count as a connection: the last fetch must have
    // succeeded too. Once set, the flag stays until OnFailure clears it.
    if (!_didConnectWithServer && sdk::FirebaseSdk::Get()->LastFetchStatus() == sdk::FetchStatus::Success) {
      _didConnectWithServer = true;
    }
  };
  std::function<void()> onCancel = [this] {
    kLog.LogWarning("activateTask was cancelled!");
    OnFailure();
  };
  std::function<void(sdk::TaskStatus, const sdk::TaskException*)> onError = [this](sdk::TaskStatus status,
                                                                            const sdk::TaskException* exception) {
    LogTaskError("activateTask", status, exception);
    OnFailure();
  };
  engine::Routine wait =
      FirebaseExtensions::YieldOnTask<bool>(task, std::move(onSuccess), std::move(onCancel), std::move(onError));
  co_yield std::move(wait);
}

bool LumoFirebaseRemoteConfig::ParseFetchedProperties() {
  // Both maps start empty, so a key that is gone from the active values does not linger from an
  // earlier sync.
  _properties = {};
  _propertyOverrides = {};
  try {
    for (const sdk::RemoteConfigValue& value : sdk::FirebaseSdk::Get()->ActiveRemoteConfigValues()) {
      // Values with a static source are left out of both maps.
      if (value.source == sdk::ValueSource::Static) continue;
      _properties.Set(value.key, value.text);
      // An empty text is kept as a property but overrides nothing, so the balance data keeps its
      // own value for that key.
      if (value.text.empty()) continue;
      if (std::optional<std::string> key = OverrideKey(value.key)) _propertyOverrides.Set(*key, value.text);
    }
  } catch (const std::exception& error) {
    kLog.LogError(std::string("ParseFetchedProperties failed with exception:\n") + error.what());
    return false;
  }
  return true;
}

}  // namespace isle
