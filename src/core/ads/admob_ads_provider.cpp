/*
 * Keeps a queue of loaded ads and the state that the rest of the game sees. StartCaching tops the
 * queue up one load at a time, ShowAd takes ads from its front, and OnAdShown passes the result to
 * the caller of the show.
 */
#include "src/core/ads/admob_ads_provider.h"

#include <algorithm>
#include <utility>

namespace isle {

AdMobBaseAdsProvider::AdMobBaseAdsProvider(RoutineRunner& routineRunner, int queueSize)
    : _routineRunner(routineRunner), _queueSize(std::max(queueSize, 0)) {}

bool AdMobBaseAdsProvider::IsReady() const {
  return std::any_of(_loadedAds.begin(), _loadedAds.end(), [](const auto& ad) { return ad && ad->IsLoaded(); });
}

void AdMobBaseAdsProvider::UpdateAdState(isle::AdState fallbackState) {
  // The fallback counts only while no ad is loaded: a pass that starts with one ad in the queue
  // stays Available and not Requesting.
  _adState = IsReady() ? isle::AdState::Available : fallbackState;
  AvailabilityChangedEvent.Fire(*this);
}

engine::Routine AdMobBaseAdsProvider::StartCaching() {
  const engine::LifeGuard alive = _lifetime.guard();
  UpdateAdState(isle::AdState::Requesting);
  const std::string adUnitId = GetAdId();
  while (static_cast<int>(_loadedAds.size()) < _queueSize) {
    std::shared_ptr<IAdMobAd> ad = CreateAd(adUnitId);
    co_yield ad->LoadAd();
    // The provider may have been destroyed during the load, so the local guard is checked before
    // members are touched.
    if (!alive) co_return;
    if (ad->IsLoaded()) {
      _loadedAds.push_back(std::move(ad));
      UpdateAdState(isle::AdState::None);
    } else {
      ad->Release();
      UpdateAdState(isle::AdState::None);
      // One failed load ends the pass; ads loaded before it stay queued.
      break;
    }
  }
  UpdateAdState(isle::AdState::None);
}

bool AdMobBaseAdsProvider::ShowAd(VideoSource source, std::function<void(bool watched)> callback) {
  if (_adState == isle::AdState::Available) {
    _callback = std::move(callback);
    _adState = isle::AdState::Showing;
    while (!_loadedAds.empty()) {
      std::shared_ptr<IAdMobAd> ad = std::move(_loadedAds.front());
      _loadedAds.pop_front();
      if (ad && ad->ShowAd(source, _lifetime.Bind([this](bool impressionRecorded, bool completed) {
            OnAdShown(impressionRecorded, completed);
          }))) {
        _shownAd = ad;
        return true;
      }
      if (ad) ad->Release();
    }
    // No ad would show: the caller learns it from the false result and its callback is never
    // called.
    _callback = nullptr;
  }
  UpdateAdState(isle::AdState::None);
  return false;
}

void AdMobBaseAdsProvider::OnAdShown(bool impressionRecorded, bool completed) {
  UpdateAdState(isle::AdState::None);
  // The callback is taken out before it runs, so that it may start another show, which stores a
  // new one.
  if (std::function<void(bool)> callback = std::exchange(_callback, nullptr)) callback(impressionRecorded && completed);
  AvailabilityChangedEvent.Fire(*this);
}

void AdMobBaseAdsProvider::ClearCache() {
  for (const std::shared_ptr<IAdMobAd>& ad : _loadedAds) {
    if (ad) ad->Release();
  }
  _loadedAds.clear();
  UpdateAdState(isle::AdState::None);
}

void AdMobBaseAdsProvider::Release() {
  ClearCache();
  if (std::shared_ptr<IAdMobAd> shown = std::exchange(_shownAd, {}).lock()) shown->Release();
}

}  // namespace isle
