/*
 * Rebuilds the event timeline and the ended ids from the save, then admits new events, cancels
 * known ones and retires those that end. An addition passes the ended-id and validity checks
 * before the timeline decides whether to append it or merge it. Ends arrive through the
 * subscription made on admission, or by a direct call for events that are replaced or found over
 * at load, and meet in one handler that records the id and takes the event out of the timeline.
 */
#include "src/liveops/event_managers/live_ops_events_manager.h"

#include <exception>
#include <string>

#include "src/adsanalytics/analytics/user_properties.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/liveops/events/live_ops_event_factory.h"

namespace isle {

LiveOpsEventsManager::LiveOpsEventsManager(StorageDictionary storage, LiveOpsEventDependencies dependencies)
    : _storage(std::move(storage)), _dependencies(dependencies) {
  std::vector<StorageDictionary> stored;
  try {
    stored = _storage.GetList<StorageDictionary>(LiveOpsEventKey);
  } catch (const std::exception& error) {
    LiveOpsEventErrorLogger::LogError(std::string("The stored live ops events do not read: ") + error.what());
  }
  std::vector<LiveOpsEventsTimeline::EventPtr> loaded;
  for (const StorageDictionary& entry : stored) {
    if (std::unique_ptr<LiveOpsEvent> event = LiveOpsEventFactory::TryDeserialize(entry, _dependencies)) {
      loaded.emplace_back(std::move(event));
    }
  }
  try {
    // Read in its own try block, so unreadable ids cost none of the events above. Repeated ids
    // collapse: 7, 9, 7 loads as 7, 9.
    for (std::int64_t id : _storage.GetList<std::int64_t>(EndedLiveOpsEventsKey)) {
      if (_endedEvents.insert(id).second) _endedOrder.push_back(id);
    }
  } catch (const std::exception& error) {
    LiveOpsEventErrorLogger::LogError(std::string("The ended live ops event ids do not read: ") + error.what());
  }
  // A save with one id twice keeps the first.
  for (const auto& event : loaded) {
    if (_timeline.TryGetLiveOpsEventOfID(event->Id()) != nullptr) continue;
    _timeline.AppendLoaded(event);
  }
  // Last to first, as retiring takes events out of the list.
  const std::vector<LiveOpsEventsTimeline::EventPtr> events = _timeline.LiveOpsEvents();
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    const LiveOpsEventsTimeline::EventPtr& event = *it;
    // The state is read after the start, so a change made by the start itself counts. Nothing is
    // subscribed yet, hence the direct call to the ended handler below.
    event->StartStateRoutine();
    if (event->CurrentState() != LiveOpsEvent::State::Ended && event->IsValid()) {
      // Subscribing twice would overwrite the stored handles and leave the first pair of callbacks
      // impossible to remove.
      if (!_handles.contains(event.get())) Subscribe(event);
    } else {
      OnLiveOpsEventEnded(*event);
    }
  }
  UpdateUserProperty();
}

LiveOpsEventsManager::~LiveOpsEventsManager() { Release(); }

void LiveOpsEventsManager::Subscribe(const LiveOpsEventsTimeline::EventPtr& liveOpsEvent) {
  Handles handles;
  // The manager outlives every event it subscribes to: it unsubscribes as it retires or releases them.
  handles.started = liveOpsEvent->LiveOpsEventStartedEvent.Add([this](LiveOpsEvent&) { UpdateUserProperty(); });
  handles.ended = liveOpsEvent->LiveOpsEventEndedEvent.Add([this](LiveOpsEvent& event) { OnLiveOpsEventEnded(event); });
  _handles[liveOpsEvent.get()] = handles;
}

void LiveOpsEventsManager::Unsubscribe(LiveOpsEvent& liveOpsEvent) {
  const auto found = _handles.find(&liveOpsEvent);
  if (found == _handles.end()) return;
  liveOpsEvent.LiveOpsEventStartedEvent.Remove(found->second.started);
  liveOpsEvent.LiveOpsEventEndedEvent.Remove(found->second.ended);
  _handles.erase(found);
}

void LiveOpsEventsManager::AddLiveOpsEvents(const std::vector<LiveOpsEventsTimeline::EventPtr>& liveOpsEvents,
                                            const std::vector<std::int64_t>& cancelledIds, bool forceAddIfEnded) {
  // Listeners of the update event see the flag already lowered, and hear once per batch, even an
  // empty one.
  _isUpdatingTimeline = true;
  for (std::int64_t id : cancelledIds) CancelEvent(id);
  for (const auto& event : liveOpsEvents) AddLiveOpsEvent(event, forceAddIfEnded);
  _isUpdatingTimeline = false;
  TimelineUpdatedEvent.Fire();
}

void LiveOpsEventsManager::AddLiveOpsEvent(const LiveOpsEventsTimeline::EventPtr& liveOpsEvent,
                                           bool forceAddIfEnded) {
  if (_released || liveOpsEvent == nullptr) return;
  // Forcing skips only this check; an invalid event is still refused below.
  if (!forceAddIfEnded && _endedEvents.contains(liveOpsEvent->Id())) return;
  if (!liveOpsEvent->IsValid()) return;
  LiveOpsEventsTimeline::EventPtr removed;
  if (!_timeline.TryAddLiveOpsEvent(liveOpsEvent, removed)) return;
  // The old and new copies are both in the timeline here, under one id. The handler finds its
  // event by address, so it takes out the old one.
  if (removed != nullptr) OnLiveOpsEventEnded(*removed);
  // Subscribed before the routine starts, so a start or end raised at once still reaches the
  // manager.
  Subscribe(liveOpsEvent);
  liveOpsEvent->StartStateRoutine();
}

void LiveOpsEventsManager::CancelEvent(std::int64_t id) {
  if (LiveOpsEventsTimeline::EventPtr event = _timeline.TryGetLiveOpsEventOfID(id)) event->UpdateIsCancelled(true);
}

void LiveOpsEventsManager::OnLiveOpsEventEnded(LiveOpsEvent& liveOpsEvent) {
  // The event is still listed at this point; it drops out of the property through its state, not
  // through its removal.
  UpdateUserProperty();
  if (_endedEvents.insert(liveOpsEvent.Id()).second) _endedOrder.push_back(liveOpsEvent.Id());
  LiveOpsEventsTimeline::EventPtr kept;
  for (const auto& event : _timeline.LiveOpsEvents()) {
    if (event.get() == &liveOpsEvent) kept = event;
  }
  if (kept != nullptr) {
    _retired.push_back(kept);
    _timeline.RemoveLiveOpsEvent(kept);
  }
  // Comes before Release, so an end raised while releasing could not enter this handler again.
  Unsubscribe(liveOpsEvent);
  liveOpsEvent.Release();
}

// Lists active ids in timeline order: 101 and 104 give "_101_104_", and none gives an empty text.
void LiveOpsEventsManager::UpdateUserProperty() const {
  std::string text;
  for (const auto& event : _timeline.LiveOpsEvents()) {
    if (event->CurrentState() == LiveOpsEvent::State::Active) text += "_" + std::to_string(event->Id());
  }
  if (!text.empty()) text += "_";
  UserProperties::SetActiveLiveOpsEvents(text);
}

StorageDictionary LiveOpsEventsManager::Serialize() const {
  std::vector<StorageDictionary> events;
  for (const auto& event : _timeline.LiveOpsEvents()) events.push_back(event->Serialize());
  _storage.SetCollection(LiveOpsEventKey, events);
  _storage.SetCollection(EndedLiveOpsEventsKey, _endedOrder);
  return _storage;
}

void LiveOpsEventsManager::Release() {
  if (_released) return;
  _released = true;
  // Still subscribed, an event ending during the release would be retired and erased from the
  // vector the timeline is walking.
  for (const auto& event : _timeline.LiveOpsEvents()) Unsubscribe(*event);
  _timeline.Release();
}

}  // namespace isle
