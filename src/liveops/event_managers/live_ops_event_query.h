// A standing question about the live events: which event of a kind is next or running. A query
// that follows a timeline tracks at most one matching event and names it active once it has
// started; the run keeps one query per type, per kind of building for building sales and per
// currency for currency sales, which the game's live events follow while a game runs. A query
// that follows nothing holds what a test sets by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/economy/currencies/currency_type.h"
#include "src/liveops/events/i_live_ops_event.h"
#include "src/liveops/events/live_ops_event_type.h"

namespace isle {

enum class BuildingType : std::int32_t;
class LiveOpsEvent;
class LiveOpsEventsTimeline;

class LiveOpsEventQuery {
 public:
  using Predicate = std::function<bool(const LiveOpsEvent&)>;

  explicit LiveOpsEventQuery(LiveOpsEventType type) : _type(type) {}
  LiveOpsEventQuery(LiveOpsEventsTimeline& timeline, Predicate predicate);
  ~LiveOpsEventQuery();
  LiveOpsEventQuery(const LiveOpsEventQuery&) = delete;
  LiveOpsEventQuery& operator=(const LiveOpsEventQuery&) = delete;

  LiveOpsEventType Type() const { return _type; }
  // Null while none runs.
  const ILiveOpsEvent* ActiveEvent() const { return _activeEvent.get(); }
  // For holders that must keep the event alive while a new one takes its place.
  const std::shared_ptr<const ILiveOpsEvent>& SharedActiveEvent() const { return _activeEvent; }
  // The matching event chosen, started or not; none while nothing matches.
  const std::shared_ptr<LiveOpsEvent>& TrackedEvent() const { return _trackedEvent; }
  // Sets the running event by hand.
  void SetActiveEvent(std::shared_ptr<const ILiveOpsEvent> activeEvent);
  // Follows the timeline's events that the predicate accepts from now on, instead of any earlier
  // timeline; null follows nothing. The timeline must outlive the following.
  void Follow(LiveOpsEventsTimeline* timeline, Predicate predicate);
  // Ends when the query goes: the run's queries go with the loop's run, which a game may outlive.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }
  bool Follows(const LiveOpsEventsTimeline& timeline) const { return _timeline == &timeline; }
  // Follows nothing any more if it follows that timeline; another owner's following is kept.
  void StopFollowing(const LiveOpsEventsTimeline& timeline) {
    if (_timeline == &timeline) Follow(nullptr, nullptr);
  }

  // The run's query of the type; it lives until the loop ends.
  static LiveOpsEventQuery& ForRun(LiveOpsEventType type);
  // The run's query of sales of a currency's packs (a gold or cash sale).
  static LiveOpsEventQuery& ForRunCurrencySale(CurrencyType currencyType);
  // The same, or null outside a running loop.
  static LiveOpsEventQuery* ForCurrencySale(CurrencyType currencyType);
  // The run's building-sale query of that kind of building; null outside a running loop.
  static LiveOpsEventQuery* ForBuildingSale(BuildingType buildingType);

  engine::Event<> ActiveEventChangedEvent;
  engine::Event<> TrackedEventChangedEvent;

 private:
  void Stop();
  void EvaluateAll();
  void Offer(const std::shared_ptr<LiveOpsEvent>& liveOpsEvent);
  void OnRemoved(const std::shared_ptr<LiveOpsEvent>& liveOpsEvent);
  void StopListeningToTracked();

  LiveOpsEventType _type = LiveOpsEventType::Unknown;
  std::shared_ptr<const ILiveOpsEvent> _activeEvent;
  std::shared_ptr<LiveOpsEvent> _trackedEvent;
  LiveOpsEventsTimeline* _timeline = nullptr;
  Predicate _predicate;
  engine::EventHandle _addedHandle = 0;
  engine::EventHandle _removedHandle = 0;
  engine::EventHandle _startedHandle = 0;
  engine::Lifetime _lifetime;
};

}  // namespace isle
