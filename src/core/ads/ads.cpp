/*
 * Builds the pool of ad providers and the managers for each use of ads on top of it, and passes
 * pause, release and saving on to them. Each manager with lasting state gets its own section of
 * the storage under its own key, and Serialize writes it back under that same key.
 */
#include "src/core/ads/ads.h"

#include <utility>

namespace isle {

Ads::Ads(StorageDictionary storage, std::function<bool()> isPayingUser, const AdsProperties& properties,
         AdsServices services)
    : _storage(std::move(storage)), _services(std::move(services)) {
  // The pool comes first because every manager below is given a reference to it. The services are
  // read from the member, as the parameter has already been moved from.
  _adProviderPool = std::make_unique<isle::AdProviderPool>(_services.Runner, std::move(isPayingUser),
                                                           _services.CriticalProcesses, properties.AdMob);
  _videoAds1Manager = std::make_unique<isle::VideoAds1Manager>(_storage.GetStorageDict(VideoAds1ManagerStorageKey),
                                                               *_adProviderPool, _services, properties.VideoAds1);
  _videoAds2Manager = std::make_unique<isle::VideoAds2Manager>(_storage.GetStorageDict(VideoAds2ManagerStorageKey),
                                                               *_adProviderPool, _services, properties.VideoAds2);
  _videoAds3Manager = std::make_unique<isle::VideoAds3Manager>(_storage.GetStorageDict(VideoAds3ManagerStorageKey),
                                                               *_adProviderPool, _services, properties.VideoAds3);
  _rewardedInterstitialManager = std::make_unique<RewardedInterstitialAdsManager>(
      _storage.GetStorageDict(RewardedInterstitialManagerStorageKey), *_adProviderPool, _services,
      properties.RewardedInterstitial);
  // The same class as the manager above, kept apart by its own storage key and properties.
  _rewardedInterstitialLevelUpManager = std::make_unique<RewardedInterstitialAdsManager>(
      _storage.GetStorageDict(RewardedInterstitialLevelUpManagerStorageKey), *_adProviderPool, _services,
      properties.RewardedInterstitialLevelUp);
  _appOpenAdsManager = std::make_unique<isle::AppOpenAdsManager>(
      _storage.GetStorageDict(AppOpenAdsManagerStorageKey), *_adProviderPool, _services, properties.AppOpenAds);
  // Takes no storage section, which is why Serialize leaves it out.
  _interstitialAdsManager =
      std::make_unique<isle::InterstitialAdsManager>(properties.InterstitialAds, *_adProviderPool, _services);
}

Ads::~Ads() = default;

void Ads::Release() {
  _adProviderPool->Release();
  _appOpenAdsManager->Release();
}

void Ads::ApplicationPaused(bool paused) {
  _adProviderPool->ApplicationPaused(paused);
  _appOpenAdsManager->ApplicationPause(paused);
}

StorageDictionary Ads::Serialize() const {
  // Starts from a copy of the loaded storage, so entries that no manager here writes are carried
  // over. A manager added to the constructor with a storage key needs its line below too, or its
  // changes are not saved.
  StorageDictionary storage = _storage;
  storage.Set(VideoAds1ManagerStorageKey, static_cast<const IStorable*>(_videoAds1Manager.get()));
  storage.Set(VideoAds2ManagerStorageKey, static_cast<const IStorable*>(_videoAds2Manager.get()));
  storage.Set(VideoAds3ManagerStorageKey, static_cast<const IStorable*>(_videoAds3Manager.get()));
  storage.Set(RewardedInterstitialManagerStorageKey, static_cast<const IStorable*>(_rewardedInterstitialManager.get()));
  storage.Set(RewardedInterstitialLevelUpManagerStorageKey,
              static_cast<const IStorable*>(_rewardedInterstitialLevelUpManager.get()));
  storage.Set(AppOpenAdsManagerStorageKey, static_cast<const IStorable*>(_appOpenAdsManager.get()));
  return storage;
}

}  // namespace isle
