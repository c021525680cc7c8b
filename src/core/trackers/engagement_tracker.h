// Reports the player's time in the foreground to analytics, at most a minute at a time. Time in the
// background is never reported: resuming only moves the start of the next report.
#pragma once

#include "engine/base/date_time.h"
#include "engine/core/routine.h"

namespace isle {

class AntiCheatDateTime;
class RoutineRunner;

class EngagementTracker {
 public:
  static constexpr double EventWaitTimeSeconds = 60;

  EngagementTracker(RoutineRunner& routineRunner, const AntiCheatDateTime& clock);
  ~EngagementTracker();
  EngagementTracker(const EngagementTracker&) = delete;
  EngagementTracker& operator=(const EngagementTracker&) = delete;

  void ApplicationPaused(bool paused);
  void ApplicationQuit();

 private:
  engine::Routine SendRoutine();
  void SendEngagementEvent();

  RoutineRunner& _routineRunner;
  const AntiCheatDateTime& _clock;
  engine::Routine _routine;
  engine::DateTime _lastEventSentTime;
};

}  // namespace isle
