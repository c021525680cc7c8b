#include "src/core/consent/apple_att_manager.h"

#include <memory>
#include <utility>

#include "sdk/consent/tracking_transparency_sdk.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"

namespace isle {

bool AppleATTManager::HasConsent() {
  const std::shared_ptr<sdk::ITrackingTransparencySdk> sdk = sdk::TrackingTransparencySdk::Get();
  if (sdk->Available() && sdk->PermissionRequired()) return sdk->Status() == sdk::TrackingStatus::Authorized;
  return true;
}

bool AppleATTManager::ShouldAskPermission() {
  const std::shared_ptr<sdk::ITrackingTransparencySdk> sdk = sdk::TrackingTransparencySdk::Get();
  return sdk->Available() && sdk->PermissionRequired() && sdk->Status() == sdk::TrackingStatus::NotDetermined;
}

void AppleATTManager::RequestConsentIfRequired(std::function<void()> callback) {
  if (HasConsent() || !ShouldAskPermission()) {
    if (callback) callback();
    return;
  }
  sdk::TrackingTransparencySdk::Get()->RequestTrackingAuthorization(
      [callback = std::move(callback)](sdk::TrackingStatus) {
        if (callback) MainThreadDispatcher::InvokeOnMainThread(callback);
      });
}

engine::Routine AppleATTManager::RequestATTIfRequiredRoutine() {
  auto answered = std::make_shared<bool>(false);
  RequestConsentIfRequired([answered] { *answered = true; });
  while (!*answered) co_yield nullptr;
}

}  // namespace isle
