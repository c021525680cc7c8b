// Takes the player to an event's island and back: it answers the current event's wish to open its
// island, tells the event which island is shown so that its minutes count, and brings the player
// back to the regular island once the event that owns the shown island is gone. The regular
// islands, their wallet and their save are never touched.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "src/eventislands/island/event_island_stored_building_builder_request.h"

namespace isle {

class BaseIsland;
class BuildingBuilderRequestProcessor;
class EventIsland;
class EventIslandEvent;
class EventIslandEventManager;
class IslandsManager;
class PopupManager;

class EventIslandOpener {
 public:
  // All outlive the opener. Without the popup manager and the building builder the event's warehouse
  // places nothing.
  EventIslandOpener(IslandsManager& islandsManager, EventIslandEventManager& eventManager,
                    PopupManager* popupManager = nullptr, BuildingBuilderRequestProcessor* buildingBuilder = nullptr);
  ~EventIslandOpener();
  EventIslandOpener(const EventIslandOpener&) = delete;
  EventIslandOpener& operator=(const EventIslandOpener&) = delete;

  // Null while the event has no island.
  static EventIsland* IslandOf(const EventIslandEvent& event);

  // The current event's warehouse builder, which places its buildings on its island; null for any
  // other event, or without a building builder.
  EventIslandBuildingWarehouseBuilder* WarehouseBuilderOf(const EventIslandEvent& event) const;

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
  PopupManager* _popupManager;
  BuildingBuilderRequestProcessor* _buildingBuilder;
  EventIslandEvent* _event = nullptr;
  // Goes with the event it was made for, before the event's warehouse.
  std::unique_ptr<EventIslandBuildingWarehouseBuilder> _warehouseBuilder;
  engine::EventHandle _eventChangedHandle = 0;
  engine::EventHandle _islandChangedHandle = 0;
  engine::EventHandle _openRequestedHandle = 0;
  bool _released = false;
};

}  // namespace isle
