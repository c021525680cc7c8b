#include "src/core/ads/ad_consent_manager.h"

#include <utility>

#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {
std::shared_ptr<IAdConsentRequester>& Requester() {
  static std::shared_ptr<IAdConsentRequester> requester = std::make_shared<AdConsentRequesterDummy>();
  return requester;
}
}  // namespace

bool AdConsentManager::HasConsent() { return Requester()->HasConsent(); }

bool AdConsentManager::CanManageConsent() { return Requester()->CanManageConsent(); }

void AdConsentManager::UpdateConsentInformation() { Requester()->UpdateConsentInformation(); }

void AdConsentManager::RequestConsent(ConsentCallback callback) {
  // Kept alive for the answer even when the application swaps requesters meanwhile.
  std::shared_ptr<IAdConsentRequester> requester = Requester();
  requester->RequestConsent([callback = std::move(callback)](bool success) {
    if (callback) callback(success);
    NotifyConsentChanged();
  });
}

engine::Routine AdConsentManager::RequestConsentRoutine() {
  auto answered = std::make_shared<bool>(false);
  RequestConsent([answered](bool) { *answered = true; });
  while (!*answered) co_yield nullptr;
}

void AdConsentManager::ManageConsent(ConsentCallback callback) {
  std::shared_ptr<IAdConsentRequester> requester = Requester();
  if (!requester->CanManageConsent()) {
    if (callback) callback(false);
    return;
  }
  requester->ManageConsent([callback = std::move(callback)](bool success) {
    if (callback) callback(success);
    NotifyConsentChanged();
  });
}

void AdConsentManager::ManageConsent(PopupManager& popupManager) {
  // The popup manager outlives the settings that ask; the answer comes while it still stands.
  ManageConsent([&popupManager](bool success) {
    if (success) return;
    auto request = std::make_shared<GenericPopupRequest>("consent_failed_to_show", GameContext::Default);
    request->SetTexts(Localization::Key("error"), Localization::Key("social_code_error"), std::nullopt,
                      TextStyleType::Default_Black)
        .SetLeftOkButton({}, ButtonStyleType::RectangleLarge_Green);
    popupManager.RequestInActiveSequence(std::move(request));
  });
}

void AdConsentManager::SetRequester(std::shared_ptr<IAdConsentRequester> requester) {
  Requester() = requester ? std::move(requester) : std::make_shared<AdConsentRequesterDummy>();
  NotifyConsentChanged();
}

void AdConsentManager::ReleaseRequester() { Requester() = std::make_shared<AdConsentRequesterDummy>(); }

void AdConsentManager::NotifyConsentChanged() { ConsentChangedEvent().Fire(HasConsent()); }

engine::Event<bool>& AdConsentManager::ConsentChangedEvent() {
  static engine::Event<bool> event;
  return event;
}

}  // namespace isle
