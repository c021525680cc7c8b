// The live events known to the game, in the order they were added, at most one per id.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "src/liveops/events/live_ops_event.h"

namespace isle {

class LiveOpsEventsTimeline {
 public:
  using EventPtr = std::shared_ptr<LiveOpsEvent>;

  const std::vector<EventPtr>& LiveOpsEvents() const { return _liveOpsEvents; }
  // A known id takes the new copy only while the known event is Pending and differs; otherwise the
  // known one is updated from it and false is answered.
  bool TryAddLiveOpsEvent(const EventPtr& liveOpsEvent, EventPtr& removed);
  void RemoveLiveOpsEvent(const EventPtr& liveOpsEvent);
  // A stored event, as it was saved; its owner retires it if it has ended.
  void AppendLoaded(const EventPtr& liveOpsEvent);
  EventPtr TryGetLiveOpsEventOfID(std::int64_t id) const;
  // The events of class T that have neither expired nor ended, in timeline order.
  template <class T>
  std::vector<std::shared_ptr<T>> GetAllLiveOpsEventsOfType() const {
    std::vector<std::shared_ptr<T>> found;
    for (const EventPtr& event : _liveOpsEvents) {
      auto typed = std::dynamic_pointer_cast<T>(event);
      if (typed == nullptr) continue;
      const LiveOpsEvent::State state = event->CurrentState();
      if (state != LiveOpsEvent::State::Expired && state != LiveOpsEvent::State::Ended) found.push_back(typed);
    }
    return found;
  }
  void Release();

  engine::Event<const EventPtr&> LiveOpsEventAddedEvent;
  engine::Event<const EventPtr&> LiveOpsEventRemovedEvent;

 private:
  std::vector<EventPtr> _liveOpsEvents;
};

struct LiveOpsEventsUtility {
  // The valid event that ends first; the earlier one on a tie; none when none is valid.
  static const LiveOpsEvent* GetEventWithFirstEndTime(const std::vector<const LiveOpsEvent*>& events);
};

}  // namespace isle
