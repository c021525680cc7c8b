// The event-island events: at most one at a time, kept in step with the live event of type
// EventIsland that its query names, saved under "CurrentEvent" in its own branch of the game root.
#pragma once

#include <memory>
#include <utility>

#include "src/eventislands/event_island_event.h"
#include "src/eventislands/i_event_island_event_manager.h"
#include "src/liveops/events/gameplay_event/gameplay_event_manager.h"

namespace isle {

class EventIslandEventManager final : public GameplayEventManager<EventIslandEvent, EventIslandLiveOpsEvent>,
                                      public IEventIslandEventManager {
 public:
  static constexpr std::string_view StorageKey = "EventIslandEventManager";

  // The factory outlives the manager.
  EventIslandEventManager(StorageDictionary storage, LiveOpsEventQuery& query, const EventIslandEventFactory& factory)
      : GameplayEventManager(
            std::move(storage), query,
            [&factory](const std::shared_ptr<EventIslandLiveOpsEvent>& event) {
              return factory.CreateNewEventIslandEvent(event);
            },
            [&factory](StorageDictionary stored, const std::shared_ptr<EventIslandLiveOpsEvent>& event) {
              return factory.TryLoadEventIslandEvent(std::move(stored), event);
            }) {}

  GameContext Context() const override { return GameContext::EventIslandEvent; }
  IEventIslandEvent* CurrentEvent() override { return GameplayEventManager::CurrentEvent(); }
  EventIslandEvent* CurrentEventIslandEvent() const { return GameplayEventManager::CurrentEvent(); }
};

}  // namespace isle
