// An ad manager decides whether one kind of full-screen ad may be offered now and shows it: a delay
// after the save's first start, a least time between two ads and a cap per sliding window (all from
// the balance data), the providers' readiness and the game's critical processes. It keeps when ads
// were watched in the save and raises AvailabilityChangedEvent whenever its readiness changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/adsanalytics/ads/ad_type.h"
#include "src/adsanalytics/ads/video_source.h"
#include "src/core/ads/ad_properties.h"
#include "src/services/localization/localized_string.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace sdk {
class IRewardedVideoSdk;
}

namespace isle {

class AdProviderCollection;
class AdProviderPool;
class CriticalProcesses;
class GameStats;
class PopupManager;
class RoutineRunner;

// What the ad managers need of the game.
struct AdsServices {
  RoutineRunner& Runner;
  isle::CriticalProcesses& CriticalProcesses;
  isle::GameStats* GameStats = nullptr;
  isle::PopupManager* PopupManager = nullptr;
  // The trusted clock's UTC now.
  std::function<engine::DateTime()> UtcNow;
  // Mutes the game's audio while an ad plays (true) and restores it (false).
  std::function<void(bool muted)> MuteAudio;
};

class BaseAdsManager : public IStorable {
 public:
  // True when the ad was watched to its end; false when it failed, was refused or was cancelled.
  using AdWatchedDelegate = std::function<void(bool watched)>;

  static constexpr std::string_view UnlockStartTimeKey = "UnlockStartTime";
  static constexpr std::string_view WatchedVideoTimestampsKey = "WatchedVideoTimestamps";

  BaseAdsManager(StorageDictionary storage, AdProviderPool& pool, const AdsServices& services,
                 const VideoAdsProperties& properties, AdType adType);
  // A manager of its own over one rewarded-video source, without limits or statistics.
  BaseAdsManager(std::shared_ptr<sdk::IRewardedVideoSdk> videos, AdType adType);
  ~BaseAdsManager() override;
  BaseAdsManager(const BaseAdsManager&) = delete;
  BaseAdsManager& operator=(const BaseAdsManager&) = delete;

  bool IsReady() const;
  double RemainingSecondsUntilNextVideo() const;
  double RemainingUnlockSeconds() const;
  double RemainingVideoTimeoutSeconds() const;
  double RemainingVideoTimespanTimeoutSeconds() const;

  // True when an ad started; the callback hears later whether it was watched. Otherwise the
  // callback hears false at once. The callback is called exactly once either way.
  bool ShowAd(AdWatchedDelegate callback, VideoSource source);

  const std::vector<engine::DateTime>& WatchedVideoTimestamps() const { return _watchedVideoTimestamps; }

  StorageDictionary Serialize() const override;

  engine::Event<> AvailabilityChangedEvent;

 protected:
  virtual void TrackAdOpen(VideoSource source) = 0;
  virtual void TrackAdWatch(VideoSource source, bool completed) = 0;
  // As log lines name the manager.
  virtual std::string_view ClassName() const = 0;
  isle::GameStats* Stats() const { return _services->GameStats; }
  isle::PopupManager* Popups() const { return _services->PopupManager; }
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

 private:
  struct Standalone;

  engine::DateTime Now() const;
  void OnAdFinished(bool success, VideoSource source, const AdWatchedDelegate& callback);
  engine::Routine AvailabilityRoutine();

  std::unique_ptr<Standalone> _standalone;
  StorageDictionary _storage;
  const AdsServices* _services;
  VideoAdsProperties _properties;
  std::unique_ptr<AdProviderCollection> _adWaterfall;
  std::vector<engine::DateTime> _watchedVideoTimestamps;
  engine::DateTime _unlockStartTime;
  engine::DateTime _unlockTime;
  engine::Routine _availabilityRoutine;
  engine::Lifetime _lifetime;
};

class BaseVideoAdsManager : public BaseAdsManager {
 public:
  // The heads-up display's button always asks before it plays.
  static constexpr bool RequireVideoConfirmation = true;

  BaseVideoAdsManager(StorageDictionary storage, AdProviderPool& pool, const AdsServices& services,
                      const VideoAdsProperties& properties)
      : BaseAdsManager(std::move(storage), pool, services, properties, AdType::Video) {}
  explicit BaseVideoAdsManager(std::shared_ptr<sdk::IRewardedVideoSdk> videos)
      : BaseAdsManager(std::move(videos), AdType::Video) {}

  // Asks first in a popup; its cancel button closes it without calling the callback.
  void ShowAdWithConfirmation(AdWatchedDelegate callback, VideoSource source, LocalizedString bodyText,
                              std::string icon);

 protected:
  void TrackAdOpen(VideoSource source) override;
  void TrackAdWatch(VideoSource source, bool completed) override;
};

// The heads-up display's video offers.
class VideoAds1Manager final : public BaseVideoAdsManager {
 public:
  using BaseVideoAdsManager::BaseVideoAdsManager;

 protected:
  std::string_view ClassName() const override { return "VideoAds1Manager"; }
};

// Speeding up or halving timed processes of buildings, islands and currency conversion.
class VideoAds2Manager final : public BaseVideoAdsManager {
 public:
  using BaseVideoAdsManager::BaseVideoAdsManager;

 protected:
  std::string_view ClassName() const override { return "VideoAds2Manager"; }
};

// Reward videos: treasure chests, doubled quest, daily-progress and other rewards.
class VideoAds3Manager final : public BaseVideoAdsManager {
 public:
  using BaseVideoAdsManager::BaseVideoAdsManager;

 protected:
  std::string_view ClassName() const override { return "VideoAds3Manager"; }
};

// Rewarded interstitial ads, which the game offers with a countdown before it shows them.
class RewardedInterstitialAdsManager final : public BaseAdsManager {
 public:
  static constexpr int DefaultCountdownSeconds = 5;

  RewardedInterstitialAdsManager(StorageDictionary storage, AdProviderPool& pool, const AdsServices& services,
                                 const RewardedInterstitialAdsProperties& properties)
      : BaseAdsManager(std::move(storage), pool, services, properties, AdType::RewardedInterstitial),
        _countdownSeconds(properties.CountdownSeconds < 0 ? 0 : properties.CountdownSeconds) {}
  explicit RewardedInterstitialAdsManager(std::shared_ptr<sdk::IRewardedVideoSdk> videos,
                                          int countdownSeconds = DefaultCountdownSeconds)
      : BaseAdsManager(std::move(videos), AdType::RewardedInterstitial),
        _countdownSeconds(countdownSeconds < 0 ? 0 : countdownSeconds) {}

  // The seconds the offer counts down before it starts the ad by itself.
  int CountdownSeconds() const { return _countdownSeconds; }

 protected:
  void TrackAdOpen(VideoSource source) override;
  void TrackAdWatch(VideoSource source, bool completed) override;
  std::string_view ClassName() const override { return "RewardedInterstitialAdsManager"; }

 private:
  int _countdownSeconds;
};

}  // namespace isle
