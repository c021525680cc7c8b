// Takes the player to an event's island and back: it answers the current events' wishes to open
// their islands, tells each event which island is shown so that its minutes count, and brings the
// player back to the regular island once the event that owns the shown island is gone. It follows
// the manager of each kind of event island. The regular islands, their wallet and their save are
// never touched.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "src/eventislands/island/event_island_stored_building_builder_request.h"

namespace isle {

class BaseIsland;
class BuildingBuilderRequestProcessor;
class EventIsland;
class EventIslandEventBase;
class EventIslandEventManager;
class IslandsManager;
class LeaderboardEventIslandEventManager;
class PopupManager;

class EventIslandOpener {
 public:
  // All outlive the opener. Without the popup manager and the building builder the events'
  // warehouses place nothing.
  EventIslandOpener(IslandsManager& islandsManager, EventIslandEventManager& eventManager,
                    PopupManager* popupManager = nullptr, BuildingBuilderRequestProcessor* buildingBuilder = nullptr);
  ~EventIslandOpener();
  EventIslandOpener(const EventIslandOpener&) = delete;
  EventIslandOpener& operator=(const EventIslandOpener&) = delete;

  // Follows the leaderboard event islands too; the manager outlives the opener.
  void AddEventManager(LeaderboardEventIslandEventManager& eventManager);

  // Null while the event has no island.
  static EventIsland* IslandOf(const EventIslandEventBase& event);

  // The current event's warehouse builder, which places its buildings on its island; null for an
  // event no manager runs now, or without a building builder.
  EventIslandBuildingWarehouseBuilder* WarehouseBuilderOf(const EventIslandEventBase& event) const;

  void ApplicationPaused(bool paused);
  // Leaves an event's island for the regular one if it is shown.
  void Release();

 private:
  // One kind of event island: its manager's current event and what the opener made for it.
  struct Followed {
    EventIslandEventBase* event = nullptr;
    // Goes with the event it was made for, before the event's warehouse.
    std::unique_ptr<EventIslandBuildingWarehouseBuilder> warehouseBuilder;
    engine::EventHandle openRequestedHandle = 0;
    engine::EventHandle closeRequestedHandle = 0;
    std::function<void()> stopFollowingManager;
  };

  template <class TManager>
  void AddManager(TManager& manager);
  void Follow(Followed& followed, EventIslandEventBase* event);
  void OnEventChanged(Followed& followed, EventIslandEventBase* event);
  void OnIslandChanged(BaseIsland* island);
  void Open(const Followed& followed);

  IslandsManager& _islandsManager;
  PopupManager* _popupManager;
  BuildingBuilderRequestProcessor* _buildingBuilder;
  // Stable addresses: the managers' handlers keep theirs.
  std::vector<std::unique_ptr<Followed>> _followed;
  engine::EventHandle _islandChangedHandle = 0;
  bool _released = false;
};

}  // namespace isle
