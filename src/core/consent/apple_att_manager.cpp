/*
 * Reads the platform's tracking status and asks for permission only while it is still
 * undetermined. RequestConsentIfRequired reports through a callback, and the routine turns that
 * callback into a flag it waits on frame by frame.
 */
#include "src/core/consent/apple_att_manager.h"

#include <memory>
#include <utility>

#include "src/services/app_tracking_transparency/app_tracking_transparency_sdk.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"

namespace isle {

bool AppleATTManager::HasConsent() {
  using Sdk = AppTrackingTransparencySDK;
  if (Sdk::Available() && Sdk::PermissionRequired()) return Sdk::ConsentStatus() == TrackingConsentStatus::Authorized;
  return true;
}

bool AppleATTManager::ShouldAskPermission() {
  using Sdk = AppTrackingTransparencySDK;
  return Sdk::Available() && Sdk::PermissionRequired() && Sdk::ConsentStatus() == TrackingConsentStatus::NotDetermined;
}

void AppleATTManager::RequestConsentIfRequired(std::function<void()> callback) {
  if (HasConsent() || !ShouldAskPermission()) {
    if (callback) callback();
    return;
  }
  AppTrackingTransparencySDK::RequestAppTrackingConsent(
      [callback = std::move(callback)](TrackingConsentStatus) {
        // The answer itself is dropped: callers read HasConsent() afterwards. The callback is
        // passed to the main thread, whichever thread the platform answers on.
        if (callback) MainThreadDispatcher::InvokeOnMainThread(callback);
      });
}

engine::Routine AppleATTManager::RequestATTIfRequiredRoutine() {
  auto answered = std::make_shared<bool>(false);
  RequestConsentIfRequired([answered] { *answered = true; });
  while (!*answered) co_yield nullptr;
}

}  // namespace isle
