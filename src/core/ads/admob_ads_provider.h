// A provider of the ad network's ads of one kind: a small queue of loaded ads, filled by caching
// passes and drained by shows, oldest first.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/core/ads/admob_ad.h"
#include "src/core/ads/ad_properties.h"
#include "src/core/ads/i_ad_provider.h"

namespace isle {

class RoutineRunner;
class User;

class IAdMobAdProvider {
 public:
  virtual ~IAdMobAdProvider() = default;
  virtual isle::AdType AdType() const = 0;
  virtual void Release() = 0;
  virtual engine::Routine StartCaching() = 0;
  virtual void ClearCache() = 0;
};

class AdMobBaseAdsProvider : public IAdProvider, public IAdMobAdProvider {
 public:
  AdMobBaseAdsProvider(RoutineRunner& routineRunner, int queueSize);

  // One declaration for both interfaces.
  isle::AdType AdType() const override = 0;
  isle::AdState AdState() const override { return _adState; }
  bool IsReady() const override;
  bool ShowAd(VideoSource source, std::function<void(bool watched)> callback) override;

  void Release() override;
  engine::Routine StartCaching() override;
  void ClearCache() override;

  std::size_t QueuedAds() const { return _loadedAds.size(); }

 protected:
  virtual std::string GetAdId() const = 0;
  virtual std::shared_ptr<IAdMobAd> CreateAd(std::string adUnitId) = 0;
  RoutineRunner& _routineRunner;

 private:
  void UpdateAdState(isle::AdState fallbackState);
  void OnAdShown(bool impressionRecorded, bool completed);

  int _queueSize;
  std::deque<std::shared_ptr<IAdMobAd>> _loadedAds;
  // The ad on screen keeps itself alive; a provider let go of while it shows lets go of it too.
  std::weak_ptr<IAdMobAd> _shownAd;
  isle::AdState _adState = isle::AdState::None;
  std::function<void(bool)> _callback;
  engine::Lifetime _lifetime;
};

// The rewarded videos, rewarded interstitials and app-open ads load their store's ad unit.
template <class TAd, AdType kType, AdProviderType kProviderType, class TProperties>
class AdMobSingleUnitAdsProvider final : public AdMobBaseAdsProvider {
 public:
  AdMobSingleUnitAdsProvider(RoutineRunner& routineRunner, const TProperties& properties)
      : AdMobBaseAdsProvider(routineRunner, properties.CacheSize), _properties(properties) {}

  isle::AdType AdType() const override { return kType; }
  isle::AdProviderType AdProviderType() const override { return kProviderType; }

 protected:
  std::string GetAdId() const override { return _properties.GetAdId(); }
  std::shared_ptr<IAdMobAd> CreateAd(std::string adUnitId) override {
    return std::make_shared<TAd>(_routineRunner, std::move(adUnitId));
  }

 private:
  const TProperties& _properties;
};

using AdMobVideoAdsProvider =
    AdMobSingleUnitAdsProvider<AdMobVideoAd, AdType::Video, AdProviderType::AdMobVideo, AdMobVideoAdsProperties>;
using AdMobRewardedInterstitialAdsProvider =
    AdMobSingleUnitAdsProvider<AdMobRewardedInterstitialAd, AdType::RewardedInterstitial,
                               AdProviderType::AdMobRewardedInterstitial, AdMobRewardedInterstitialAdsProperties>;
using AdMobAppOpenAdsProvider = AdMobSingleUnitAdsProvider<AdMobAppOpenAd, AdType::AppOpen,
                                                           AdProviderType::AdMobAppOpenAds, AdMobAppOpenAdsProperties>;

// Interstitials load the paying or the other players' ad unit, as the player stands at each pass.
class AdMobInterstitialAdsProvider final : public AdMobBaseAdsProvider {
 public:
  AdMobInterstitialAdsProvider(RoutineRunner& routineRunner, std::function<bool()> isPayingUser,
                               const AdMobInterstitialAdsProperties& properties)
      : AdMobBaseAdsProvider(routineRunner, properties.CacheSize),
        _isPayingUser(std::move(isPayingUser)),
        _properties(properties) {}

  isle::AdType AdType() const override { return AdType::Interstitial; }
  isle::AdProviderType AdProviderType() const override { return AdProviderType::AdMobInterstitial; }

 protected:
  std::string GetAdId() const override { return _properties.GetAdId(_isPayingUser && _isPayingUser()); }
  std::shared_ptr<IAdMobAd> CreateAd(std::string adUnitId) override {
    return std::make_shared<AdMobInterstitialAd>(_routineRunner, std::move(adUnitId));
  }

 private:
  std::function<bool()> _isPayingUser;
  const AdMobInterstitialAdsProperties& _properties;
};

}  // namespace isle
