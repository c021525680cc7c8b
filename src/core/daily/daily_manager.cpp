/*
 * Keeps the end of the current day and renews the day when it passes. TryLapseDay does the renewal
 * on demand, and the routine calls it each time its wait for the stored end is over. Both go
 * through HasDayLapsed, so a day already renewed by one is not renewed by the other.
 */
#include "src/core/daily/daily_manager.h"

#include <cstdint>
#include <utility>

#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing_waits.h"

namespace isle {

DailyManager::DailyManager(StorageDictionary storage, RoutineRunner& routineRunner, const AntiCheatDateTime& clock,
                           double newDayRefreshTimeOffsetMinutes)
    : _storage(std::move(storage)),
      _routineRunner(routineRunner),
      _clock(clock),
      _newDayRefreshTimeOffsetMinutes(newDayRefreshTimeOffsetMinutes),
      _endTimestampUTC(_storage.GetDateTime(EndTimestampKey, std::optional<engine::DateTime>{})) {}

DailyManager::~DailyManager() { Release(); }

engine::TimeSpan DailyManager::TimeLeft() const {
  if (!_endTimestampUTC) return engine::TimeSpan::Zero;
  return *_endTimestampUTC - _clock.UtcNow();
}

bool DailyManager::HasDayLapsed() const {
  return !_endTimestampUTC || *_endTimestampUTC < _clock.UtcNow();
}

engine::DateTime DailyManager::NextDayEnd(engine::DateTime utcNow, double offsetMinutes) {
  const engine::DateTime first = utcNow.Date().AddMinutes(offsetMinutes);
  constexpr std::int64_t dayTicks = engine::TimeSpan::kTicksPerDay;
  // Whole days from the first candidate to the first one after now, rounded towards minus
  // infinity, so that offsets beyond a day (or below zero) land within the next 24 hours too.
  const std::int64_t since = (utcNow - first).Ticks();
  // With an offset of 120 minutes at 01:00, first is 02:00 and since is -1 h: 0 - 1 + 1 gives 0
  // days, so today at 02:00. At exactly 02:00 it is 0 - 0 + 1, so tomorrow.
  const std::int64_t days = since / dayTicks - (since % dayTicks < 0 ? 1 : 0) + 1;
  return first + engine::TimeSpan(days * dayTicks);
}

void DailyManager::TryLapseDay() {
  if (!HasDayLapsed()) return;
  const engine::DateTime now = _clock.UtcNow();
  const engine::TimeSpan sinceEnd = _endTimestampUTC ? now - *_endTimestampUTC : engine::TimeSpan::Zero;
  // Set before OnDayLapsed, so the hook already sees the new end and a lapse tried from inside it
  // does nothing.
  _endTimestampUTC = NextDayEnd(now, _newDayRefreshTimeOffsetMinutes);
  OnDayLapsed(sinceEnd);
}

void DailyManager::StartLapseDayRoutine() {
  // A second start while the routine runs is ignored, so only one waits at a time.
  if (!_lapseDayRoutine.IsEmpty() && !_lapseDayRoutine.IsDone()) return;
  _lapseDayRoutine = LapseDayRoutine();
  _routineRunner.StartRoutine(_lapseDayRoutine);
}

void DailyManager::Release() {
  if (_lapseDayRoutine.IsEmpty()) return;
  _routineRunner.StopRoutine(_lapseDayRoutine);
  _lapseDayRoutine = engine::Routine();
}

engine::Routine DailyManager::LapseDayRoutine() {
  for (;;) {
    while (!_endTimestampUTC) co_yield nullptr;
    co_yield WaitUntilUTCDateTime(_clock, *_endTimestampUTC);
    TryLapseDay();
  }
}

StorageDictionary DailyManager::Serialize() const {
  // Starts from the stored data, so entries not written here are kept.
  StorageDictionary storage = _storage;
  Serialize(storage);
  return storage;
}

void DailyManager::Serialize(StorageDictionary& storage) const { storage.SetOrRemove(EndTimestampKey, _endTimestampUTC); }

}  // namespace isle
