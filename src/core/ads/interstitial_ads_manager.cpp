/*
 * Shows interstitials while nothing holds them off and the session's cap is not reached. ShowAd
 * mutes the audio once a show starts, and OnInterstitialFinished restores it and counts the show.
 * The count is not saved, so each new manager begins at zero.
 */
#include "src/core/ads/interstitial_ads_manager.h"

#include <algorithm>

#include "src/core/ads/ad_provider_pool.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/managers/critical_processes.h"

namespace isle {

InterstitialAdsManager::InterstitialAdsManager(const InterstitialAdsProperties& properties, AdProviderPool& pool,
                                               const AdsServices& services)
    : _services(services),
      _properties(properties),
      _adWaterfall(std::make_unique<AdProviderCollection>(pool, AdType::Interstitial)) {
  // Only changes in the waterfall are passed on. A requester, a tutorial or the cap changes
  // IsReady without raising the event.
  _availabilityHandle = _adWaterfall->AvailabilityChangedEvent.Add([this] { AvailabilityChangedEvent.Fire(); });
}

InterstitialAdsManager::~InterstitialAdsManager() { _adWaterfall->AvailabilityChangedEvent.Remove(_availabilityHandle); }

bool InterstitialAdsManager::IsReady() const {
  // The tutorial query is optional; while unset it blocks nothing. A cap of 0 turns interstitials
  // off.
  if (_services.CriticalProcesses.HasCriticalProcess() || !_disableInterstitialsRequesters.empty() ||
      (_isTutorialRunning && _isTutorialRunning()) ||
      _interstitialsShownThisSession >= _properties.MaxPerSession) {
    return false;
  }
  return _adWaterfall->IsReady();
}

bool InterstitialAdsManager::ShowAd() {
  if (!IsReady()) return false;
  if (!_adWaterfall->ShowAd(_lifetime.Bind([this](bool success) { OnInterstitialFinished(success); }),
                            VideoSource::Interstitial)) {
    return false;
  }
  if (_services.MuteAudio) _services.MuteAudio(true);
  if (_services.GameStats != nullptr) _services.GameStats->InterstitialOpened();
  return true;
}

void InterstitialAdsManager::OnInterstitialFinished(bool success) {
  if (_services.MuteAudio) _services.MuteAudio(false);
  // A show refused after the manager was ready counts towards the cap as well.
  ++_interstitialsShownThisSession;
  if (_services.GameStats != nullptr) _services.GameStats->InterstitialWatched(success);
}

// A requester is held once however often it pushes, so a single pop releases it. The pointer
// serves as an identity and is never dereferenced.
void InterstitialAdsManager::PushDisableInterstitialsRequest(const void* requester) {
  if (std::find(_disableInterstitialsRequesters.begin(), _disableInterstitialsRequesters.end(), requester) ==
      _disableInterstitialsRequesters.end()) {
    _disableInterstitialsRequesters.push_back(requester);
  }
}

void InterstitialAdsManager::PopDisableInterstitialsRequest(const void* requester) {
  std::erase(_disableInterstitialsRequesters, requester);
}

}  // namespace isle
