/*
 * Keeps the current weather state with its start and duration in game time, and runs one wait
 * routine that announces when the state ends. SetState replaces the state and restarts the wait,
 * and Serialize writes the fields that the constructor reads back. Whether effects show is a
 * separate question, answered from the settings, the performance switch and the player's level.
 */
#include "src/citylife/weather/weather_manager.h"

#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

WeatherManagerProperties::WeatherManagerProperties(const IPropertyDictionaryRoot& root)
    : _enabled(root.GetPropertyDictionary(SectionKey).GetProperty<bool>("enabled")),
      _minimumLevel(root.GetPropertyDictionary(SectionKey).GetProperty<std::int32_t>("minimumLevel")) {}

WeatherManager::WeatherManager(StorageDictionary storage, const Timing& timing, RoutineRunner& routineRunner,
                               const WeatherManagerProperties& properties, XPLevel& xpLevel, bool performanceEnabled)
    : _storage(std::move(storage)),
      _timing(timing),
      _routineRunner(routineRunner),
      _properties(properties),
      _levelRequirement(std::make_unique<XPLevelRequirement>(xpLevel, properties.MinimumLevel())),
      _isPerformanceEnabled(performanceEnabled),
      _currentStateIndex(_storage.Get<std::int32_t>(CurrentStateKey, 0)),
      _stateStartTime(_storage.Get<double>(StateStartTimeKey, 0.0)),
      _stateDuration(_storage.Get<double>(StateDurationKey, 0.0)) {
  // The event carries the combined answer, so it can still be false after the unlock if another
  // switch is off.
  _unlockedHandle = _levelRequirement->UnlockedEvent.Add([this] { IsEnabledChangedEvent.Fire(WeatherEffectsEnabled()); });
  // A restored state that has not run out yet still ends on time; without this wait it would stay
  // until the weather was switched off and on again.
  if (_stateDuration > 0 && !IsStateExpired()) StartWaitRoutine();
}

// The wait and the unlock callback both use this object, so both must end before it does.
WeatherManager::~WeatherManager() {
  StopWaitRoutine();
  _levelRequirement->UnlockedEvent.Remove(_unlockedHandle);
}

bool WeatherManager::WeatherEffectsEnabled() const {
  return _properties.Enabled() && _isPerformanceEnabled && _levelRequirement->IsUnlocked();
}

// The end itself still belongs to the state: started at 100 for 60 seconds, it is not expired at
// 160, only after.
bool WeatherManager::IsStateExpired() const { return _timing.GameTime() > _stateStartTime + _stateDuration; }

void WeatherManager::SetIsPerformanceEnabled(bool enabled) {
  if (enabled == _isPerformanceEnabled) return;
  _isPerformanceEnabled = enabled;
  IsEnabledChangedEvent.Fire(WeatherEffectsEnabled());
}

// The state is cleared first so that listeners to the enabled change already see zeros.
// StateChangedEvent does not fire.
void WeatherManager::OnPerformanceListenerToggled(bool active) {
  StopWaitRoutine();
  _currentStateIndex = 0;
  _stateStartTime = 0;
  _stateDuration = 0;
  SetIsPerformanceEnabled(active);
}

void WeatherManager::SetState(std::int32_t index, double startTime, double duration) {
  _currentStateIndex = index;
  _stateStartTime = startTime;
  _stateDuration = duration;
  // Fired after the fields are set, so listeners read the new state.
  StateChangedEvent.Fire(index);
  StopWaitRoutine();
  StartWaitRoutine();
}

// Overwrites the handle without stopping a running wait, so SetState calls StopWaitRoutine first.
void WeatherManager::StartWaitRoutine() {
  _waitRoutine = WaitForStateEnd();
  _routineRunner.StartRoutine(_waitRoutine);
}

void WeatherManager::StopWaitRoutine() {
  if (_waitRoutine.IsEmpty()) return;
  _routineRunner.StopRoutine(_waitRoutine);
  _waitRoutine = engine::Routine();
}

engine::Routine WeatherManager::WaitForStateEnd() {
  // Waits only for what is left: start 100, duration 60 and a game time of 130 give 30 seconds.
  co_yield WaitForGameTimeSeconds(_timing, _stateDuration + _stateStartTime - _timing.GameTime());
  // Cleared before the event, so a listener that calls SetState does not stop this finished
  // routine, and the new wait's handle is not wiped afterwards.
  _waitRoutine = engine::Routine();
  StateExpiredEvent.Fire();
}

StorageDictionary WeatherManager::Serialize() const {
  // Starting from a copy of the loaded storage keeps any other keys it held.
  StorageDictionary storage = _storage;
  storage.Set(CurrentStateKey, _currentStateIndex);
  storage.Set(StateStartTimeKey, _stateStartTime);
  storage.Set(StateDurationKey, _stateDuration);
  return storage;
}

}  // namespace isle
