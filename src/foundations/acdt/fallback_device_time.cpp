/*
 * Answers both questions without the operating system: the engine's running time, cut to whole
 * seconds, and a flag set at construction.
 */
#include "src/foundations/acdt/fallback_device_time.h"

#include <utility>

#include "engine/core/time.h"

namespace isle {

std::int64_t FallbackDeviceTime::GetTimeSinceBoot() {
  return static_cast<std::int64_t>(engine::Time::realtimeSinceStartupAsDouble());
}

bool FallbackDeviceTime::HasRestartedSinceLastCheck(std::int64_t /*lastTimeSinceBoot*/) {
  // Reading the flag also clears it, so a second check answers false.
  return std::exchange(_hasRestarted, false);
}

}  // namespace isle
