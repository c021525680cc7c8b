#include "src/core/scene_loading/scene_requests/platform_model_loading_services.h"

#include "src/adsanalytics/firebase/firebase_manager.h"
#include "src/core/ads/ad_consent_manager.h"
#include "src/core/consent/consent_manager.h"
#include "src/core/consent/korvel_consent_manager.h"

namespace isle {

PlatformModelLoadingServices::~PlatformModelLoadingServices() {
  if (_adConsentHandle != 0) AdConsentManager::ConsentChangedEvent().Remove(_adConsentHandle);
}

engine::Routine PlatformModelLoadingServices::RequestConsent() { co_yield ConsentManager::RequestConsentRoutine(); }

engine::Routine PlatformModelLoadingServices::InitializeRemoteConfiguration() {
  co_yield FirebaseManager::Initialize(AdConsentManager::HasConsent());
  // Subscribed whether or not the services started; a later model load subscribes nothing more.
  if (_adConsentHandle == 0) {
    _adConsentHandle = AdConsentManager::ConsentChangedEvent().Add(&FirebaseManager::OnAdConsentChanged);
  }
}

engine::Routine PlatformModelLoadingServices::SyncRemoteConfiguration() { co_yield FirebaseManager::SyncWithServer(); }

void PlatformModelLoadingServices::RecordConsent(Model& model) { KorvelConsentManager::TrySendDataToServer(model); }

}  // namespace isle
