/*
 * Reports elapsed time in pieces. The repeating routine, a pause and a quit all go through
 * SendEngagementEvent, which measures from _lastEventSentTime and then moves that mark to now, so
 * consecutive reports don't overlap.
 */
#include "src/core/trackers/engagement_tracker.h"

#include <cstdint>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

EngagementTracker::EngagementTracker(RoutineRunner& routineRunner, const AntiCheatDateTime& clock)
    : _routineRunner(routineRunner), _clock(clock), _lastEventSentTime(clock.UtcNow()) {
  _routine = SendRoutine();
  _routineRunner.StartRoutine(_routine);
}

// The routine refers to this tracker, so it cannot outlive it.
EngagementTracker::~EngagementTracker() { _routineRunner.StopRoutine(_routine); }

engine::Routine EngagementTracker::SendRoutine() {
  for (;;) {
    SendEngagementEvent();
    co_yield engine::WaitForSecondsRealtime(EventWaitTimeSeconds);
  }
}

void EngagementTracker::SendEngagementEvent() {
  const engine::DateTime now = _clock.UtcNow();
  const double milliseconds = (now - _lastEventSentTime).TotalMilliseconds();
  // When the clock stood still or went back nothing is sent, but the mark below still moves, so
  // the next report is measured from the new time.
  if (milliseconds > 0) Analytics::Engagement(static_cast<std::int64_t>(milliseconds));
  _lastEventSentTime = now;
}

void EngagementTracker::ApplicationPaused(bool paused) {
  if (paused) {
    SendEngagementEvent();
  } else {
    // Moves the mark without a report, which leaves out the time since the pause.
    _lastEventSentTime = _clock.UtcNow();
  }
}

void EngagementTracker::ApplicationQuit() { SendEngagementEvent(); }

}  // namespace isle
