/*
 * Answers tracking-permission queries by forwarding static calls to one process-wide
 * implementation, created on first use and replaceable by tests. The platform implementation asks
 * the SDK, turns its status into a word and then turns that word into the game's own enum, so a
 * direct query and a prompt answer go through the same conversion. A mutex guards the shared
 * pointer, not the calls made through it.
 */
#include "src/services/app_tracking_transparency/app_tracking_transparency_sdk.h"

#include <mutex>
#include <utility>

#include "sdk/consent/tracking_transparency_sdk.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::shared_ptr<IATTImplementation>& Current() {
  // Never destroyed: other threads may reach it until the process ends
  static std::shared_ptr<IATTImplementation>& implementation = *new std::shared_ptr<IATTImplementation>();
  return implementation;
}

std::shared_ptr<IATTImplementation> CreateInstance() { return std::make_shared<ATTPlatformImplementation>(); }

// Returns a copy of the pointer, so the lock is released before the caller uses it. A callback may
// therefore call back into this class without deadlock, and an implementation swapped out mid-call
// lives until that call ends.
std::shared_ptr<IATTImplementation> Implementation() {
  std::lock_guard guard(Lock());
  if (!Current()) Current() = CreateInstance();
  return Current();
}

std::string_view ResponseString(sdk::TrackingStatus status) {
  switch (status) {
    case sdk::TrackingStatus::NotDetermined: return "NotDetermined";
    case sdk::TrackingStatus::Restricted: return "Restricted";
    case sdk::TrackingStatus::Denied: return "Denied";
    case sdk::TrackingStatus::Authorized: return "Authorized";
  }
  // Reached only by a value outside the four enumerators; the word matches nothing in
  // ResponseStringToConsentStatus and so ends as TrackingConsentStatus::Unknown.
  return "Unknown";
}

}  // namespace

bool AppTrackingTransparencySDK::Available() { return Implementation()->AvailableOnPlatform(); }
bool AppTrackingTransparencySDK::PermissionRequired() { return Implementation()->PermissionRequired(); }
TrackingConsentStatus AppTrackingTransparencySDK::ConsentStatus() { return Implementation()->ConsentStatus(); }
void AppTrackingTransparencySDK::RequestAppTrackingConsent(RequestTrackingConsentCallback responseCallback) {
  Implementation()->RequestAppTrackingConsent(std::move(responseCallback));
}

void AppTrackingTransparencySDK::SetImplementationForTests(std::shared_ptr<IATTImplementation> implementation) {
  std::lock_guard guard(Lock());
  Current() = std::move(implementation);
}

void ATTStubImplementation::RequestAppTrackingConsent(
    AppTrackingTransparencySDK::RequestTrackingConsentCallback callback) {
  // Runs the callback before returning, so a caller waiting for an answer still gets one. An empty
  // callback is skipped, since calling an empty std::function throws.
  if (callback) callback(ATTUtils::ResponseStringToConsentStatus("Unknown"));
}

bool ATTPlatformImplementation::AvailableOnPlatform() { return sdk::TrackingTransparencySdk::Get()->Available(); }
bool ATTPlatformImplementation::PermissionRequired() {
  return sdk::TrackingTransparencySdk::Get()->PermissionRequired();
}
TrackingConsentStatus ATTPlatformImplementation::ConsentStatus() {
  return ATTUtils::ResponseStringToConsentStatus(ResponseString(sdk::TrackingTransparencySdk::Get()->Status()));
}
void ATTPlatformImplementation::RequestAppTrackingConsent(
    AppTrackingTransparencySDK::RequestTrackingConsentCallback callback) {
  const auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb("att_request_tracking_authorization");
  // The lambda owns the callback, so it stays valid if the answer comes after this method has
  // returned.
  sdk::TrackingTransparencySdk::Get()->RequestTrackingAuthorization(
      [callback = std::move(callback)](sdk::TrackingStatus status) {
        if (callback) callback(ATTUtils::ResponseStringToConsentStatus(ResponseString(status)));
      });
  breadcrumb->Complete();
}

// Matching is case-sensitive: "Denied" gives Denied (2), while "denied" or empty text falls
// through to Unknown (4).
TrackingConsentStatus ATTUtils::ResponseStringToConsentStatus(std::string_view response) {
  if (response == "NotDetermined") return TrackingConsentStatus::NotDetermined;
  if (response == "Denied") return TrackingConsentStatus::Denied;
  if (response == "Authorized") return TrackingConsentStatus::Authorized;
  if (response == "UnavailableOnOSVersion") return TrackingConsentStatus::UnavailableOnOSVersion;
  if (response == "Restricted") return TrackingConsentStatus::Restricted;
  return TrackingConsentStatus::Unknown;
}

}  // namespace isle
