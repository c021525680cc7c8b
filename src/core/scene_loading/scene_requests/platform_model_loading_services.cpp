/*
 * Does the platform's share of a model load by passing the work on to the consent managers,
 * FirebaseManager and Analytics. Ad consent links the steps: its current state goes into the
 * Firebase start, and a listener carries later changes there. The one piece of state is that
 * listener's handle, where 0 means not subscribed.
 */
#include "src/core/scene_loading/scene_requests/platform_model_loading_services.h"

#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/adsanalytics/firebase/firebase_manager.h"
#include "src/adsanalytics/firebase/firebase_remote_config.h"
#include "src/core/ads/ad_consent_manager.h"
#include "src/core/consent/consent_manager.h"
#include "src/core/consent/korvel_consent_manager.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/model/device/device.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/game_server/web_service.h"
#include "src/core/model/model.h"
#include "src/core/settings/settings.h"

namespace isle {

PlatformModelLoadingServices::~PlatformModelLoadingServices() {
  // The handle belongs to this object, so replacing the services takes the old listener away
  // instead of leaving two behind.
  if (_adConsentHandle != 0) AdConsentManager::RemoveConsentListener(_adConsentHandle);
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

void PlatformModelLoadingServices::SendStartUpAnalytics(Model& model) {
  UserProperties::SetNotificationsEnabled(model.GetDevice().GetSettings().NotificationsEnabled());
  Game* game = model.GetGame();
  // A count of 1 is the first session; from 2 on nothing is sent. A model may have no game, so
  // that is tested before the stats are read.
  if (game != nullptr && game->GameStats().NumberOfTimesPlayed().Value() == 1) {
    const IFirebaseRemoteConfig* remoteConfig = FirebaseManager::RemoteConfig();
    // With no remote configuration the first value is false, the same as for one that did not
    // connect.
    Analytics::LogFirstSessionDataSync(remoteConfig != nullptr && remoteConfig->DidConnectWithServer(),
                                       model.GetForever().GetGameServer().WebService().LastSyncSuccess());
  }
}

void PlatformModelLoadingServices::RecordConsent(Model& model) { KorvelConsentManager::TrySendDataToServer(model); }

}  // namespace isle
