/*
 * Keeps a feature's switch and the end of its cooldown, restoring both from storage and writing
 * them back on Serialize. Switching changes the fields before the event fires, so a handler that
 * asks the listener already sees the new state.
 */
#include "src/services/performance_monitor/performance_listener.h"

#include <cmath>
#include <utility>

#include "src/foundations/timing/timing.h"

namespace isle {

namespace {

// A broken save must not keep the feature off for ever or make the comparison meaningless.
double ReadCooldown(const StorageDictionary& storage) {
  const double cooldown = storage.Get<double>(PerformanceListener::CooldownKey, 0.0);
  return std::isfinite(cooldown) ? cooldown : 0.0;
}

}  // namespace

// The later members read from _storage, not from the moved-out parameter, so _storage must stay
// declared before them.
PerformanceListener::PerformanceListener(StorageDictionary storage, const Timing& timing,
                                         std::string_view /*identifier*/)
    : _storage(std::move(storage)),
      _timing(timing),
      _cooldownTime(ReadCooldown(_storage)),
      _isFeatureActive(_storage.Get<bool>(IsFeatureActiveKey, true)) {}

bool PerformanceListener::IsOnCooldown() const { return _timing.GameTime() < _cooldownTime; }

void PerformanceListener::DisableFeature(double cooldownSeconds) {
  _isFeatureActive = false;
  // Stored as a point in game time, so nothing has to count it down: 600 seconds set at 1000 holds
  // until 1600, when IsOnCooldown turns false.
  _cooldownTime = _timing.GameTime() + cooldownSeconds;
  FeatureToggledEvent.Fire(false);
}

void PerformanceListener::EnableFeature() {
  _isFeatureActive = true;
  _cooldownTime = 0;
  FeatureToggledEvent.Fire(true);
}

StorageDictionary PerformanceListener::Serialize() const {
  // Starting from the loaded dictionary carries its other keys over into the save.
  StorageDictionary storage = _storage;
  storage.Set(IsFeatureActiveKey, _isFeatureActive);
  storage.Set(CooldownKey, _cooldownTime);
  return storage;
}

}  // namespace isle
