// The island view's weather: it picks the next state by weight when one runs out and fades the
// states' parts in and out (particles finish before a state's object goes inactive).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "src/foundations/utilities/weighted_list.h"

namespace engine {
class ParticleSystem;
}

namespace isle {

class Timing;
class Tweener;
class WeatherManager;

class WeatherStateComponentView : public engine::Component {
 public:
  // Scene data; the active tweener and particle system may be null.
  void Setup(Tweener* fadeTweener, Tweener* activeTweener = nullptr, engine::ParticleSystem* particleSystem = nullptr);

  float AnimationTime() const;
  // No particle system, or one without live particles.
  bool CanHide() const;
  void FadeIn(float offset);
  void FadeOut(float offset);
  void Show();
  void Hide();

 private:
  void StopActive();

  Tweener* _fadeTweener = nullptr;
  Tweener* _activeTweener = nullptr;
  engine::ParticleSystem* _particleSystem = nullptr;
};

class WeatherStateView : public engine::Component {
 public:
  // Scene data.
  void Setup(std::vector<WeatherStateComponentView*> components, float minDuration, float maxDuration, float weight);
  void Initialize(const Timing& timing);

  float GetDuration() const;
  float Weight() const { return _weight; }
  void EnterStateAnimated(double startTime);
  void ExitStateAnimated();
  void EnterStateNow();
  void ExitStateNow();

 private:
  engine::Routine FadeIn(double startTime);
  engine::Routine FadeOut();
  void StopFades();

  std::vector<WeatherStateComponentView*> _components;
  float _minDuration = 0;
  float _maxDuration = 0;
  float _weight = 1;
  const Timing* _timing = nullptr;
  double _longestFade = 0;
  engine::Routine _fadeInRoutine;
  engine::Routine _fadeOutRoutine;
};

class WeatherManagerView : public engine::Component {
 public:
  // Scene data: a state's index is its place here.
  void SetStates(std::vector<WeatherStateView*> states) { _states = std::move(states); }
  void Initialize(WeatherManager& weatherManager, const Timing& timing);
  // Null while no state shows.
  const WeatherStateView* ShownState() const { return _shownState; }

 protected:
  void OnDestroy() override;

 private:
  void OnStateExpired();
  void ChangeState();
  void OnStateChanged(std::int32_t index);
  void OnEnabledChanged(bool enabled);
  void Unsubscribe();

  std::vector<WeatherStateView*> _states;
  WeatherManager* _weatherManager = nullptr;
  const Timing* _timing = nullptr;
  WeightedList<std::int32_t> _weightedStates;
  WeatherStateView* _shownState = nullptr;
  engine::EventHandle _expiredHandle = 0;
  engine::EventHandle _changedHandle = 0;
  engine::EventHandle _enabledHandle = 0;
};

}  // namespace isle
