// A rewarded-video service of the game over the ad network's SDK. Videos that speed processes up
// and other rewards go through one; each reports whether the player watched to the end.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "src/adsanalytics/ads/video_source.h"

namespace sdk {
class IRewardedVideoSdk;
}

namespace isle {

class BaseVideoAdsManager {
 public:
  using AdWatchedDelegate = std::function<void(bool watched)>;

  explicit BaseVideoAdsManager(std::shared_ptr<sdk::IRewardedVideoSdk> videos);
  virtual ~BaseVideoAdsManager() = default;
  BaseVideoAdsManager(const BaseVideoAdsManager&) = delete;
  BaseVideoAdsManager& operator=(const BaseVideoAdsManager&) = delete;

  bool IsReady() const;
  // True when a video started; the callback reports later whether it was watched. Otherwise the
  // callback is told false at once. The callback is called exactly once either way.
  bool ShowAd(AdWatchedDelegate callback, VideoSource source);

 protected:
  // As log lines name the manager.
  virtual std::string_view ClassName() const = 0;

 private:
  std::shared_ptr<sdk::IRewardedVideoSdk> _videos;
};

// The rewarded videos of speed-ups and building rewards.
class VideoAds2Manager final : public BaseVideoAdsManager {
 public:
  using BaseVideoAdsManager::BaseVideoAdsManager;

 protected:
  std::string_view ClassName() const override { return "VideoAds2Manager"; }
};

// Rewarded interstitial ads, which the game offers before showing them; until the ad network's own
// format exists they play through the rewarded-video service.
class RewardedInterstitialAdsManager final : public BaseVideoAdsManager {
 public:
  // Until the rewarded-interstitial sections of the balance data exist, the offer counts this long.
  static constexpr int DefaultCountdownSeconds = 5;

  explicit RewardedInterstitialAdsManager(std::shared_ptr<sdk::IRewardedVideoSdk> videos,
                                          int countdownSeconds = DefaultCountdownSeconds)
      : BaseVideoAdsManager(std::move(videos)), _countdownSeconds(countdownSeconds < 0 ? 0 : countdownSeconds) {}

  // The seconds the offer counts down before it starts the ad by itself.
  int CountdownSeconds() const { return _countdownSeconds; }

 protected:
  std::string_view ClassName() const override { return "RewardedInterstitialAdsManager"; }

 private:
  int _countdownSeconds;
};

}  // namespace isle
