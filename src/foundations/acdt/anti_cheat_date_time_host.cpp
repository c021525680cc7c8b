/*
 * Measures how long each frame took and hands it to the clock in nanoseconds, and passes focus
 * changes on to whoever listens.
 */
#include "src/foundations/acdt/anti_cheat_date_time_host.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/time.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"

namespace isle {

double AntiCheatDateTimeHost::CurrentPlayTime() const { return _clock != nullptr ? _clock->PlayTime() : 0; }

AntiCheatDateTimeHost::AntiCheatDateTimeHost() : _lastUnscaledTime(engine::Time::unscaledTimeAsDouble()) {}

void AntiCheatDateTimeHost::Update() {
  // The frame's delta in double precision: the float one is rounded, and every frame would add its error.
  const double now = engine::Time::unscaledTimeAsDouble();
  const double delta = now - std::exchange(_lastUnscaledTime, now);
  // The last time has already moved on, so a skipped frame is dropped for good, not added to the
  // next one.
  if (std::exchange(_skipDelta, false) || !(delta > 0)) return;
  if (_clock != nullptr) _clock->AddPlayTime(static_cast<std::int64_t>(std::llround(delta * 1e9)));
}

void AntiCheatDateTimeHost::OnApplicationFocus(bool focus) {
  _skipDelta = focus;
  FocusChangedEvent.Fire(focus);
}

void AntiCheatDateTimeHost::OnDestroy() {
  // The pointer is cleared before the call, so the clock is told at most once.
  if (_clock != nullptr) std::exchange(_clock, nullptr)->OnHostDestroyed();
}

}  // namespace isle
