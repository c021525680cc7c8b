// The building popup for a building of an event's warehouse, opened from its card: its figures at
// the first level and, since an event building is always built anew, timed or instant construction
// at the event's prices.
#pragma once

#include <memory>
#include <utility>

#include "src/eventislands/event_island_event.h"
#include "src/eventislands/warehouse/event_island_building_warehouse_manager.h"
#include "src/liveops/events/gameplay_event/gameplay_event_requests.h"

namespace isle {

class EventIslandWarehouseBuildingPopupRequest final : public GameplayEventPopupRequest<EventIslandEvent> {
 public:
  using Entry = EventIslandBuildingWarehouseManager::Entry;
  static constexpr std::string_view PopupTypeName = "EventIslandBuildingPopup";

  // storedBuilding is not null; the request keeps it while it is queued or shown.
  EventIslandWarehouseBuildingPopupRequest(EventIslandEvent& event, std::shared_ptr<Entry> storedBuilding,
                                           bool isNewBuilding)
      : GameplayEventPopupRequest(PopupTypeName, event, PopupDismissableType::All),
        _storedBuilding(std::move(storedBuilding)),
        _isNewBuilding(isNewBuilding) {}

  const std::shared_ptr<Entry>& StoredBuilding() const { return _storedBuilding; }
  bool IsNewBuilding() const { return _isNewBuilding; }

 private:
  std::shared_ptr<Entry> _storedBuilding;
  bool _isNewBuilding;
};

}  // namespace isle
