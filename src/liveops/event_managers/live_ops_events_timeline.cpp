/*
 * Keeps the events in a vector in order of arrival and finds them by a linear search on id. An
 * incoming copy is either appended or used to update the known event. Listeners are told after the
 * list has changed, so they see its new content.
 */
#include "src/liveops/event_managers/live_ops_events_timeline.h"

#include <algorithm>

namespace isle {

bool LiveOpsEventsTimeline::TryAddLiveOpsEvent(const EventPtr& liveOpsEvent, EventPtr& removed) {
  removed = nullptr;
  if (EventPtr known = TryGetLiveOpsEventOfID(liveOpsEvent->Id())) {
    if (known->CurrentState() != LiveOpsEvent::State::Pending || known->Equals(liveOpsEvent.get())) {
      known->TryUpdateEventConfig(*liveOpsEvent);
      return false;
    }
    // The known copy stays listed until the caller removes it; until then a lookup by id still
    // finds the old one, which stands earlier.
    removed = known;
  } else if (liveOpsEvent->CurrentState() == LiveOpsEvent::State::Ended) {
    return false;
  }
  _liveOpsEvents.push_back(liveOpsEvent);
  LiveOpsEventAddedEvent.Fire(liveOpsEvent);
  return true;
}

void LiveOpsEventsTimeline::AppendLoaded(const EventPtr& liveOpsEvent) {
  _liveOpsEvents.push_back(liveOpsEvent);
  LiveOpsEventAddedEvent.Fire(liveOpsEvent);
}

void LiveOpsEventsTimeline::RemoveLiveOpsEvent(const EventPtr& liveOpsEvent) {
  const auto found = std::find(_liveOpsEvents.begin(), _liveOpsEvents.end(), liveOpsEvent);
  if (found == _liveOpsEvents.end()) return;
  // Copied before the erase, which invalidates the iterator and may destroy the very element the
  // argument refers to.
  const EventPtr kept = *found;
  _liveOpsEvents.erase(found);
  LiveOpsEventRemovedEvent.Fire(kept);
}

LiveOpsEventsTimeline::EventPtr LiveOpsEventsTimeline::TryGetLiveOpsEventOfID(std::int64_t id) const {
  for (const EventPtr& event : _liveOpsEvents) {
    if (event->Id() == id) return event;
  }
  return nullptr;
}

// Releases the events but leaves them in the list.
void LiveOpsEventsTimeline::Release() {
  for (const EventPtr& event : _liveOpsEvents) event->Release();
}

const LiveOpsEvent* LiveOpsEventsUtility::GetEventWithFirstEndTime(const std::vector<const LiveOpsEvent*>& events) {
  const LiveOpsEvent* first = nullptr;
  for (const LiveOpsEvent* event : events) {
    if (event == nullptr || !event->IsValid()) continue;
    if (first == nullptr || event->EndTime() < first->EndTime()) first = event;
  }
  return first;
}

}  // namespace isle
