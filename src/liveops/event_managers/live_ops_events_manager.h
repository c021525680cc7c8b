// Keeps the timeline of known events in the save, merges pulled and triggered events into it by id
// and retires ended ones. Retired ids never come back from a pull: the ended set only grows.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/event.h"
#include "src/liveops/event_managers/live_ops_events_timeline.h"
#include "src/liveops/events/live_ops_event_dependencies.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class LiveOpsEventsManager : public IStorable {
 public:
  static constexpr const char* LiveOpsEventKey = "LiveOpsEvent";
  static constexpr const char* EndedLiveOpsEventsKey = "EndedLiveOpsEvents";

  // Rebuilds the stored timeline; entries that no longer read are dropped, logged.
  LiveOpsEventsManager(StorageDictionary storage, LiveOpsEventDependencies dependencies);
  ~LiveOpsEventsManager() override;
  LiveOpsEventsManager(const LiveOpsEventsManager&) = delete;
  LiveOpsEventsManager& operator=(const LiveOpsEventsManager&) = delete;

  void AddLiveOpsEvents(const std::vector<LiveOpsEventsTimeline::EventPtr>& liveOpsEvents,
                        const std::vector<std::int64_t>& cancelledIds, bool forceAddIfEnded);
  // Triggers force: their own ids may have ended before.
  void AddLiveOpsEvent(const LiveOpsEventsTimeline::EventPtr& liveOpsEvent, bool forceAddIfEnded);
  void CancelEvent(std::int64_t id);

  LiveOpsEventsTimeline& Timeline() { return _timeline; }
  const LiveOpsEventsTimeline& Timeline() const { return _timeline; }
  const std::unordered_set<std::int64_t>& EndedEvents() const { return _endedEvents; }
  bool IsUpdatingTimeline() const { return _isUpdatingTimeline; }
  const LiveOpsEventDependencies& Dependencies() const { return _dependencies; }

  StorageDictionary Serialize() const override;
  void Release();

  engine::Event<> TimelineUpdatedEvent;

 private:
  void Subscribe(const LiveOpsEventsTimeline::EventPtr& liveOpsEvent);
  void Unsubscribe(LiveOpsEvent& liveOpsEvent);
  void OnLiveOpsEventEnded(LiveOpsEvent& liveOpsEvent);
  void UpdateUserProperty() const;

  struct Handles {
    engine::EventHandle started = 0;
    engine::EventHandle ended = 0;
  };

  mutable StorageDictionary _storage;
  LiveOpsEventDependencies _dependencies;
  LiveOpsEventsTimeline _timeline;
  std::unordered_set<std::int64_t> _endedEvents;
  // The ended set in the order ids entered it, as saved.
  std::vector<std::int64_t> _endedOrder;
  std::unordered_map<const LiveOpsEvent*, Handles> _handles;
  // Retired events stay alive until the manager goes: they may be retired from inside their own
  // routine, and views may still hold them until they close.
  std::vector<LiveOpsEventsTimeline::EventPtr> _retired;
  bool _isUpdatingTimeline = false;
  bool _released = false;
};

}  // namespace isle
