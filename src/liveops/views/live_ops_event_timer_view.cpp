/*
 * Starts the countdown views it was given at an event's end time, and starts them again when the
 * event fires TimingChangedEvent. Initialize drops the earlier event first, so one handler at most
 * is registered.
 */
#include "src/liveops/views/live_ops_event_timer_view.h"

#include "src/gui/timers/timer_views.h"
#include "src/liveops/events/live_ops_event.h"

namespace isle {

void LiveOpsEventTimerView::Initialize(std::shared_ptr<LiveOpsEvent> liveOpsEvent) {
  Deinitialize();
  _liveOpsEvent = std::move(liveOpsEvent);
  if (_liveOpsEvent == nullptr) return;
  // The view holds the event, so the handler goes before the event can.
  _timingHandle = _liveOpsEvent->TimingChangedEvent.Add([this](LiveOpsEvent&) { StartCountdown(); });
  StartCountdown();
}

void LiveOpsEventTimerView::StartCountdown() {
  if (_liveOpsEvent == nullptr) return;
  if (_timerView != nullptr) _timerView->StartTimer(_liveOpsEvent->EndTime(), true);
  if (_formatTimerView != nullptr && _format) _formatTimerView->StartTimer(_liveOpsEvent->EndTime(), *_format, true);
}

void LiveOpsEventTimerView::Deinitialize() {
  // A handle of 0 means no handler is registered. Removing needs the event, so the pointer is
  // cleared last.
  if (_liveOpsEvent != nullptr && _timingHandle != 0) _liveOpsEvent->TimingChangedEvent.Remove(_timingHandle);
  _timingHandle = 0;
  _liveOpsEvent = nullptr;
}

void LiveOpsEventTimerView::OnDestroy() { Deinitialize(); }

}  // namespace isle
