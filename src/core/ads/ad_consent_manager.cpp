#include "src/core/ads/ad_consent_manager.h"

#include <utility>

namespace isle {

namespace {
std::shared_ptr<IAdConsentRequester>& Requester() {
  static std::shared_ptr<IAdConsentRequester> requester = std::make_shared<AdConsentRequesterDummy>();
  return requester;
}
}  // namespace

bool AdConsentManager::HasConsent() { return Requester()->HasConsent(); }

void AdConsentManager::SetRequester(std::shared_ptr<IAdConsentRequester> requester) {
  Requester() = requester ? std::move(requester) : std::make_shared<AdConsentRequesterDummy>();
  NotifyConsentChanged();
}

void AdConsentManager::NotifyConsentChanged() { ConsentChangedEvent().Fire(HasConsent()); }

engine::Event<bool>& AdConsentManager::ConsentChangedEvent() {
  static engine::Event<bool> event;
  return event;
}

}  // namespace isle
