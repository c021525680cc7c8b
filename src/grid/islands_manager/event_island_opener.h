// Takes the player to an event's island and back: it answers the current event's wish to open its
// island, tells the event which island is shown so that its minutes count, and brings the player
// back to the regular island once the event that owns the shown island is gone. The regular
// islands, their wallet and their save are never touched.
#pragma once

#include "engine/base/event.h"

namespace isle {

class BaseIsland;
class EventIsland;
class EventIslandEvent;
class EventIslandEventManager;
class IslandsManager;

class EventIslandOpener {
 public:
  // Both outlive the opener.
  EventIslandOpener(IslandsManager& islandsManager, EventIslandEventManager& eventManager);
  ~EventIslandOpener();
  EventIslandOpener(const EventIslandOpener&) = delete;
  EventIslandOpener& operator=(const EventIslandOpener&) = delete;

  // Null while the event has no island.
  static EventIsland* IslandOf(const EventIslandEvent& event);

  void ApplicationPaused(bool paused);
  // Leaves the event's island for the regular one if it is shown.
  void Release();

 private:
  void Follow(EventIslandEvent* event);
  void OnEventChanged(EventIslandEvent* event);
  void OnIslandChanged(BaseIsland* island);
  void Open();

  IslandsManager& _islandsManager;
  EventIslandEventManager& _eventManager;
  EventIslandEvent* _event = nullptr;
  engine::EventHandle _eventChangedHandle = 0;
  engine::EventHandle _islandChangedHandle = 0;
  engine::EventHandle _openRequestedHandle = 0;
  bool _released = false;
};

}  // namespace isle
