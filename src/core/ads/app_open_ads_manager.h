// App-open ads: shown when the player brings the game back to the foreground, within the limits
// of their balance section. The trigger hears the ad network's foreground notification.
#pragma once

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/core/ads/base_ads_manager.h"

namespace sdk {
enum class AppState;
}

namespace isle {

class AppOpenTrigger {
 public:
  explicit AppOpenTrigger(RoutineRunner& routineRunner) : _routineRunner(routineRunner) {}
  virtual ~AppOpenTrigger() = default;

  // Whether the engine's pause and resume fire the trigger.
  virtual bool TriggerOnApplicationPause() const = 0;
  virtual void Release() {}

  void ApplicationPause(bool paused);
  // May be called on any thread: the event is raised on the main thread.
  void TriggerAdOnMainThread();
  void FireAdTriggeredEvent();

  engine::Event<> AdTriggeredEvent;

 private:
  RoutineRunner& _routineRunner;
  engine::Lifetime _lifetime;
};

class AdMobAppOpenTrigger final : public AppOpenTrigger {
 public:
  explicit AdMobAppOpenTrigger(RoutineRunner& routineRunner);
  ~AdMobAppOpenTrigger() override;

  bool TriggerOnApplicationPause() const override { return false; }
  void Release() override;

 private:
  void OnAppStateChanged(sdk::AppState state);

  engine::EventHandle _appStateHandle = 0;
};

class AppOpenAdsManager final : public BaseAdsManager {
 public:
  AppOpenAdsManager(StorageDictionary storage, AdProviderPool& pool, const AdsServices& services,
                    const VideoAdsProperties& properties);
  ~AppOpenAdsManager() override;

  static std::unique_ptr<AppOpenTrigger> CreateAppOpenTrigger(RoutineRunner& routineRunner);

  void ApplicationPause(bool paused);
  void Release();

 protected:
  void TrackAdOpen(VideoSource source) override;
  void TrackAdWatch(VideoSource source, bool completed) override;
  std::string_view ClassName() const override { return "AppOpenAdsManager"; }

 private:
  void OnAdTriggered();

  std::unique_ptr<AppOpenTrigger> _appOpenTrigger;
  engine::EventHandle _triggerHandle = 0;
};

}  // namespace isle
