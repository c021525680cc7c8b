/*
 * Keeps two remembered lists of user properties, one of short texts for Firebase and one of typed
 * values for the game's own client, and sends each change to both. The named setters choose a key
 * and a value type and end in SetUserProperty, which remembers the value under the lock and sends
 * it after releasing the lock. ForceSetAllUserProperties later sends copies of both lists again.
 */
#include "src/adsanalytics/analytics/user_properties.h"

#include <mutex>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"
#include "src/adsanalytics/firebase/firebase_analytics.h"
#include "src/adsanalytics/firebase/firebase_manager.h"

namespace isle {

namespace {

// Overwrites a known key in place, so setting a, b and then a again leaves a first with its new
// value. The caller must hold the store's lock.
template <class V>
void Remember(std::vector<std::pair<std::string, V>>& list, std::string_view key, V value) {
  for (auto& [stored, storedValue] : list) {
    if (stored == key) {
      storedValue = std::move(value);
      return;
    }
  }
  list.emplace_back(std::string(key), std::move(value));
}

struct PropertyStore {
  // Guards both lists and the developer flag. It is not recursive, so nothing that takes it again
  // may be called while it is held.
  std::mutex lock;
  std::vector<std::pair<std::string, std::string>> firebase;  // in the order first set
  std::vector<std::pair<std::string, AnalyticsValue>> quenby;
  bool developerUser = false;
};

PropertyStore& Store() {
  // Never destroyed: other threads may reach it until the process ends
  static PropertyStore& store = *new PropertyStore();
  return store;
}

}  // namespace

std::string UserProperties::ToFirebaseValue(std::string_view key, const AnalyticsValue& value) {
  // Numbers and flags read as the event parameters' do; only the length limit differs.
  std::string text = std::holds_alternative<std::string>(value) ? std::get<std::string>(value)
                                                                 : Analytics::CreateParameter(value);
  const std::size_t length = Utf8Length(text);
  if (length <= MaxUserPropertyValueLength) return text;
  engine::Log::Error(engine::Format("Firebase UserProperty '{0}' value is too long!\nLength: {1} > {2}.\nValue: {3}",
                                    key, length, MaxUserPropertyValueLength, text));
  return Utf8Prefix(text, MaxUserPropertyValueLength);
}

void UserProperties::SetUserProperty(std::string_view key, const AnalyticsValue& value, bool sendToFirebase,
                                     bool sendToQuenby) {
  // When Firebase is unavailable the value is neither sent nor remembered for it, so a later
  // resend will not deliver it either. The client's half below does not depend on this.
  if (sendToFirebase && FirebaseManager::IsAvailable()) {
    std::string text = ToFirebaseValue(key, value);
    {
      std::lock_guard guard(Store().lock);
      Remember(Store().firebase, key, text);
    }
    FirebaseManager::Analytics()->SetUserProperty(key, text);
  }
  if (sendToQuenby) {
    {
      std::lock_guard guard(Store().lock);
      // The client's list keeps the typed value at full length, not the text cut for Firebase.
      Remember(Store().quenby, key, value);
    }
    QuenbyAnalytics::SetUserProperty(QuenbyUserPropertyType::User, key, value);
  }
}

// Cuts the text into pieces of up to 36 and sets one key per piece. With a limit of 3, a text of
// 120 fills three keys and the last 12 are logged. An empty text sets no key at all.
void UserProperties::SetAbGroupUserProperty(std::string_view baseKey, std::string_view abGroups,
                                            std::int32_t maxUserProperties, bool appendFirstGroup) {
  std::int32_t index = 0;
  for (std::string_view rest = abGroups; !rest.empty(); ++index) {
    const std::string piece = Utf8Prefix(rest, MaxUserPropertyValueLength);
    rest.remove_prefix(piece.size());
    if (index >= maxUserProperties) {
      engine::Log::Error(engine::Format(
          "Too many ab groups to fit into {0} user properties for '{1}'. Excess groups will not be tracked:\n{2}",
          maxUserProperties, baseKey, piece));
      // Goes on rather than stopping, so each surplus piece gets its own error and the log holds
      // the whole excess.
      continue;
    }
    // Only the first piece can use the bare key; with appendFirstGroup it gets "_0" instead.
    const std::string key =
        index == 0 && !appendFirstGroup ? std::string(baseKey) : std::string(baseKey) + "_" + std::to_string(index);
    SetUserProperty(key, piece);
  }
}

void UserProperties::SetTavikId(std::string_view playerId) { SetUserProperty("tavik_id", std::string(playerId)); }

void UserProperties::SetInstallId(std::string_view installId) {
  // The user id goes out whole, while the property below is cut to 36 for Firebase. The id is not
  // in the remembered lists, so ForceSetAllUserProperties does not send it again.
  if (FirebaseManager::IsAvailable()) FirebaseManager::Analytics()->SetUserId(installId);
  SetUserProperty("install_id", std::string(installId));
}

void UserProperties::SetCheaterDeveloperUser(bool developer) {
  {
    // The inner scope releases the lock before SetUserProperty takes it again; holding it across
    // that call would deadlock.
    std::lock_guard guard(Store().lock);
    Store().developerUser = developer;
  }
  SetUserProperty("developer", developer);
}

bool UserProperties::DeveloperUser() {
  std::lock_guard guard(Store().lock);
  return Store().developerUser;
}

void UserProperties::SetAdvertisingId(std::string_view id) { SetUserProperty("advertising_id", std::string(id)); }

void UserProperties::SetVendorId(std::string_view id) {
  // The same id goes out under two keys, so both must change together.
  SetUserProperty("vendor_id", std::string(id));
  SetUserProperty("user_idfv", std::string(id));
}

void UserProperties::SetSaveGuid(std::string_view saveGuid) { SetUserProperty("save_guid", std::string(saveGuid)); }

void UserProperties::SetABGroup(std::string_view abGroup) { SetUserProperty("abgroup", std::string(abGroup)); }

void UserProperties::SetNotificationsEnabled(bool enabled) { SetUserProperty("notifications", enabled); }

void UserProperties::SetLevelUserProperty(std::int32_t level) { SetUserProperty("level", std::int64_t{level}); }

void UserProperties::SetIAPConsumedCountUserProperty(std::int32_t count) {
  SetUserProperty("iap_consumed_count", std::int64_t{count});
}

void UserProperties::SetLocalAbGroupUserProperty(std::string_view groups) {
  // A single key is allowed: of 50 characters, 36 are kept and 14 are logged as excess.
  SetAbGroupUserProperty("abgroup_device", groups, 1, false);
}

void UserProperties::SetLiveOpsAbGroupUserProperty(std::string_view groups) {
  SetAbGroupUserProperty("abgroup_liveops", groups, 1, false);
}

void UserProperties::SetMABAbGroupUserProperty(std::string_view groups) {
  // Three keys hold up to 108 characters.
  SetAbGroupUserProperty("abgroup_mab", groups, MaxMABAbGroupsUserProperties, false);
}

void UserProperties::SetTrackedTimeUserProperties(std::int64_t timeOnline, std::int64_t timeOffline) {
  SetUserProperty("time_online", timeOnline);
  SetUserProperty("time_offline", timeOffline);
}

void UserProperties::SetActiveLiveOpsEvents(std::string_view activeEvents) {
  SetUserProperty("liveops_active_events", std::string(activeEvents));
}

void UserProperties::SetAdjustId(std::string_view adjustId) { SetUserProperty("adjust_id", std::string(adjustId)); }

void UserProperties::ForceSetAllUserProperties() {
  // Works on copies, so the lock is free while sending. The Firebase texts were already converted
  // and cut when first set, so they go out directly without another length error.
  const auto firebase = FirebaseProperties();
  const auto quenby = QuenbyProperties();
  if (FirebaseManager::IsAvailable()) {
    for (const auto& [key, value] : firebase) FirebaseManager::Analytics()->SetUserProperty(key, value);
  }
  for (const auto& [key, value] : quenby) QuenbyAnalytics::SetUserProperty(QuenbyUserPropertyType::User, key, value);
}

std::vector<std::pair<std::string, std::string>> UserProperties::FirebaseProperties() {
  std::lock_guard guard(Store().lock);
  // The copy is made before the guard is released, so the caller gets a consistent list.
  return Store().firebase;
}

std::vector<std::pair<std::string, AnalyticsValue>> UserProperties::QuenbyProperties() {
  std::lock_guard guard(Store().lock);
  return Store().quenby;
}

void UserProperties::ResetForTests() {
  std::lock_guard guard(Store().lock);
  Store().firebase.clear();
  Store().quenby.clear();
  Store().developerUser = false;
}

}  // namespace isle
