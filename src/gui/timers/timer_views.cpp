/*
 * Runs a countdown as a coroutine that reads the remaining time once per frame and rewrites a
 * label when the whole second changes. Starting a timer stores its end or process first and then
 * shows the view, because both CanShow and the routine work from those fields. Derived classes
 * supply the time source and the wording, while the base class keeps the routine's handle and the
 * token that tells a current handle from a stale one.
 */
#include "src/gui/timers/timer_views.h"

#include <algorithm>
#include <cmath>

#include "src/buildings/upspeedable_process/i_timing_process.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

// A shown timer that ran out keeps its zero label: the new end waits for StopTimer or for the
// object to be activated again.
void BaseTimerView::StartTimer() { Show(); }

void BaseTimerView::ShowInternal() {
  if (_timerRoutine.IsValid()) StopCoroutine(_timerRoutine);
  _timerRoutine = {};
  const std::uint32_t token = ++_routineToken;
  const engine::Coroutine handle = StartCoroutine(TimerRoutine());
  // If the routine has already ended inside StartCoroutine, or the token has moved on, storing the
  // handle would make IsCounting report a countdown that is over.
  if (token == _routineToken && !_ended) _timerRoutine = handle;
}

void BaseTimerView::HideInternal() {
  if (_timerRoutine.IsValid()) StopCoroutine(_timerRoutine);
  _timerRoutine = {};
  ++_routineToken;
}

engine::Routine BaseTimerView::TimerRoutine() {
  _ended = false;
  while (true) {
    const float left = TimeLeftSeconds();
    // The negated test also ends the countdown on NaN, which left <= 0 would let through.
    if (!(left > 0)) {
      UpdateLabel(0);
      _timerRoutine = {};
      _ended = true;
      co_return;
    }
    // The cast drops the fraction, so 50.5 shows as 50 and the last part of a second as 0. The cap
    // sits just under the int64 maximum of about 9.22e18, beyond which the conversion would be
    // undefined.
    const auto seconds = static_cast<std::int64_t>(std::min(left, 9.2e18f));
    if (seconds != _lastShownSeconds) UpdateLabel(seconds);
    co_yield nullptr;
  }
}

void BaseTimerView::UpdateLabel(std::int64_t seconds) {
  _lastShownSeconds = seconds;
  if (_timerLabel == nullptr) return;
  // Spans longer than the time type holds show its largest value.
  const std::int64_t limit = engine::TimeSpan::MaxValue.Ticks() / 10'000'000 - 1;
  // One second is 10,000,000 ticks, so the cap has to come before the multiplication, which could
  // otherwise overflow.
  _timerLabel->SetLocalizedString(GetLocalization(engine::TimeSpan::FromTicks(std::min(seconds, limit) * 10'000'000)));
}

engine::DateTime BaseDateTimeTimerView::TrustedUtcNow() const {
  if (_clock != nullptr) return _clock->UtcNow();
  if (const AntiCheatDateTime* run = AntiCheatDateTime::OfRun()) return run->UtcNow();
  return DeviceUtcNow();
}

engine::DateTime BaseDateTimeTimerView::DeviceUtcNow() const { return engine::DateTime::UtcNow(); }

float BaseDateTimeTimerView::TimeLeftSeconds() const {
  const engine::DateTime now = _useAntiCheatDateTime ? TrustedUtcNow() : DeviceUtcNow();
  // A past end gives 0 rather than a negative number, and CanShow then refuses to show the timer.
  return std::max(0.0f, static_cast<float>((_endDateTime - now).TotalSeconds()));
}

float BaseTimingTimerView::TimeLeftSeconds() const {
  return _timingProcess != nullptr ? static_cast<float>(_timingProcess->TimeLeft()) : 0.0f;
}

void DateTimeTimerView::StartTimer(engine::DateTime endDateTime, bool useAntiCheatDateTime) {
  // A countdown already under way picks the new end up on its next frame, since the routine
  // computes the time left afresh.
  _endDateTime = endDateTime;
  _useAntiCheatDateTime = useAntiCheatDateTime;
  BaseTimerView::StartTimer();
}

LocalizedString DateTimeTimerView::GetLocalization(const engine::TimeSpan& span) const {
  return Localization::TimeSpan(span, false, _useShortTimeSpan ? TimeSpanFormatting::OnePart : TimeSpanFormatting::TwoParts);
}

void DateTimeFormatTimerView::StartTimer(engine::DateTime endTime, LocalizedString formatLocalization,
                                         bool useAntiCheatDateTime) {
  _endDateTime = endTime;
  _formatLocalization = std::move(formatLocalization);
  _useAntiCheatDateTime = useAntiCheatDateTime;
  BaseTimerView::StartTimer();
}

LocalizedString DateTimeFormatTimerView::GetLocalization(const engine::TimeSpan& span) const {
  return Localization::Format(_formatLocalization, {Localization::TimeSpan(span, true, TimeSpanFormatting::TwoParts)});
}

void TimingTimerView::StartTimer(const ITimingProcess& timingProcess) {
  // Just the address is kept, so the process must stay alive while the timer counts:
  // TimeLeftSeconds reads it on each frame.
  _timingProcess = &timingProcess;
  BaseTimerView::StartTimer();
}

LocalizedString TimingTimerView::GetLocalization(const engine::TimeSpan& span) const {
  return Localization::TimeSpan(span, true, TimeSpanFormatting::TwoParts);
}

void TimingFormatTimerView::StartTimer(const ITimingProcess& timingProcess, LocalizedString formatLocalization) {
  _timingProcess = &timingProcess;
  _formatLocalization = std::move(formatLocalization);
  BaseTimerView::StartTimer();
}

LocalizedString TimingFormatTimerView::GetLocalization(const engine::TimeSpan& span) const {
  return Localization::Format(_formatLocalization, {Localization::TimeSpan(span, true, TimeSpanFormatting::TwoParts)});
}

}  // namespace isle
