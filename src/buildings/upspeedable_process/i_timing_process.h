// What every timed thing of the town offers: where it stands on its clock, pausing and cancelling.
#pragma once

#include "engine/base/event.h"
#include "src/foundations/timing/delta_time_type.h"

namespace isle {

class Timing;

class ITimingProcess {
 public:
  virtual ~ITimingProcess() = default;

  virtual const isle::Timing& Timing() const = 0;
  virtual isle::DeltaTimeType DeltaTimeType() const = 0;
  // Seconds on the clock of the process's time group.
  virtual double EndTime() const = 0;
  // Negative once the end has passed.
  virtual double TimeLeft() const = 0;
  virtual double Duration() const = 0;
  // 0 to 1; 1 for a process without duration.
  virtual float CompletionPercentage() const = 0;
  virtual bool Paused() const = 0;
  virtual bool Cancelled() const = 0;
  // Cancelled, or no time left.
  virtual bool IsFinished() const = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Cancel() = 0;

  // Raised when the start, the end or the pause state change through OverrideDuration, Pause or Resume.
  engine::Event<> TimingChangedEvent;
};

}  // namespace isle
