/*
 * Gates ads by time limits, provider readiness and critical processes, then carries a show from
 * request to result. ShowAd checks IsReady, starts the waterfall and mutes the audio; OnAdFinished
 * later records the time, reports statistics, restores the audio and calls the caller back. The
 * recorded times feed the limits that the next IsReady reads, so the timestamp list must stay
 * sorted, oldest first. Since limits run out by the clock alone, a routine polls readiness and
 * raises the event when it flips. A manager built from a single video source makes its own runner,
 * pool and services, with no statistics, popups or muting.
 */
#include "src/core/ads/base_ads_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/time_span.h"
#include "engine/core/log.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/ad_provider_pool.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/managers/critical_processes.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// A rewarded-video source reached directly, for a manager of its own.
class RewardedVideoSdkProvider final : public IAdProvider {
 public:
  explicit RewardedVideoSdkProvider(std::shared_ptr<sdk::IRewardedVideoSdk> videos) : _videos(std::move(videos)) {}

  // The return types are qualified because each of these methods has the name of its own type.
  // Inside the bodies, lookup before :: skips functions, so the short name works there.
  isle::AdProviderType AdProviderType() const override { return AdProviderType::EditorProvider; }
  isle::AdType AdType() const override { return AdType::Video; }
  isle::AdState AdState() const override { return IsReady() ? AdState::Available : AdState::None; }
  bool IsReady() const override { return _videos && _videos->IsReady(); }
  bool ShowAd(VideoSource source, std::function<void(bool)> callback) override {
    return _videos && _videos->Show(NameOf(source), std::move(callback));
  }

 private:
  std::shared_ptr<sdk::IRewardedVideoSdk> _videos;
};

// Presents the single source as a group, so that a standalone manager goes through the same pool
// and waterfall as the others. The provider it hands out is a member: callers borrow the pointer
// and must not outlive the group.
class RewardedVideoSdkGroup final : public IAdProviderGroup {
 public:
  RewardedVideoSdkGroup(std::shared_ptr<sdk::IRewardedVideoSdk> videos, AdType adType)
      : _provider(std::move(videos)), _adType(adType) {}

  engine::Routine Initialize() override { co_return; }
  void Release() override {}
  void UpdateConsent(bool) override {}
  IAdProvider* TryGetAdProvider(AdType adType) override { return adType == _adType ? &_provider : nullptr; }
  engine::Routine StartCaching() override { co_return; }
  void ClearCache() override {}
  // The source loads by itself: nothing for the pool to retry.
  bool HasCachedSuccessfully() const override { return true; }

 private:
  RewardedVideoSdkProvider _provider;
  AdType _adType;
};

// The user interface's video picture, on the confirmation's watch button.
constexpr std::string_view kVideoIcon = "ui_sprites/Video";

// The cap has to be a huge number, not 0: RemainingVideoTimespanTimeoutSeconds takes a cap of 0 or
// less to mean that no video is ever allowed.
VideoAdsProperties Unlimited() { return VideoAdsProperties(0, 0, 24, std::numeric_limits<std::int32_t>::max()); }

}  // namespace

// Member order matters: services and pool hold on to runner and criticalProcesses, so those two
// come first and are destroyed last.
struct BaseAdsManager::Standalone {
  Standalone(std::shared_ptr<sdk::IRewardedVideoSdk> videos, AdType adType)
      : runner("StandaloneAdsRoutineRunner"),
        services{runner, criticalProcesses, nullptr, nullptr, [] { return engine::DateTime::UtcNow(); }, nullptr},
        pool(runner, criticalProcesses, [&] {
          // Built step by step in a lambda called on the spot, because an initializer list would
          // have to copy the unique_ptr.
          std::vector<std::unique_ptr<IAdProviderGroup>> groups;
          groups.push_back(std::make_unique<RewardedVideoSdkGroup>(std::move(videos), adType));
          return groups;
        }()) {}

  RoutineRunner runner;
  CriticalProcesses criticalProcesses;
  AdsServices services;
  AdProviderPool pool;
};

BaseAdsManager::BaseAdsManager(StorageDictionary storage, AdProviderPool& pool, const AdsServices& services,
                               const VideoAdsProperties& properties, AdType adType)
    : _storage(std::move(storage)),
      _services(&services),
      _properties(properties),
      _adWaterfall(std::make_unique<AdProviderCollection>(pool, adType)) {
  // A save without the key starts its unlock delay now. Writing the value straight back keeps
  // later loads from starting the delay again.
  _unlockStartTime = _storage.GetDateTime(UnlockStartTimeKey, Now());
  _storage.SetDateTime(UnlockStartTimeKey, _unlockStartTime);
  _watchedVideoTimestamps = _storage.GetDateTimes(WatchedVideoTimestampsKey);
  // The limits read front() as the oldest and back() as the newest video, so a list from the save
  // is put in order first.
  std::sort(_watchedVideoTimestamps.begin(), _watchedVideoTimestamps.end());
  _unlockTime = _unlockStartTime.AddSeconds(std::max(_properties.UnlockSeconds, 0));
  _availabilityRoutine = AvailabilityRoutine();
  _services->Runner.StartRoutine(_availabilityRoutine);
}

// _standalone is the first member declared, so it exists before _services points into it and is
// destroyed after the waterfall that uses its pool.
BaseAdsManager::BaseAdsManager(std::shared_ptr<sdk::IRewardedVideoSdk> videos, AdType adType)
    : _standalone(std::make_unique<Standalone>(std::move(videos), adType)),
      _services(&_standalone->services),
      _properties(Unlimited()),
      _adWaterfall(std::make_unique<AdProviderCollection>(_standalone->pool, adType)),
      _unlockStartTime(Now()),
      _unlockTime(_unlockStartTime) {
  _availabilityRoutine = AvailabilityRoutine();
  _services->Runner.StartRoutine(_availabilityRoutine);
}

BaseAdsManager::~BaseAdsManager() {
  // The runner must not resume a routine whose manager is gone. A standalone runner is still alive
  // here, as members are destroyed after this body.
  if (!_availabilityRoutine.IsEmpty()) _services->Runner.StopRoutine(_availabilityRoutine);
}

engine::DateTime BaseAdsManager::Now() const {
  return _services->UtcNow ? _services->UtcNow() : engine::DateTime::UtcNow();
}

double BaseAdsManager::RemainingUnlockSeconds() const { return (_unlockTime - Now()).TotalSeconds(); }

// Zero or less means no wait. With a 30 s timeout and the last video 10 s ago, 20 is returned.
double BaseAdsManager::RemainingVideoTimeoutSeconds() const {
  if (_watchedVideoTimestamps.empty()) return 0;
  return _properties.TimeoutSeconds - (Now() - _watchedVideoTimestamps.back()).TotalSeconds();
}

// Below the cap there is no wait; at the cap, the oldest video has to leave the window first. With
// a cap of 3 in 24 hours and the oldest of three videos 20 hours old, 86400 - 72000 leaves 14400
// s.
double BaseAdsManager::RemainingVideoTimespanTimeoutSeconds() const {
  if (_properties.MaxVideosPerTimespan <= 0) return std::numeric_limits<double>::max();
  if (static_cast<std::int64_t>(_watchedVideoTimestamps.size()) < _properties.MaxVideosPerTimespan) return 0;
  return _properties.TimespanDurationHours * 3600.0 - (Now() - _watchedVideoTimestamps.front()).TotalSeconds();
}

// All three limits must have passed, so the longest wait counts: -50, 20 and 0 give 20. A negative
// result means the wait is already over.
double BaseAdsManager::RemainingSecondsUntilNextVideo() const {
  return std::max({RemainingUnlockSeconds(), RemainingVideoTimeoutSeconds(), RemainingVideoTimespanTimeoutSeconds()});
}

bool BaseAdsManager::IsReady() const {
  return !_services->CriticalProcesses.HasCriticalProcess() && RemainingSecondsUntilNextVideo() <= 0 &&
         _adWaterfall->IsReady();
}

bool BaseAdsManager::ShowAd(AdWatchedDelegate callback, VideoSource source) {
  if (!IsReady()) {
    engine::Log::ErrorFormat("[{0}] Failed to show ad for {1} '{2}'", ClassName(), "VideoSource", NameOf(source));
    if (callback) callback(false);
    return false;
  }
  // The wrapper is a copyable std::function; the shared_ptr lets its copies share one delegate
  // instead of duplicating what that captured.
  auto shared = std::make_shared<AdWatchedDelegate>(std::move(callback));
  const bool started = _adWaterfall->ShowAd(_lifetime.Bind([this, source, shared](bool success) {
    OnAdFinished(success, source, *shared);
  }), source);
  if (!started) {
    // The collection already told the wrapper; a manager gone by then still owes its caller.
    return false;
  }
  // Reached only once a show has started. Muting here relies on the result coming later, since
  // OnAdFinished is what turns the sound back on.
  TrackAdOpen(source);
  if (_services->MuteAudio) _services->MuteAudio(true);
  return true;
}

// Each finished show counts towards the limits, watched to the end or not. Pruning happens here
// alone: with a 24-hour window, entries 25 and 3 hours old become the 3-hour one plus now. The
// callback runs last, when the list, statistics and audio are already up to date.
void BaseAdsManager::OnAdFinished(bool success, VideoSource source, const AdWatchedDelegate& callback) {
  const engine::DateTime now = Now();
  const double window = static_cast<double>(_properties.TimespanDurationHours);
  std::erase_if(_watchedVideoTimestamps, [&](const engine::DateTime& t) { return (now - t).TotalHours() >= window; });
  _watchedVideoTimestamps.push_back(now);
  TrackAdWatch(source, success);
  if (_services->MuteAudio) _services->MuteAudio(false);
  if (callback) callback(success);
}

engine::Routine BaseAdsManager::AvailabilityRoutine() {
  // The guard lives in the coroutine's own frame, so it can still be asked after the manager is
  // destroyed. It is checked after each yield and again after the event, because a listener may
  // destroy the manager.
  const engine::LifeGuard alive = _lifetime.guard();
  bool ready = IsReady();
  for (;;) {
    co_yield nullptr;
    if (!alive) co_return;
    if (IsReady() != ready) {
      ready = !ready;
      AvailabilityChangedEvent.Fire();
      if (!alive) co_return;
    }
  }
}

StorageDictionary BaseAdsManager::Serialize() const {
  // Starts from a copy of the loaded storage, so keys this class doesn't know survive the save.
  StorageDictionary storage = _storage;
  storage.SetDateTime(UnlockStartTimeKey, _unlockStartTime);
  storage.SetDateTimes(WatchedVideoTimestampsKey, _watchedVideoTimestamps);
  return storage;
}

void BaseVideoAdsManager::ShowAdWithConfirmation(AdWatchedDelegate callback, VideoSource source,
                                                 LocalizedString bodyText, std::string icon) {
  // Without a popup manager, as in a standalone manager, there is nothing to ask with, so the ad
  // starts directly.
  if (Popups() == nullptr) {
    ShowAd(std::move(callback), source);
    return;
  }
  auto request = std::make_shared<GenericPopupRequest>("watch_video_confirm");
  request->SetTexts(Localization::Key("watch_video"), std::move(bodyText));
  // The popup can outlive this manager. The guard is tested before any member is touched, and a
  // caller whose manager is gone hears false.
  auto confirmed = [this, guard = Guard(), callback = std::move(callback), source] {
    if (!guard) {
      if (callback) callback(false);
      return;
    }
    if (!ShowAd(callback, source)) {
      engine::Log::ErrorFormat("[{0}] Failed to show ad with confirmation for {1} {2}", ClassName(), "VideoSource",
                               NameOf(source));
    }
  };
  request->SetLeftButton(Localization::Key("watch"), std::move(confirmed), ButtonStyleType::RectangleLarge_Green,
                         std::nullopt, std::string(kVideoIcon));
  request->SetRightCancelButton({});
  request->SetIcon(std::move(icon), std::nullopt, true);
  Popups()->RequestInActiveSequence(request);
}

void BaseVideoAdsManager::TrackAdOpen(VideoSource source) {
  // Statistics are optional: a standalone manager has none.
  if (Stats() != nullptr) Stats()->VideoOpened(source);
}

void BaseVideoAdsManager::TrackAdWatch(VideoSource source, bool completed) {
  if (Stats() != nullptr) Stats()->VideoWatched(source, completed);
}

void RewardedInterstitialAdsManager::TrackAdOpen(VideoSource source) {
  if (Stats() != nullptr) Stats()->RewardedInterstitialOpened(source);
}

void RewardedInterstitialAdsManager::TrackAdWatch(VideoSource source, bool completed) {
  if (Stats() != nullptr) Stats()->RewardedInterstitialWatched(source, completed);
}

}  // namespace isle
