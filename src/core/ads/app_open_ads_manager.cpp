/*
 * Turns the ad network's foreground notification into an app-open ad. The notification is posted
 * to the routine runner, which raises the trigger's event on the main thread, where the manager
 * shows an ad if its limits allow one. Both sides keep their event handles and take them back in
 * Release.
 */
#include "src/core/ads/app_open_ads_manager.h"

#include <utility>

#include "sdk/ads/mobile_ads_sdk.h"
#include "src/core/game_stats/game_stats.h"
#include "src/foundations/scheduling/action.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

void AppOpenTrigger::ApplicationPause(bool) {
  if (TriggerOnApplicationPause()) FireAdTriggeredEvent();
}

void AppOpenTrigger::TriggerAdOnMainThread() {
  // The call runs later, when this trigger may be gone, so it is bound to the trigger's lifetime.
  _routineRunner.Invoke(Action(_lifetime.Bind([this] { FireAdTriggeredEvent(); }), "FireAdTriggeredEvent"), 0);
}

void AppOpenTrigger::FireAdTriggeredEvent() {
  if (!AdTriggeredEvent.Empty()) AdTriggeredEvent.Fire();
}

AdMobAppOpenTrigger::AdMobAppOpenTrigger(RoutineRunner& routineRunner) : AppOpenTrigger(routineRunner) {
  _appStateHandle =
      sdk::MobileAdsSdk::Get()->AppStateChangedEvent.Add([this](sdk::AppState state) { OnAppStateChanged(state); });
}

AdMobAppOpenTrigger::~AdMobAppOpenTrigger() { Release(); }

void AdMobAppOpenTrigger::Release() {
  // A zero handle means not registered, which lets the destructor follow an explicit Release
  // without removing twice.
  if (_appStateHandle == 0) return;
  sdk::MobileAdsSdk::Get()->AppStateChangedEvent.Remove(_appStateHandle);
  _appStateHandle = 0;
}

void AdMobAppOpenTrigger::OnAppStateChanged(sdk::AppState state) {
  if (state == sdk::AppState::Foreground) TriggerAdOnMainThread();
}

AppOpenAdsManager::AppOpenAdsManager(StorageDictionary storage, AdProviderPool& pool, const AdsServices& services,
                                     const VideoAdsProperties& properties)
    : BaseAdsManager(std::move(storage), pool, services, properties, AdType::AppOpen),
      _appOpenTrigger(CreateAppOpenTrigger(services.Runner)) {
  _triggerHandle = _appOpenTrigger->AdTriggeredEvent.Add([this] { OnAdTriggered(); });
}

AppOpenAdsManager::~AppOpenAdsManager() { Release(); }

std::unique_ptr<AppOpenTrigger> AppOpenAdsManager::CreateAppOpenTrigger(RoutineRunner& routineRunner) {
  return std::make_unique<AdMobAppOpenTrigger>(routineRunner);
}

void AppOpenAdsManager::ApplicationPause(bool paused) { _appOpenTrigger->ApplicationPause(paused); }

// Runs both on request and from the destructor. The trigger object itself stays, so a later
// ApplicationPause still has something to call.
void AppOpenAdsManager::Release() {
  if (_triggerHandle != 0) {
    _appOpenTrigger->AdTriggeredEvent.Remove(_triggerHandle);
    _triggerHandle = 0;
  }
  _appOpenTrigger->Release();
}

void AppOpenAdsManager::OnAdTriggered() {
  // A moment that finds no ad ready is not remembered.
  if (IsReady()) ShowAd(nullptr, VideoSource::AppOpen);
}

void AppOpenAdsManager::TrackAdOpen(VideoSource source) {
  // Stats are optional: without them the ad is shown but not counted.
  if (Stats() != nullptr) Stats()->AppOpenAdOpened(source);
}

void AppOpenAdsManager::TrackAdWatch(VideoSource source, bool completed) {
  if (Stats() != nullptr) Stats()->AppOpenAdWatched(source, completed);
}

}  // namespace isle
