// The game's analytics events, logged to the platform analytics when it is available.
#pragma once

#include <string_view>

namespace isle {

class DeviceInfo;

class Analytics {
 public:
  static void DeviceUUID(std::string_view id);
  static void UUID(std::string_view id);
  static void AdvertisersID(std::string_view id);
  static void VendorID(std::string_view id);
  static void DeviceInfo(const isle::DeviceInfo& info);
  static void SendAndroidInstallReferrerEvent(std::string_view referrer);
};

}  // namespace isle
