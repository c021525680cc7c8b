/*
 * Hands one shared video SDK to both ad managers and keeps the save branch.
 */
#include "src/adsanalytics/ads/ads.h"

#include <utility>

namespace isle {

Ads::Ads(StorageDictionary storage, std::shared_ptr<sdk::IRewardedVideoSdk> videos)
    : _storage(std::move(storage)), _videoAds2Manager(videos), _rewardedInterstitialLevelUpManager(std::move(videos)) {}

}  // namespace isle
