// The game's advertising: the provider pool and the ad managers, which the game hands to the
// features that offer ads. Each stored manager keeps its state in a branch of its own.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "src/core/ads/ad_properties.h"
#include "src/core/ads/ad_provider_pool.h"
#include "src/core/ads/app_open_ads_manager.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/core/ads/interstitial_ads_manager.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Ads final : public IStorable {
 public:
  static constexpr std::string_view VideoAds1ManagerStorageKey = "VideoAds1Manager";
  static constexpr std::string_view VideoAds2ManagerStorageKey = "VideoAds2Manager";
  static constexpr std::string_view VideoAds3ManagerStorageKey = "VideoAds3Manager";
  static constexpr std::string_view RewardedInterstitialManagerStorageKey = "RewardedInterstitialManager";
  static constexpr std::string_view RewardedInterstitialLevelUpManagerStorageKey = "RewardedInterstitialLevelUpManager";
  static constexpr std::string_view AppOpenAdsManagerStorageKey = "AppOpenAdsManager";

  Ads(StorageDictionary storage, std::function<bool()> isPayingUser, const AdsProperties& properties,
      AdsServices services);
  ~Ads() override;

  isle::AdProviderPool& AdProviderPool() { return *_adProviderPool; }
  isle::VideoAds1Manager& VideoAds1Manager() { return *_videoAds1Manager; }
  isle::VideoAds2Manager& VideoAds2Manager() { return *_videoAds2Manager; }
  isle::VideoAds3Manager& VideoAds3Manager() { return *_videoAds3Manager; }
  RewardedInterstitialAdsManager& RewardedInterstitialManager() { return *_rewardedInterstitialManager; }
  // The level-up bonus reward's ads.
  RewardedInterstitialAdsManager& RewardedInterstitialLevelUpManager() { return *_rewardedInterstitialLevelUpManager; }
  isle::AppOpenAdsManager& AppOpenAdsManager() { return *_appOpenAdsManager; }
  isle::InterstitialAdsManager& InterstitialAdsManager() { return *_interstitialAdsManager; }

  void Release();
  void ApplicationPaused(bool paused);
  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  // Held here so that the managers can keep a reference for their whole life.
  AdsServices _services;
  std::unique_ptr<isle::AdProviderPool> _adProviderPool;
  std::unique_ptr<isle::VideoAds1Manager> _videoAds1Manager;
  std::unique_ptr<isle::VideoAds2Manager> _videoAds2Manager;
  std::unique_ptr<isle::VideoAds3Manager> _videoAds3Manager;
  std::unique_ptr<RewardedInterstitialAdsManager> _rewardedInterstitialManager;
  std::unique_ptr<RewardedInterstitialAdsManager> _rewardedInterstitialLevelUpManager;
  std::unique_ptr<isle::AppOpenAdsManager> _appOpenAdsManager;
  std::unique_ptr<isle::InterstitialAdsManager> _interstitialAdsManager;
};

}  // namespace isle
