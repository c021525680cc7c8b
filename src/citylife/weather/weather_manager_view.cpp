/*
 * Shows the weather manager's current state and picks the next one by weight. Control runs in a
 * loop through the manager: an expiry makes the view choose an index and a duration and call
 * SetState, and the manager's change event then brings the view back to fade that state in. Each
 * state drives its parts through two coroutines, one fading in and one fading out, of which at
 * most one is meant to run. Fades are measured in game time from the state's start, so a restored
 * state resumes where its fade should be.
 */
#include "src/citylife/weather/weather_manager_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "src/citylife/weather/weather_manager.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/timing/timing.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/foundations/tweener/tweener.h"

namespace isle {

void WeatherStateComponentView::Setup(Tweener* fadeTweener, Tweener* activeTweener,
                                      engine::ParticleSystem* particleSystem) {
  _fadeTweener = fadeTweener;
  _activeTweener = activeTweener;
  _particleSystem = particleSystem;
}

float WeatherStateComponentView::AnimationTime() const {
  return _fadeTweener != nullptr ? _fadeTweener->AnimationTime() : 0.0f;
}

bool WeatherStateComponentView::CanHide() const {
  return _particleSystem == nullptr || !_particleSystem->IsAlive();
}

void WeatherStateComponentView::StopActive() {
  if (_activeTweener != nullptr) _activeTweener->StopIfPlaying();
}

// The active animation is stopped first so that it does not play during the fade; Show starts it
// again once the fade is over. Without a fade tweener the part just waits for Show.
void WeatherStateComponentView::FadeIn(float offset) {
  StopActive();
  if (_fadeTweener == nullptr) return;
  _fadeTweener->StopAndReset(false);
  _fadeTweener->PlayWithOffset(offset);
}

void WeatherStateComponentView::FadeOut(float offset) {
  StopActive();
  if (_fadeTweener == nullptr) return;
  _fadeTweener->StopAndReset(false);
  _fadeTweener->PlayReverseWithOffset(offset);
}

void WeatherStateComponentView::Show() {
  if (_fadeTweener != nullptr) _fadeTweener->StopAndReset(true);
  if (_activeTweener != nullptr) _activeTweener->PlayIfStopped();
}

// Acts at once and does not look at CanHide; FadeOut below does the waiting for live particles
// before it gets here.
void WeatherStateComponentView::Hide() {
  StopActive();
  if (_fadeTweener != nullptr) _fadeTweener->StopAndReset(false);
}

void WeatherStateView::Setup(std::vector<WeatherStateComponentView*> components, float minDuration, float maxDuration,
                             float weight) {
  _components = std::move(components);
  _minDuration = minDuration;
  _maxDuration = maxDuration;
  _weight = weight;
}

// Must run before a state is entered or left with animation, since the fades read _timing and
// _longestFade. It leaves the state hidden and its object inactive.
void WeatherStateView::Initialize(const Timing& timing) {
  _timing = &timing;
  _longestFade = 0;
  for (const WeatherStateComponentView* component : _components) {
    _longestFade = std::max(_longestFade, static_cast<double>(component->AnimationTime()));
  }
  ExitStateNow();
}

float WeatherStateView::GetDuration() const {
  IRandomProvider& random = EngineRandomProvider::Instance();
  // The upper bound is raised to the lower one when they are crossed: 60 and 40 give a range of 60
  // to 60.
  return random.Range(_minDuration, std::max(_minDuration, _maxDuration));
}

// Drops both coroutines, so a fade-out still running cannot reach ExitStateNow and switch off a
// state that has just been entered again. That happens when the same state is picked twice in a
// row.
void WeatherStateView::StopFades() {
  if (!_fadeInRoutine.IsEmpty()) StopCoroutine(_fadeInRoutine);
  if (!_fadeOutRoutine.IsEmpty()) StopCoroutine(_fadeOutRoutine);
  _fadeInRoutine = engine::Routine();
  _fadeOutRoutine = engine::Routine();
}

void WeatherStateView::EnterStateAnimated(double startTime) {
  gameObject()->SetActive(true);
  StopFades();
  _fadeInRoutine = FadeIn(startTime);
  StartCoroutine(_fadeInRoutine);
}

engine::Routine WeatherStateView::FadeIn(double startTime) {
  const double fadeEnd = startTime + _longestFade;
  const double now = _timing->GameTime();
  // With a start at 100 and a longest fade of 2, entering at 100.5 gives an offset of 0.5 and a
  // wait of 1.5. At 103 the fade is already past and the state is shown directly. A start later
  // than now is clamped to offset 0.
  if (now < fadeEnd) {
    // A state resumed part-way into its fade starts each part that far into its own fade.
    const auto offset = static_cast<float>(std::max(0.0, now - startTime));
    for (WeatherStateComponentView* component : _components) component->FadeIn(offset);
    co_yield WaitForGameTimeSeconds(*_timing, fadeEnd - now);
  }
  EnterStateNow();
}

void WeatherStateView::ExitStateAnimated() {
  StopFades();
  // An inactive state has nothing to fade on screen, so it is hidden directly and no coroutine is
  // started.
  if (!gameObject()->activeInHierarchy()) {
    ExitStateNow();
    return;
  }
  _fadeOutRoutine = FadeOut();
  StartCoroutine(_fadeOutRoutine);
}

engine::Routine WeatherStateView::FadeOut() {
  for (WeatherStateComponentView* component : _components) component->FadeOut(0);
  // One wait covers the parts' fades, as it lasts as long as the longest. After it the loop checks
  // again on each resume until no part has live particles; a state without parts passes at the
  // first check.
  co_yield WaitForGameTimeSeconds(*_timing, _longestFade);
  while (!std::all_of(_components.begin(), _components.end(),
                      [](const WeatherStateComponentView* component) { return component->CanHide(); })) {
    co_yield nullptr;
  }
  ExitStateNow();
}

void WeatherStateView::EnterStateNow() {
  gameObject()->SetActive(true);
  for (WeatherStateComponentView* component : _components) component->Show();
}

void WeatherStateView::ExitStateNow() {
  for (WeatherStateComponentView* component : _components) component->Hide();
  gameObject()->SetActive(false);
}

void WeatherManagerView::Initialize(WeatherManager& weatherManager, const Timing& timing) {
  // Lets go of the former manager before the handles are overwritten, so Initialize can be called
  // again.
  Unsubscribe();
  _weatherManager = &weatherManager;
  _timing = &timing;
  _weightedStates.Clear();
  for (std::size_t i = 0; i < _states.size(); ++i) {
    _weightedStates.Add(static_cast<std::int32_t>(i), _states[i]->Weight());
  }
  // The states need their timing before the calls at the end of this method can enter one.
  for (WeatherStateView* state : _states) state->Initialize(timing);
  // Listening first, so that a state chosen right here is also shown.
  _expiredHandle = weatherManager.StateExpiredEvent.Add([this] { OnStateExpired(); });
  _changedHandle = weatherManager.StateChangedEvent.Add([this](std::int32_t index) { OnStateChanged(index); });
  _enabledHandle = weatherManager.IsEnabledChangedEvent.Add([this](bool enabled) { OnEnabledChanged(enabled); });
  // A saved state that still has time left is shown as it is; an expired one, or a new save, gets
  // a fresh pick.
  if (weatherManager.WeatherEffectsEnabled()) {
    if (weatherManager.IsStateExpired()) {
      OnStateExpired();
    } else {
      OnStateChanged(weatherManager.CurrentStateIndex());
    }
  }
}

void WeatherManagerView::OnDestroy() { Unsubscribe(); }

void WeatherManagerView::Unsubscribe() {
  if (_weatherManager == nullptr) return;
  _weatherManager->StateExpiredEvent.Remove(_expiredHandle);
  _weatherManager->StateChangedEvent.Remove(_changedHandle);
  _weatherManager->IsEnabledChangedEvent.Remove(_enabledHandle);
  _weatherManager = nullptr;
}

void WeatherManagerView::OnStateExpired() {
  if (_shownState != nullptr) {
    _shownState->ExitStateAnimated();
    // Cleared before ChangeState, because SetState leads to OnStateChanged, which would otherwise
    // make the same state exit twice.
    _shownState = nullptr;
  }
  ChangeState();
}

void WeatherManagerView::ChangeState() {
  if (_weatherManager == nullptr || !_weatherManager->WeatherEffectsEnabled() || _states.empty()) return;
  const std::int32_t index = _weightedStates.PickRandom();
  // Only stores the choice; showing it is left to OnStateChanged, so picked and restored states
  // take the same path.
  _weatherManager->SetState(index, _timing->GameTime(), _states[static_cast<std::size_t>(index)]->GetDuration());
}

// An index from a save that no state has (the scene lost one) shows nothing until the next change.
void WeatherManagerView::OnStateChanged(std::int32_t index) {
  if (_shownState != nullptr) _shownState->ExitStateAnimated();
  _shownState = nullptr;
  if (index < 0 || static_cast<std::size_t>(index) >= _states.size() || _weatherManager == nullptr) return;
  _shownState = _states[static_cast<std::size_t>(index)];
  _shownState->EnterStateAnimated(_weatherManager->StateStartTime());
}

void WeatherManagerView::OnEnabledChanged(bool enabled) {
  if (enabled) {
    ChangeState();
  } else {
    // The old state fades out, and ChangeState then returns early because the effects are off.
    OnStateExpired();
  }
}

}  // namespace isle
