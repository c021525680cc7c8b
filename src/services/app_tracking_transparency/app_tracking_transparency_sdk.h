// The tracking-transparency permission as the game sees it. Platforms without the rule use the
// stub, which reports it unavailable; this desktop applies the rule through its own prompt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace isle {

class IATTImplementation;

class AppTrackingTransparencySDK {
 public:
  enum class TrackingConsentStatus : std::int32_t {
    NotDetermined = 0,
    Authorized = 1,
    Denied = 2,
    Restricted = 3,
    Unknown = 4,
    UnavailableOnOSVersion = 5,
  };
  using RequestTrackingConsentCallback = std::function<void(TrackingConsentStatus)>;

  static bool Available();
  static bool PermissionRequired();
  static TrackingConsentStatus ConsentStatus();
  static void RequestAppTrackingConsent(RequestTrackingConsentCallback responseCallback);

  // Tests: null goes back to the platform's own.
  static void SetImplementationForTests(std::shared_ptr<IATTImplementation> implementation);
};

using TrackingConsentStatus = AppTrackingTransparencySDK::TrackingConsentStatus;

class IATTImplementation {
 public:
  virtual ~IATTImplementation() = default;
  virtual bool AvailableOnPlatform() = 0;
  virtual bool PermissionRequired() = 0;
  virtual TrackingConsentStatus ConsentStatus() = 0;
  virtual void RequestAppTrackingConsent(AppTrackingTransparencySDK::RequestTrackingConsentCallback callback) = 0;
};

class ATTStubImplementation final : public IATTImplementation {
 public:
  bool AvailableOnPlatform() override { return false; }
  bool PermissionRequired() override { return false; }
  TrackingConsentStatus ConsentStatus() override { return TrackingConsentStatus::Unknown; }
  void RequestAppTrackingConsent(AppTrackingTransparencySDK::RequestTrackingConsentCallback callback) override;
};

// Over the platform's permission prompt; its answers arrive as the response words below.
class ATTPlatformImplementation final : public IATTImplementation {
 public:
  bool AvailableOnPlatform() override;
  bool PermissionRequired() override;
  TrackingConsentStatus ConsentStatus() override;
  void RequestAppTrackingConsent(AppTrackingTransparencySDK::RequestTrackingConsentCallback callback) override;
};

class ATTUtils {
 public:
  // "NotDetermined", "Denied", "Authorized", "UnavailableOnOSVersion", "Restricted", exactly; any
  // other text is Unknown.
  static TrackingConsentStatus ResponseStringToConsentStatus(std::string_view response);
};

}  // namespace isle
