/*
 * Stamps the time when the application pauses and, on resume, compares the time away with the
 * configured threshold to decide whether to show the splash. Show blocks input, activates the root
 * and starts the intro; Hide undoes the first two once the animation reports Finished. Show never
 * starts the outro, so Finished depends on the animation running its outro after the intro or on
 * another caller starting it.
 */
#include "src/core/splash_screen/splash_screen_trigger_view.h"

#include <utility>

#include "engine/core/game_object.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/managers/critical_processes.h"
#include "src/core/splash_screen/splash_screen_trigger_properties.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/gui/input/input_disable_request_handler.h"

namespace isle {

void SplashScreenTriggerView::Initialize(CriticalProcesses& criticalProcesses,
                                         const SplashScreenTriggerProperties& properties,
                                         const FeatureFlagProperties& featureFlagProperties,
                                         std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler,
                                         const AntiCheatDateTime& clock) {
  _criticalProcesses = &criticalProcesses;
  _clock = &clock;
  _properties = &properties;
  _featureFlagProperties = &featureFlagProperties;
  _inputDisableRequestHandler = inputDisableRequestHandler;
  // The handle check keeps a repeated Initialize from subscribing twice, which would leave one
  // subscription that OnDestroy could not remove.
  if (_splashScreenAnimationView != nullptr && _loadingStateHandle == 0) {
    _loadingStateHandle = _splashScreenAnimationView->LoadingStateChangedEvent.Add(
        [this](SplashScreenAnimationView::State state) { OnLoadingStateChanged(state); });
  }
  // Starts from the hidden state whatever the scene had active.
  Hide();
}

bool SplashScreenTriggerView::IsShowing() const {
  return _animationRoot != nullptr && _animationRoot->activeSelf();
}

void SplashScreenTriggerView::Show() {
  if (auto handler = _inputDisableRequestHandler.lock()) handler->RequestDisableInput(_inputDisableRequest);
  if (_animationRoot != nullptr) _animationRoot->SetActive(true);
  if (SplashScreenAnimationView* animation = _splashScreenAnimationView) animation->StartIntroAnimation();
}

void SplashScreenTriggerView::Hide() {
  if (auto handler = _inputDisableRequestHandler.lock()) handler->RequestEnableInput(_inputDisableRequest);
  if (_animationRoot != nullptr) _animationRoot->SetActive(false);
}

void SplashScreenTriggerView::OnLoadingStateChanged(SplashScreenAnimationView::State state) {
  if (state == SplashScreenAnimationView::State::Finished) Hide();
}

void SplashScreenTriggerView::OnApplicationPause(bool paused) {
  if (_clock == nullptr) return;  // not initialised: nothing to show
  if (paused) {
    _pauseTime = _clock->UtcNow();
    _paused = true;
    return;
  }
  // A resume without a recorded pause has no start time to measure from. Clearing the flag next,
  // before the other checks, means each pause is judged at most once.
  if (!_paused) return;
  _paused = false;
  if (_properties == nullptr || _featureFlagProperties == nullptr || _criticalProcesses == nullptr) return;
  // With the session restarter enabled, or a critical process under way, the return goes uncovered
  // however long it was.
  if (_featureFlagProperties->SessionRestarterEnabled().Value) return;
  if (_criticalProcesses->HasCriticalProcess()) return;
  const double away = (_clock->UtcNow() - _pauseTime).TotalSeconds();
  // The comparison is strict: with a threshold of 60, exactly 60 seconds away shows nothing and 61
  // shows the splash.
  if (away > _properties->ShowAfterReturnFromBackgroundSeconds()) Show();
}

void SplashScreenTriggerView::OnDestroy() {
  // The animation may already be gone with the scene; then so is its event.
  if (SplashScreenAnimationView* animation = _splashScreenAnimationView) {
    animation->LoadingStateChangedEvent.Remove(_loadingStateHandle);
  }
  _loadingStateHandle = 0;
  // The view may be destroyed while the splash is up, when Finished would no longer reach Hide, so
  // the input request is withdrawn here as well.
  if (auto handler = _inputDisableRequestHandler.lock()) handler->RequestEnableInput(_inputDisableRequest);
  _inputDisableRequestHandler.reset();
}

}  // namespace isle
