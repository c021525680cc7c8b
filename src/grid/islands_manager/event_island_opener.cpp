#include "src/grid/islands_manager/event_island_opener.h"

#include "src/eventislands/event_island_event_manager.h"
#include "src/eventislands/island/event_island_model.h"
#include "src/grid/islands_manager/islands_manager.h"

namespace isle {

EventIslandOpener::EventIslandOpener(IslandsManager& islandsManager, EventIslandEventManager& eventManager,
                                     PopupManager* popupManager, BuildingBuilderRequestProcessor* buildingBuilder)
    : _islandsManager(islandsManager),
      _eventManager(eventManager),
      _popupManager(popupManager),
      _buildingBuilder(buildingBuilder) {
  _eventChangedHandle = eventManager.EventChangedEvent.Add([this](EventIslandEvent* event) { OnEventChanged(event); });
  _islandChangedHandle = islandsManager.IslandChangedEvent.Add([this](BaseIsland* island) { OnIslandChanged(island); });
  Follow(eventManager.CurrentEventIslandEvent());
}

EventIslandOpener::~EventIslandOpener() { Release(); }

void EventIslandOpener::Release() {
  if (_released) return;
  _released = true;
  // The event's island goes with the event, before the managers that hold the shown island.
  const BaseIsland* current = _islandsManager.CurrentIsland();
  if (current != nullptr && _event != nullptr && current == IslandOf(*_event)) _islandsManager.CloseEventIsland();
  Follow(nullptr);
  _eventManager.EventChangedEvent.Remove(_eventChangedHandle);
  _islandsManager.IslandChangedEvent.Remove(_islandChangedHandle);
}

EventIsland* EventIslandOpener::IslandOf(const EventIslandEvent& event) {
  auto* model = dynamic_cast<EventIslandModel*>(event.Island());
  return model != nullptr ? &model->EventIsland() : nullptr;
}

void EventIslandOpener::Follow(EventIslandEvent* event) {
  // A stopped event is kept alive by its manager, so its handler can still be taken off.
  if (_event != nullptr) _event->OpenIslandRequestedEvent.Remove(_openRequestedHandle);
  _event = event;
  _openRequestedHandle = 0;
  _warehouseBuilder.reset();
  if (_event == nullptr) return;
  if (_popupManager != nullptr && _buildingBuilder != nullptr) {
    _warehouseBuilder = std::make_unique<EventIslandBuildingWarehouseBuilder>(
        _event->BuildingWarehouseManager(), EventIslandStoredBuildingBuilderRequest::ProcessedBy(*_buildingBuilder),
        *_popupManager);
  }
  _openRequestedHandle = _event->OpenIslandRequestedEvent.Add([this] { Open(); });
  if (const BaseIsland* current = _islandsManager.CurrentIsland()) _event->OnCurrentIslandChanged(current->IslandId());
}

void EventIslandOpener::OnEventChanged(EventIslandEvent* event) {
  const BaseIsland* current = _islandsManager.CurrentIsland();
  const bool onOldIsland = current != nullptr && _event != nullptr && current == IslandOf(*_event);
  Follow(event);
  // The island of an event that ended must not stay on screen: its buildings are gone with it.
  if (onOldIsland) _islandsManager.CloseEventIsland();
}

void EventIslandOpener::OnIslandChanged(BaseIsland* island) {
  if (_event != nullptr) _event->OnCurrentIslandChanged(island != nullptr ? island->IslandId() : IslandId::None);
}

void EventIslandOpener::Open() {
  if (_event == nullptr) return;
  if (EventIsland* island = IslandOf(*_event)) _islandsManager.OpenIsland(*island);
}

EventIslandBuildingWarehouseBuilder* EventIslandOpener::WarehouseBuilderOf(const EventIslandEvent& event) const {
  return &event == _event ? _warehouseBuilder.get() : nullptr;
}

void EventIslandOpener::ApplicationPaused(bool paused) {
  if (_event != nullptr) _event->ApplicationPaused(paused);
}

}  // namespace isle
