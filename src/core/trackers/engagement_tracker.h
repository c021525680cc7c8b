// Reports the player's time in the foreground to analytics, at most a minute at a time. Time in the
// background is never reported: resuming only moves the start of the next report.
#pragma once

#include "engine/base/date_time.h"
#include "engine/core/routine.h"

namespace isle {

class RoutineRunner;

class EngagementTracker {
 public:
  static constexpr double EventWaitTimeSeconds = 60;

  explicit EngagementTracker(RoutineRunner& routineRunner);
  ~EngagementTracker();
  EngagementTracker(const EngagementTracker&) = delete;
  EngagementTracker& operator=(const EngagementTracker&) = delete;

  void ApplicationPaused(bool paused);
  void ApplicationQuit();

 private:
  engine::Routine SendRoutine();
  void SendEngagementEvent();

  RoutineRunner& _routineRunner;
  engine::Routine _routine;
  engine::DateTime _lastEventSentTime;
};

}  // namespace isle
