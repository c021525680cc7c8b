// Labels that count down to a moment: the end of a sale, an event, an offer or a construction. A
// label is rewritten only when the whole number of remaining seconds changes, the countdown stops by
// itself at zero and pauses while its object is inactive. Date-time timers count to a UTC moment on
// the trusted clock or the device's; timing timers follow a running game process, whose remaining
// time already counts pauses and speed-ups. Each comes plain or inside a localised format.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/date_time.h"
#include "engine/base/time_span.h"
#include "engine/core/routine.h"
#include "src/gui/visibility/activatable_behaviour.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class AntiCheatDateTime;
class ITimingProcess;
class LumoText;

class BaseTimerView : public ActivatableBehaviour {
 public:
  void SetTimerLabel(LumoText* label) { _timerLabel = label; }
  void StopTimer() { Hide(); }
  bool IsCounting() const { return _timerRoutine.IsValid(); }

  virtual float TimeLeftSeconds() const = 0;

 protected:
  virtual LocalizedString GetLocalization(const engine::TimeSpan& span) const = 0;

  bool CanShow() const override { return TimeLeftSeconds() > 0; }
  void ShowInternal() override;
  void HideInternal() override;
  // Shows the timer; one that already ran out starts counting again towards its new end.
  void StartTimer();

 private:
  engine::Routine TimerRoutine();
  void UpdateLabel(std::int64_t seconds);

  LumoText* _timerLabel = nullptr;
  engine::Coroutine _timerRoutine;
  std::uint32_t _routineToken = 0;
  std::int64_t _lastShownSeconds = -1;
  bool _ended = false;
};

class BaseDateTimeTimerView : public BaseTimerView {
 public:
  // The clock of trusted timers; the run's clock when none is set.
  void SetTrustedClock(const AntiCheatDateTime* clock) { _clock = clock; }
  float TimeLeftSeconds() const override;

 protected:
  virtual engine::DateTime TrustedUtcNow() const;
  virtual engine::DateTime DeviceUtcNow() const;

  engine::DateTime _endDateTime;
  bool _useAntiCheatDateTime = true;

 private:
  const AntiCheatDateTime* _clock = nullptr;
};

class BaseTimingTimerView : public BaseTimerView {
 public:
  float TimeLeftSeconds() const final;

 protected:
  const ITimingProcess* _timingProcess = nullptr;
};

class DateTimeTimerView : public BaseDateTimeTimerView {
 public:
  // One part (the largest unit) instead of two.
  void SetUseShortTimeSpan(bool useShort) { _useShortTimeSpan = useShort; }
  void StartTimer(engine::DateTime endDateTime, bool useAntiCheatDateTime);

 protected:
  LocalizedString GetLocalization(const engine::TimeSpan& span) const override;

 private:
  bool _useShortTimeSpan = false;
};

class DateTimeFormatTimerView : public BaseDateTimeTimerView {
 public:
  void StartTimer(engine::DateTime endTime, LocalizedString formatLocalization, bool useAntiCheatDateTime);

 protected:
  LocalizedString GetLocalization(const engine::TimeSpan& span) const override;

 private:
  LocalizedString _formatLocalization;
};

class TimingTimerView : public BaseTimingTimerView {
 public:
  void StartTimer(const ITimingProcess& timingProcess);

 protected:
  LocalizedString GetLocalization(const engine::TimeSpan& span) const override;
};

class TimingFormatTimerView : public BaseTimingTimerView {
 public:
  void StartTimer(const ITimingProcess& timingProcess, LocalizedString formatLocalization);

 protected:
  LocalizedString GetLocalization(const engine::TimeSpan& span) const override;

 private:
  LocalizedString _formatLocalization;
};

}  // namespace isle
