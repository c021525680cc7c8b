#include "src/foundations/timing/timing_waits.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/timing/timing.h"

namespace isle {

WaitForTimingSeconds::WaitForTimingSeconds(const Timing& timing, double seconds, DeltaTimeType type)
    : _timing(timing), _type(type), _endTime(timing.GetTime(type) + seconds) {}

bool WaitForTimingSeconds::keepWaiting() { return _timing.GetTime(_type) < _endTime; }

WaitForAnimationTimeSeconds::WaitForAnimationTimeSeconds(const Timing& timing, double seconds)
    : _timing(timing), _endTime(timing.AnimationTime() + seconds) {}

bool WaitForAnimationTimeSeconds::keepWaiting() { return _timing.AnimationTime() < _endTime; }

WaitForUnscaledTimeSeconds::WaitForUnscaledTimeSeconds(double seconds) : _endTime(Timing::UtcNow() + seconds) {}

bool WaitForUnscaledTimeSeconds::keepWaiting() { return Timing::UtcNow() < _endTime; }

WaitForFrames::WaitForFrames(int frames) : _frame(std::int64_t{engine::Time::frameCount()} + frames) {}

bool WaitForFrames::keepWaiting() { return engine::Time::frameCount() < _frame; }

WaitUntilUTCDateTime::WaitUntilUTCDateTime(engine::DateTime endDateTime) : _endDateTime(endDateTime) {
  if (endDateTime.Kind() == engine::DateTimeKind::Local) {
    engine::Log::Error("You are starting `WaitUntilUTCDateTime` with a `Local` `DateTimeKind`!");
  }
}

bool WaitUntilUTCDateTime::keepWaiting() { return _endDateTime > AntiCheatDateTime::UtcNow(); }

WaitUntilLocalDateTime::WaitUntilLocalDateTime(engine::DateTime endDateTime) : _endDateTime(endDateTime) {
  if (endDateTime.Kind() == engine::DateTimeKind::Utc) {
    engine::Log::Error("You are starting `WaitUntilLocalDateTime` with a `Utc` `DateTimeKind`!");
  }
}

bool WaitUntilLocalDateTime::keepWaiting() { return _endDateTime > AntiCheatDateTime::Now(); }

}  // namespace isle
