/*
 * Keeps each query pointed at one matching event of a timeline. Follow subscribes to additions and
 * removals and then offers the events already there; Offer decides whether a candidate becomes the
 * tracked event, and the tracked event's start, or its being active already, makes it the active
 * one. Removal clears both and searches again. The run's shared queries are made lazily in the
 * loop's run state, and the interface's default answers come from them.
 */
#include "src/liveops/event_managers/live_ops_event_query.h"

#include <map>
#include <memory>

#include "engine/core/loop.h"
#include "src/buildings/properties/building_enums.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/liveops/event_managers/live_ops_events_timeline.h"
#include "src/liveops/events/live_ops_event.h"

namespace isle {

namespace {

struct RunQueries {
  // Made on first ask; nodes keep their address.
  std::map<LiveOpsEventType, std::unique_ptr<LiveOpsEventQuery>> byType;
  std::map<CurrencyType, std::unique_ptr<LiveOpsEventQuery>> currencySales;
  std::map<BuildingType, std::unique_ptr<LiveOpsEventQuery>> buildingSales;
};

// Indexing inserts a null pointer for a new key, which is then filled. The type counts only when
// the query is made; later asks with the same key return the existing one.
template <class K>
LiveOpsEventQuery& Get(std::map<K, std::unique_ptr<LiveOpsEventQuery>>& queries, K key, LiveOpsEventType type) {
  std::unique_ptr<LiveOpsEventQuery>& query = queries[key];
  if (query == nullptr) query = std::make_unique<LiveOpsEventQuery>(type);
  return *query;
}

}  // namespace

LiveOpsEventQuery::LiveOpsEventQuery(LiveOpsEventsTimeline& timeline, Predicate predicate) {
  Follow(&timeline, std::move(predicate));
}

LiveOpsEventQuery::~LiveOpsEventQuery() { Stop(); }

void LiveOpsEventQuery::SetActiveEvent(std::shared_ptr<const ILiveOpsEvent> activeEvent) {
  _activeEvent = std::move(activeEvent);
  ActiveEventChangedEvent.Fire();
}

// Leaves the tracked and active events in place and fires nothing, so the destructor can use it;
// Follow does the clearing. Calling it again is harmless, as the timeline is null by then.
void LiveOpsEventQuery::Stop() {
  StopListeningToTracked();
  if (_timeline != nullptr) {
    _timeline->LiveOpsEventAddedEvent.Remove(_addedHandle);
    _timeline->LiveOpsEventRemovedEvent.Remove(_removedHandle);
  }
  _timeline = nullptr;
  _predicate = nullptr;
  _addedHandle = 0;
  _removedHandle = 0;
}

void LiveOpsEventQuery::Follow(LiveOpsEventsTimeline* timeline, Predicate predicate) {
  Stop();
  // Both pointers are cleared before either event fires, so a listener never sees an active event
  // without its tracked one. Following the same timeline again therefore reports a change to none
  // first, then the event found.
  const bool hadTracked = _trackedEvent != nullptr;
  const bool hadActive = _activeEvent != nullptr;
  _trackedEvent = nullptr;
  _activeEvent = nullptr;
  if (hadTracked) TrackedEventChangedEvent.Fire();
  if (hadActive) ActiveEventChangedEvent.Fire();
  if (timeline == nullptr) return;
  _timeline = timeline;
  _predicate = std::move(predicate);
  // The query lives as long as it follows: it stops listening when it follows another or goes.
  _addedHandle = _timeline->LiveOpsEventAddedEvent.Add([this](const std::shared_ptr<LiveOpsEvent>& event) { Offer(event); });
  _removedHandle =
      _timeline->LiveOpsEventRemovedEvent.Add([this](const std::shared_ptr<LiveOpsEvent>& event) { OnRemoved(event); });
  // Events added before the subscription were never announced to this query, so they are offered
  // here.
  EvaluateAll();
}

void LiveOpsEventQuery::EvaluateAll() {
  if (_timeline == nullptr) return;
  // Held by value, so a listener that changes the timeline during an Offer does not disturb the
  // loop.
  const std::vector<std::shared_ptr<LiveOpsEvent>> events = _timeline->LiveOpsEvents();
  for (const auto& event : events) Offer(event);
}

void LiveOpsEventQuery::StopListeningToTracked() {
  if (_trackedEvent != nullptr && _startedHandle != 0) _trackedEvent->LiveOpsEventStartedEvent.Remove(_startedHandle);
  _startedHandle = 0;
}

void LiveOpsEventQuery::Offer(const std::shared_ptr<LiveOpsEvent>& liveOpsEvent) {
  if (liveOpsEvent == nullptr || !_predicate || !liveOpsEvent->IsValid() || !_predicate(*liveOpsEvent)) return;
  if (_trackedEvent != nullptr) {
    // Only a pending event gives way, and only to one that pre-starts no later. With 10:00
    // tracked, a candidate at 12:00 is refused, while one at 09:00 or also at 10:00 takes over.
    if (_trackedEvent->CurrentState() != LiveOpsEvent::State::Pending ||
        _trackedEvent->PreStartDateTime() < liveOpsEvent->PreStartDateTime()) {
      return;
    }
    StopListeningToTracked();
  }
  _trackedEvent = liveOpsEvent;
  TrackedEventChangedEvent.Fire();
  if (liveOpsEvent->CurrentState() == LiveOpsEvent::State::Active) {
    _activeEvent = liveOpsEvent;
    ActiveEventChangedEvent.Fire();
    return;
  }
  // Removed when the tracked event changes or the query stops.
  _startedHandle = liveOpsEvent->LiveOpsEventStartedEvent.Add([this](LiveOpsEvent& started) {
    if (_trackedEvent.get() != &started) return;
    StopListeningToTracked();
    _activeEvent = _trackedEvent;
    ActiveEventChangedEvent.Fire();
  });
}

void LiveOpsEventQuery::OnRemoved(const std::shared_ptr<LiveOpsEvent>& liveOpsEvent) {
  // Matches by Equals, not by address. The active event's change fires even if the removed event
  // was still pending.
  if (_trackedEvent == nullptr || !liveOpsEvent->Equals(_trackedEvent.get())) return;
  StopListeningToTracked();
  _trackedEvent = nullptr;
  _activeEvent = nullptr;
  TrackedEventChangedEvent.Fire();
  ActiveEventChangedEvent.Fire();
  EvaluateAll();
}

// Needs a current loop, as the pointer is used untested; ForCurrencySale tests it before coming
// this way.
LiveOpsEventQuery& LiveOpsEventQuery::ForRun(LiveOpsEventType type) {
  RunQueries& queries = engine::Loop::Current()->RunState<RunQueries>();
  return Get(queries.byType, type, type);
}

LiveOpsEventQuery& LiveOpsEventQuery::ForRunCurrencySale(CurrencyType currencyType) {
  RunQueries& queries = engine::Loop::Current()->RunState<RunQueries>();
  return Get(queries.currencySales, currencyType, LiveOpsEventType::MultiCurrencyIAP);
}

LiveOpsEventQuery* LiveOpsEventQuery::ForBuildingSale(BuildingType buildingType) {
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr) return nullptr;
  return &Get(loop->RunState<RunQueries>().buildingSales, buildingType, LiveOpsEventType::Building);
}

LiveOpsEventQuery* LiveOpsEventQuery::ForCurrencySale(CurrencyType currencyType) {
  return engine::Loop::Current() != nullptr ? &ForRunCurrencySale(currencyType) : nullptr;
}

const ILiveOpsEvent* ILiveOpsEventQueryManager::GetActiveBuildingSaleEvent(BuildingType buildingType) const {
  // A virtual call: a manager that overrides only GetBuildingSaleQuery has its own query answered
  // here.
  const LiveOpsEventQuery* query = GetBuildingSaleQuery(buildingType);
  return query != nullptr ? query->ActiveEvent() : nullptr;
}

LiveOpsEventQuery* ILiveOpsEventQueryManager::GetBuildingSaleQuery(BuildingType buildingType) const {
  return LiveOpsEventQuery::ForBuildingSale(buildingType);
}

LiveOpsEventQuery* ILiveOpsEventQueryManager::GetCurrencySaleQuery(CurrencyType currencyType) const {
  return LiveOpsEventQuery::ForCurrencySale(currencyType);
}

}  // namespace isle
