// The game's view of the native bridge: device identifiers and the install referrer, each of which
// may be empty, and the platform's busy indicator.
#pragma once

#include <string>
#include <string_view>

namespace isle {

class NativeBindings {
 public:
  // Starts the native side (reads the device's identifiers) once at launch.
  static void Initialize();

  static std::string Referrer();
  static std::string DeviceUUID();
  static std::string UniqueID();
  static std::string AdvertisingID();
  static std::string VendorID();
  static void ShowSpinner();
  static void HideSpinner();
  // The store's page of the application, for rating it.
  static void RateThisApp(std::string_view applicationId);
};

}  // namespace isle
