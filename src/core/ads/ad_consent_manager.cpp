/*
 * Passes consent questions to a replaceable requester and tells listeners when the answer may have
 * changed. The requester and the event live in the current loop's run state, not in globals.
 * Reading, notifying and removing a listener also work without a loop, falling back to a dummy
 * requester or doing nothing; setting a requester or reaching the event needs a loop and throws
 * otherwise.
 */
#include "src/core/ads/ad_consent_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/loop.h"

#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

struct ConsentRun {
  // Starts as a dummy and is kept non-null by SetRequester and ReleaseRequester, so callers use it
  // without a check.
  std::shared_ptr<IAdConsentRequester> requester = std::make_shared<AdConsentRequesterDummy>();
  engine::Event<bool> changed;
};

ConsentRun* FindRun() {
  const engine::Loop* loop = engine::Loop::Current();
  return loop != nullptr ? loop->FindRunState<ConsentRun>() : nullptr;
}

ConsentRun& Run() {
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr) throw std::logic_error("The advertising consent is kept only while the loop runs.");
  return loop->RunState<ConsentRun>();
}

std::shared_ptr<IAdConsentRequester> Requester() {
  if (const ConsentRun* run = FindRun()) return run->requester;
  return std::make_shared<AdConsentRequesterDummy>();
}

}  // namespace

bool AdConsentManager::HasConsent() { return Requester()->HasConsent(); }

bool AdConsentManager::CanManageConsent() { return Requester()->CanManageConsent(); }

void AdConsentManager::UpdateConsentInformation() { Requester()->UpdateConsentInformation(); }

void AdConsentManager::RequestConsent(ConsentCallback callback) {
  // Kept alive for the answer even when the application swaps requesters meanwhile.
  std::shared_ptr<IAdConsentRequester> requester = Requester();
  // The caller's callback runs before the listeners are notified, and it may be empty.
  requester->RequestConsent([callback = std::move(callback)](bool success) {
    if (callback) callback(success);
    NotifyConsentChanged();
  });
}

engine::Routine AdConsentManager::RequestConsentRoutine() {
  // Shared with the callback, so an answer that comes after the routine has been dropped still
  // writes to live memory. The routine ends on any answer, a refusal included.
  auto answered = std::make_shared<bool>(false);
  RequestConsent([answered](bool) { *answered = true; });
  while (!*answered) co_yield nullptr;
}

void AdConsentManager::ManageConsent(ConsentCallback callback) {
  std::shared_ptr<IAdConsentRequester> requester = Requester();
  // Answers false right away and notifies nobody, as nothing has changed.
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
    // Only a failure opens a popup, and that includes the immediate false when consent cannot be
    // managed.
    if (success) return;
    auto request = std::make_shared<GenericPopupRequest>("consent_failed_to_show", GameContext::Default);
    request->SetTexts(Localization::Key("error"), Localization::Key("social_code_error"), std::nullopt,
                      TextStyleType::Default_Black)
        .SetLeftOkButton({}, ButtonStyleType::RectangleLarge_Green);
    popupManager.RequestInActiveSequence(std::move(request));
  });
}

void AdConsentManager::SetRequester(std::shared_ptr<IAdConsentRequester> requester) {
  // Null puts the dummy back instead of being stored.
  Run().requester = requester ? std::move(requester) : std::make_shared<AdConsentRequesterDummy>();
  NotifyConsentChanged();
}

void AdConsentManager::ReleaseRequester() {
  // Unlike SetRequester, this fires no event and does not throw when there is no loop.
  if (ConsentRun* run = FindRun()) run->requester = std::make_shared<AdConsentRequesterDummy>();
}

void AdConsentManager::NotifyConsentChanged() {
  // Sends what the current requester reports now, not the success flag of the request that led
  // here.
  if (ConsentRun* run = FindRun()) run->changed.Fire(HasConsent());
}

engine::Event<bool>& AdConsentManager::ConsentChangedEvent() { return Run().changed; }

void AdConsentManager::RemoveConsentListener(engine::EventHandle handle) {
  // Does nothing once the run state is gone, so a listener can be removed late during shutdown.
  if (ConsentRun* run = FindRun()) run->changed.Remove(handle);
}

}  // namespace isle
