// One full-screen ad of the ad network for one ad unit, from its load until it is destroyed: it
// loads once, shows at most once, tells its provider how the show ended, and destroys the
// network's ad only after the network paid for it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "src/adsanalytics/ads/ad_type.h"
#include "src/adsanalytics/ads/video_source.h"

namespace isle {

class RoutineRunner;

class IAdMobAd {
 public:
  // Called at most once per show, on the main thread, after the ad closed or failed to show.
  using AdShownEventHandler = std::function<void(bool impressionRecorded, bool completed)>;

  virtual ~IAdMobAd() = default;
  virtual const std::string& UniqueIdentifier() const = 0;
  virtual isle::AdProviderType AdProviderType() const = 0;
  virtual std::string AdapterName() const = 0;
  virtual bool IsLoaded() const = 0;
  virtual bool IsPaid() const = 0;
  virtual void Release() = 0;
  virtual engine::Routine LoadAd() = 0;
  virtual bool ShowAd(VideoSource source, AdShownEventHandler callback) = 0;
};

// What sets the four kinds of ad apart.
struct AdMobAdKind {
  sdk::FullScreenAdKind SdkKind;
  isle::AdProviderType ProviderType;
  // Whether the show waits for the reward; without one every closed ad counts as completed.
  bool Rewarded;
  isle::AdType AdType;
  bool ReportsLoads;
  // The provider class, which names the ad's log lines.
  std::string_view LogPrefix;
  // The analytics screen the ad is while on screen, followed by the adapter's name.
  std::string_view ScreenNamePrefix;
};

class AdMobFullScreenAd : public IAdMobAd, public std::enable_shared_from_this<AdMobFullScreenAd> {
 public:
  AdMobFullScreenAd(const AdMobAdKind& kind, RoutineRunner& routineRunner, std::string adUnitId);
  ~AdMobFullScreenAd() override;

  const std::string& UniqueIdentifier() const override { return _uniqueIdentifier; }
  isle::AdProviderType AdProviderType() const override { return _kind.ProviderType; }
  std::string AdapterName() const override;
  bool IsLoaded() const override;
  bool IsPaid() const override { return _isPaid; }
  void Release() override;
  engine::Routine LoadAd() override;
  bool ShowAd(VideoSource source, AdShownEventHandler callback) override;

 private:
  void OnAdLoaded(std::shared_ptr<sdk::IFullScreenAd> ad, std::optional<sdk::AdError> error);
  void OnAdPaid(const sdk::AdValue& value);
  void ExecuteAdClosedOnMainThread();
  std::string AdSource() const;

  const AdMobAdKind& _kind;
  RoutineRunner& _routineRunner;
  std::string _adUnitId;
  std::shared_ptr<sdk::IFullScreenAd> _ad;
  VideoSource _source = VideoSource::Unknown;
  AdShownEventHandler _callback;
  std::optional<bool> _loadStatus;
  std::string _screenName;
  bool _shown = false;
  bool _opened = false;
  bool _impressionRecorded = false;
  bool _isPaid = false;
  bool _completedAd = false;
  bool _closed = false;
  std::string _uniqueIdentifier;
  std::shared_ptr<AdMobFullScreenAd> _self;
  engine::Lifetime _lifetime;
};

class AdMobVideoAd final : public AdMobFullScreenAd {
 public:
  static const AdMobAdKind Kind;
  AdMobVideoAd(RoutineRunner& routineRunner, std::string adUnitId)
      : AdMobFullScreenAd(Kind, routineRunner, std::move(adUnitId)) {}
};

class AdMobRewardedInterstitialAd final : public AdMobFullScreenAd {
 public:
  static const AdMobAdKind Kind;
  AdMobRewardedInterstitialAd(RoutineRunner& routineRunner, std::string adUnitId)
      : AdMobFullScreenAd(Kind, routineRunner, std::move(adUnitId)) {}
};

class AdMobInterstitialAd final : public AdMobFullScreenAd {
 public:
  static const AdMobAdKind Kind;
  AdMobInterstitialAd(RoutineRunner& routineRunner, std::string adUnitId)
      : AdMobFullScreenAd(Kind, routineRunner, std::move(adUnitId)) {}
};

class AdMobAppOpenAd final : public AdMobFullScreenAd {
 public:
  static const AdMobAdKind Kind;
  AdMobAppOpenAd(RoutineRunner& routineRunner, std::string adUnitId)
      : AdMobFullScreenAd(Kind, routineRunner, std::move(adUnitId)) {}
};

}  // namespace isle
