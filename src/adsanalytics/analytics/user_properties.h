// The analytics user properties, for the platform analytics (short texts) and the game's own
// analytics client (typed values). The last value of every key is remembered for each, so that
// all of them can be sent again when the game returns from the background. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/adsanalytics/analytics/analytics_value.h"

namespace isle {

class UserProperties {
 public:
  // The longest text the platform analytics takes.
  static constexpr std::size_t MaxUserPropertyValueLength = 36;
  static constexpr std::int32_t MaxMABAbGroupsUserProperties = 3;

  static void SetUserProperty(std::string_view key, const AnalyticsValue& value, bool sendToFirebase = true,
                              bool sendToQuenby = true);
  // "null", "true"/"false", numbers, or the text cut to MaxUserPropertyValueLength with an error.
  static std::string ToFirebaseValue(std::string_view key, const AnalyticsValue& value);
  // Spreads a long text over "baseKey", "baseKey_1", ... (36 characters each), at most
  // maxUserProperties keys; what does not fit is logged.
  static void SetAbGroupUserProperty(std::string_view baseKey, std::string_view abGroups,
                                     std::int32_t maxUserProperties, bool appendFirstGroup);

  // The player id, never the older server's key it is derived from.
  static void SetTavikId(std::string_view playerId);
  // Also the platform analytics' user id.
  static void SetInstallId(std::string_view installId);
  static void SetCheaterDeveloperUser(bool developer);
  static bool DeveloperUser();
  static void SetAdvertisingId(std::string_view id);
  static void SetVendorId(std::string_view id);
  static void SetSaveGuid(std::string_view saveGuid);
  static void SetABGroup(std::string_view abGroup);
  static void SetNotificationsEnabled(bool enabled);
  static void SetLevelUserProperty(std::int32_t level);
  static void SetIAPConsumedCountUserProperty(std::int32_t count);
  // The device's local A/B groups, "_12A_7B_", or empty.
  static void SetLocalAbGroupUserProperty(std::string_view groups);
  static void SetLiveOpsAbGroupUserProperty(std::string_view groups);
  static void SetMABAbGroupUserProperty(std::string_view groups);
  // Seconds with the network state online and offline.
  static void SetTrackedTimeUserProperties(std::int64_t timeOnline, std::int64_t timeOffline);
  static void SetActiveLiveOpsEvents(std::string_view activeEvents);
  static void SetAdjustId(std::string_view adjustId);
  static void ForceSetAllUserProperties();

  // What is remembered for each destination, in the order first set.
  static std::vector<std::pair<std::string, std::string>> FirebaseProperties();
  static std::vector<std::pair<std::string, AnalyticsValue>> QuenbyProperties();

  // Forgets what was set, for tests.
  static void ResetForTests();
};

}  // namespace isle
