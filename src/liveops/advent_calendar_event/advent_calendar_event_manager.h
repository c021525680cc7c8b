// The advent calendar's gameplay events: one per calendar live event, made and loaded by the factory.
#pragma once

#include "src/liveops/advent_calendar_event/advent_calendar_event.h"
#include "src/liveops/events/gameplay_event/gameplay_event_manager.h"

namespace isle {

// What the gameplay events of the game's own features are made with.
class GameplayEventFactory {
 public:
  explicit GameplayEventFactory(AdventCalendarEvent::Dependencies adventCalendar) : _adventCalendar(adventCalendar) {}

  std::unique_ptr<AdventCalendarEvent> CreateNewAdventCalendarEvent(
      const std::shared_ptr<AdventCalendarLiveOpsEvent>& liveOpsEvent) const {
    return AdventCalendarEvent::CreateNew(liveOpsEvent, _adventCalendar);
  }
  std::unique_ptr<AdventCalendarEvent> TryLoadAdventCalendarEvent(
      StorageDictionary storage, const std::shared_ptr<AdventCalendarLiveOpsEvent>& liveOpsEvent) const {
    return AdventCalendarEvent::TryLoadFromStorage(std::move(storage), liveOpsEvent, _adventCalendar);
  }

 private:
  AdventCalendarEvent::Dependencies _adventCalendar;
};

class AdventCalendarEventManager final : public GameplayEventManager<AdventCalendarEvent, AdventCalendarLiveOpsEvent> {
 public:
  // The factory must outlive the manager.
  AdventCalendarEventManager(StorageDictionary storage, LiveOpsEventQuery& query, const GameplayEventFactory& factory)
      : GameplayEventManager(
            std::move(storage), query,
            [&factory](const std::shared_ptr<AdventCalendarLiveOpsEvent>& event) {
              return factory.CreateNewAdventCalendarEvent(event);
            },
            [&factory](StorageDictionary stored, const std::shared_ptr<AdventCalendarLiveOpsEvent>& event) {
              return factory.TryLoadAdventCalendarEvent(std::move(stored), event);
            }) {}
};

}  // namespace isle
