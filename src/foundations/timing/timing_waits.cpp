/*
 * Each wait compares a fresh reading of its clock or frame counter with the end its constructor
 * stored. Nothing is counted down between tests, so a long frame simply passes the end. Waits on a
 * scaled clock take less real time if its scale rises meanwhile.
 */
#include "src/foundations/timing/timing_waits.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/timing/timing.h"

namespace isle {

// With the clock at 12 and 1.5 seconds asked for, the end is a reading of 13.5.
WaitForTimingSeconds::WaitForTimingSeconds(const Timing& timing, double seconds, DeltaTimeType type)
    : _timing(timing), _type(type), _endTime(timing.GetTime(type) + seconds) {}

bool WaitForTimingSeconds::keepWaiting() { return _timing.GetTime(_type) < _endTime; }

WaitForAnimationTimeSeconds::WaitForAnimationTimeSeconds(const Timing& timing, double seconds)
    : _timing(timing), _endTime(timing.AnimationTime() + seconds) {}

bool WaitForAnimationTimeSeconds::keepWaiting() { return _timing.AnimationTime() < _endTime; }

// UtcNow reads _clock, so _clock must stay declared before _endTime.
WaitForUnscaledTimeSeconds::WaitForUnscaledTimeSeconds(const AntiCheatDateTime& clock, double seconds)
    : _clock(clock), _endTime(UtcNow() + seconds) {}

double WaitForUnscaledTimeSeconds::UtcNow() const { return static_cast<double>(_clock.UtcNow().Ticks()) * 1e-7; }

bool WaitForUnscaledTimeSeconds::keepWaiting() { return UtcNow() < _endTime; }

// Widened to 64 bits before adding, so a large frame count cannot overflow int.
WaitForFrames::WaitForFrames(int frames) : _frame(std::int64_t{engine::Time::frameCount()} + frames) {}

bool WaitForFrames::keepWaiting() { return engine::Time::frameCount() < _frame; }

WaitUntilUTCDateTime::WaitUntilUTCDateTime(const AntiCheatDateTime& clock, engine::DateTime endDateTime)
    : _clock(clock), _endDateTime(endDateTime) {
  if (endDateTime.Kind() == engine::DateTimeKind::Local) {
    engine::Log::Error("You are starting `WaitUntilUTCDateTime` with a `Local` `DateTimeKind`!");
  }
}

// Reaching the date exactly ends the wait.
bool WaitUntilUTCDateTime::keepWaiting() { return _endDateTime > _clock.UtcNow(); }

WaitUntilLocalDateTime::WaitUntilLocalDateTime(const AntiCheatDateTime& clock, engine::DateTime endDateTime)
    : _clock(clock), _endDateTime(endDateTime) {
  if (endDateTime.Kind() == engine::DateTimeKind::Utc) {
    engine::Log::Error("You are starting `WaitUntilLocalDateTime` with a `Utc` `DateTimeKind`!");
  }
}

bool WaitUntilLocalDateTime::keepWaiting() { return _endDateTime > _clock.Now(); }

}  // namespace isle
