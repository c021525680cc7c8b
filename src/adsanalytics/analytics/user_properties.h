// The analytics user properties. Every property set is remembered, so that all of them can be sent
// again when the game returns from the background.
#pragma once

#include <cstdint>
#include <string_view>

namespace isle {

class UserProperties {
 public:
  static void SetTavikId(std::string_view userKey);
  // Also the platform analytics' user id.
  static void SetInstallId(std::string_view installId);
  static void SetCheaterDeveloperUser(bool developer);
  static void SetAdvertisingId(std::string_view id);
  static void SetVendorId(std::string_view id);
  static void SetNotificationsEnabled(bool enabled);
  static void SetLevelUserProperty(std::int32_t level);
  static void SetIAPConsumedCountUserProperty(std::int32_t count);
  // The device's local A/B groups, "_12A_7B_", or empty.
  static void SetLocalAbGroupUserProperty(std::string_view groups);
  // Seconds with the network state online and offline.
  static void SetTrackedTimeUserProperties(std::int64_t timeOnline, std::int64_t timeOffline);
  static void ForceSetAllUserProperties();

  // Forgets what was set, for tests.
  static void ResetForTests();
};

}  // namespace isle
