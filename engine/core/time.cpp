/*
 * Holds the one set of frame values behind the Time getters.
 */
#include "engine/core/time.h"

#include <chrono>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Time::Values& Time::State() {
  static Values values;
  return values;
}

void Time::SetTimeScale(float scale) {
  // NaN is not less than zero, so it needs the isfinite check.
  if (!std::isfinite(scale) || scale < 0) {
    Log::Error(Format("Time scale {0} refused: it must be zero or more.", scale));
    return;
  }
  State().timeScale = scale;
}

double Time::realtimeSinceStartupAsDouble() {
  // A negative origin means no live clock. Otherwise a realtime of 5, an origin of 100 and a clock
  // at 100.25 give 5.25.
  const Values& values = State();
  if (values.liveClockOrigin < 0) return values.realtime;
  return values.realtime + (SteadySeconds() - values.liveClockOrigin);
}

}  // namespace engine
