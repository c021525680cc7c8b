// Which weather state an island shows, since when and for how long; it announces when the state
// has run out. The island view picks the next state and plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class IPropertyDictionaryRoot;
class RoutineRunner;
class Timing;
class XPLevel;
class XPLevelRequirement;

class WeatherManagerProperties {
 public:
  static constexpr std::string_view SectionKey = "weatherManager";
  explicit WeatherManagerProperties(const IPropertyDictionaryRoot& root);
  WeatherManagerProperties(bool enabled, std::int32_t minimumLevel) : _enabled(enabled), _minimumLevel(minimumLevel) {}

  bool Enabled() const { return _enabled; }
  std::int32_t MinimumLevel() const { return _minimumLevel; }

 private:
  bool _enabled;
  std::int32_t _minimumLevel;
};

class WeatherManager final : public IStorable {
 public:
  static constexpr std::string_view CurrentStateKey = "CurrentState";
  static constexpr std::string_view StateStartTimeKey = "StateStartTime";
  static constexpr std::string_view StateDurationKey = "StateDuration";

  // performanceEnabled: whether the device's performance listener lets the weather run.
  WeatherManager(StorageDictionary storage, const Timing& timing, RoutineRunner& routineRunner,
                 const WeatherManagerProperties& properties, XPLevel& xpLevel, bool performanceEnabled = true);
  ~WeatherManager() override;
  WeatherManager(const WeatherManager&) = delete;
  WeatherManager& operator=(const WeatherManager&) = delete;

  bool WeatherEffectsEnabled() const;
  bool IsStateExpired() const;
  bool IsPerformanceEnabled() const { return _isPerformanceEnabled; }
  void SetIsPerformanceEnabled(bool enabled);
  // The performance listener switched the weather on or off: the state starts over.
  void OnPerformanceListenerToggled(bool active);

  std::int32_t CurrentStateIndex() const { return _currentStateIndex; }
  double StateStartTime() const { return _stateStartTime; }
  double StateDuration() const { return _stateDuration; }
  void SetState(std::int32_t index, double startTime, double duration);

  StorageDictionary Serialize() const override;

  engine::Event<bool> IsEnabledChangedEvent;
  engine::Event<std::int32_t> StateChangedEvent;
  engine::Event<> StateExpiredEvent;

 private:
  engine::Routine WaitForStateEnd();
  void StartWaitRoutine();
  void StopWaitRoutine();

  StorageDictionary _storage;
  const Timing& _timing;
  RoutineRunner& _routineRunner;
  const WeatherManagerProperties& _properties;
  std::unique_ptr<XPLevelRequirement> _levelRequirement;
  engine::EventHandle _unlockedHandle = 0;
  bool _isPerformanceEnabled;
  std::int32_t _currentStateIndex;
  double _stateStartTime;
  double _stateDuration;
  engine::Routine _waitRoutine;
};

}  // namespace isle
