/*
 * Switches a root object on while a query has an active event. ShowInternal registers with the
 * query and displays its current event, and HideInternal undoes both. Initialize and Deinitialize
 * call Hide before they change the query pointer, because a handler must be removed from the query
 * it was added to. Both the first display and later changes go through the virtual ShowEvent,
 * where the subclass adds its timer.
 */
#include "src/liveops/views/live_ops_event_ui_element.h"

#include "engine/core/game_object.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/building_live_ops_events.h"

namespace isle {

void LiveOpsEventUIElement::Initialize(LiveOpsEventQuery& liveOpsEventQuery) {
  // Hidden first, so the next Show follows the new query.
  Hide();
  _liveOpsEventQuery = &liveOpsEventQuery;
}

void LiveOpsEventUIElement::Deinitialize() {
  Hide();
  _liveOpsEventQuery = nullptr;
}

void LiveOpsEventUIElement::ShowInternal() {
  // Only one handle is kept, so an earlier handler must go before another is added.
  StopListening();
  if (_liveOpsEventQuery == nullptr) {
    ShowEvent(nullptr);
    return;
  }
  _changedHandle = _liveOpsEventQuery->ActiveEventChangedEvent.Add([this] {
    if (_liveOpsEventQuery != nullptr) ShowEvent(_liveOpsEventQuery->ActiveEvent());
  });
  ShowEvent(_liveOpsEventQuery->ActiveEvent());
}

void LiveOpsEventUIElement::HideInternal() {
  StopListening();
  if (_root != nullptr) _root->SetActive(false);
}

void LiveOpsEventUIElement::OnDestroy() {
  StopListening();
  _liveOpsEventQuery = nullptr;
}

void LiveOpsEventUIElement::StopListening() {
  if (_liveOpsEventQuery != nullptr && _changedHandle != 0) {
    _liveOpsEventQuery->ActiveEventChangedEvent.Remove(_changedHandle);
  }
  _changedHandle = 0;
}

void LiveOpsEventUIElement::ShowEvent(const ILiveOpsEvent* liveOpsEvent) {
  if (_root != nullptr) _root->SetActive(liveOpsEvent != nullptr);
}

void LiveOpsEventUIElementWithTimer::ShowEvent(const ILiveOpsEvent* liveOpsEvent) {
  LiveOpsEventUIElement::ShowEvent(liveOpsEvent);
  if (_timerView == nullptr) return;
  // An event without an end has nothing to count down to.
  const auto* timed = dynamic_cast<const LiveOpsEvent*>(liveOpsEvent);
  // The cast gives null for a null event too, so having no event also stops the timer.
  if (timed != nullptr) {
    _timerView->StartTimer(timed->EndTime(), true);
  } else {
    _timerView->StopTimer();
  }
}

}  // namespace isle
