/*
 * Runs the consent steps in order, each one yielded so that the next waits for it; without
 * tracking permission, ad consent information is only updated, without waiting.
 */
#include "src/core/consent/consent_manager.h"

#include "src/core/ads/ad_consent_manager.h"
#include "src/core/consent/apple_att_manager.h"
#include "src/core/consent/korvel_consent_manager.h"

namespace isle {

engine::Routine ConsentManager::RequestConsentRoutine() {
  co_yield KorvelConsentManager::RequestConsentRoutine();
  co_yield AppleATTManager::RequestATTIfRequiredRoutine();
  if (AppleATTManager::HasConsent()) {
    co_yield AdConsentManager::RequestConsentRoutine();
  } else {
    AdConsentManager::UpdateConsentInformation();
  }
}

}  // namespace isle
