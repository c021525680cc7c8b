// The game's advertising: for now the rewarded videos of speed-ups and the level-up bonus ads, over the
// ad network's SDK.
// Its save branch is kept as read until the other ad managers store their state in it.
#pragma once

#include <memory>

#include "src/adsanalytics/ads/base_video_ads_manager.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Ads final : public IStorable {
 public:
  Ads(StorageDictionary storage, std::shared_ptr<sdk::IRewardedVideoSdk> videos);

  isle::VideoAds2Manager& VideoAds2Manager() { return _videoAds2Manager; }
  // The level-up bonus reward's ads.
  RewardedInterstitialAdsManager& RewardedInterstitialLevelUpManager() { return _rewardedInterstitialLevelUpManager; }

  StorageDictionary Serialize() const override { return _storage; }

 private:
  StorageDictionary _storage;
  isle::VideoAds2Manager _videoAds2Manager;
  RewardedInterstitialAdsManager _rewardedInterstitialLevelUpManager;
};

}  // namespace isle
