/*
 * Connects event managers, their current events and the islands manager. Each manager gets a
 * Followed entry whose handlers are moved from the old event to the new one in Follow. Requests
 * from an event open or close its island, while island changes travel the other way and are told
 * to every followed event. Release undoes all of this once, and the destructor calls it too.
 */
#include "src/grid/islands_manager/event_island_opener.h"

#include "src/eventislands/event_island_event_manager.h"
#include "src/eventislands/island/event_island_model.h"
#include "src/eventislands/leaderboard_event_island_event_manager.h"
#include "src/grid/islands_manager/islands_manager.h"

namespace isle {

namespace {

// Two overloads give AddManager one name for the current event, whichever kind of manager it is
// given.
EventIslandEventBase* CurrentOf(const EventIslandEventManager& manager) { return manager.CurrentEventIslandEvent(); }
EventIslandEventBase* CurrentOf(const LeaderboardEventIslandEventManager& manager) {
  return manager.CurrentLeaderboardEventIslandEvent();
}

}  // namespace

EventIslandOpener::EventIslandOpener(IslandsManager& islandsManager, EventIslandEventManager& eventManager,
                                     PopupManager* popupManager, BuildingBuilderRequestProcessor* buildingBuilder)
    : _islandsManager(islandsManager), _popupManager(popupManager), _buildingBuilder(buildingBuilder) {
  _islandChangedHandle = islandsManager.IslandChangedEvent.Add([this](BaseIsland* island) { OnIslandChanged(island); });
  AddManager(eventManager);
}

EventIslandOpener::~EventIslandOpener() { Release(); }

void EventIslandOpener::AddEventManager(LeaderboardEventIslandEventManager& eventManager) {
  if (!_released) AddManager(eventManager);
}

// The handler keeps a reference to the entry, which lives on the heap, so a growing vector moves
// the pointer but not the entry. The first Follow picks up an event that was already running, for
// which no change event would come; a null one just leaves the entry idle.
template <class TManager>
void EventIslandOpener::AddManager(TManager& manager) {
  auto followed = std::make_unique<Followed>();
  Followed& entry = *followed;
  _followed.push_back(std::move(followed));
  const engine::EventHandle handle =
      manager.EventChangedEvent.Add([this, &entry](auto* event) { OnEventChanged(entry, event); });
  entry.stopFollowingManager = [&manager, handle] { manager.EventChangedEvent.Remove(handle); };
  Follow(entry, CurrentOf(manager));
}

// Islands are closed while the entries still know their events, since IslandOf needs them. Only
// then are the handlers removed. Entries remain with a null event, so later calls to
// ApplicationPaused or WarehouseBuilderOf find nothing to act on.
void EventIslandOpener::Release() {
  if (_released) return;
  _released = true;
  // The events' islands go with the events, before the managers that hold the shown island.
  const BaseIsland* current = _islandsManager.CurrentIsland();
  for (const std::unique_ptr<Followed>& followed : _followed) {
    if (current != nullptr && followed->event != nullptr && current == IslandOf(*followed->event)) {
      _islandsManager.CloseEventIsland();
      // Closing changes the current island, so the old pointer must not be compared with the
      // remaining events.
      current = _islandsManager.CurrentIsland();
    }
  }
  for (const std::unique_ptr<Followed>& followed : _followed) {
    Follow(*followed, nullptr);
    followed->stopFollowingManager();
  }
  _islandsManager.IslandChangedEvent.Remove(_islandChangedHandle);
}

// The cast gives null both for an event without an island and for one whose island isn't an
// EventIslandModel.
EventIsland* EventIslandOpener::IslandOf(const EventIslandEventBase& event) {
  auto* model = dynamic_cast<EventIslandModel*>(event.Island());
  return model != nullptr ? &model->EventIsland() : nullptr;
}

// Switches an entry from its old event to the new one; null only detaches. The old warehouse
// builder is dropped before the new event's is made.
void EventIslandOpener::Follow(Followed& followed, EventIslandEventBase* event) {
  // A stopped event is kept alive by its manager, so its handler can still be taken off.
  if (followed.event != nullptr) {
    followed.event->OpenIslandRequestedEvent.Remove(followed.openRequestedHandle);
    followed.event->CloseIslandRequestedEvent.Remove(followed.closeRequestedHandle);
  }
  followed.event = event;
  followed.openRequestedHandle = 0;
  followed.closeRequestedHandle = 0;
  followed.warehouseBuilder.reset();
  if (event == nullptr) return;
  if (_popupManager != nullptr && _buildingBuilder != nullptr) {
    followed.warehouseBuilder = std::make_unique<EventIslandBuildingWarehouseBuilder>(
        event->BuildingWarehouseManager(), EventIslandStoredBuildingBuilderRequest::ProcessedBy(*_buildingBuilder),
        *_popupManager);
  }
  followed.openRequestedHandle = event->OpenIslandRequestedEvent.Add([this, &followed] { Open(followed); });
  // A close request counts only while this event's own island is shown, so it can't close the
  // regular island or another event's.
  followed.closeRequestedHandle = event->CloseIslandRequestedEvent.Add([this, &followed] {
    const BaseIsland* current = _islandsManager.CurrentIsland();
    if (current != nullptr && followed.event != nullptr && current == IslandOf(*followed.event)) {
      _islandsManager.CloseEventIsland();
    }
  });
  // The new event may start while an island is already open, and no change event would tell it
  // which.
  if (const BaseIsland* current = _islandsManager.CurrentIsland()) event->OnCurrentIslandChanged(current->IslandId());
}

void EventIslandOpener::OnEventChanged(Followed& followed, EventIslandEventBase* event) {
  const BaseIsland* current = _islandsManager.CurrentIsland();
  // Must be worked out before Follow, which overwrites followed.event. If event A ends on its own
  // island, this is true, Follow detaches A, and the player then leaves the island.
  const bool onOldIsland = current != nullptr && followed.event != nullptr && current == IslandOf(*followed.event);
  Follow(followed, event);
  // The island of an event that ended must not stay on screen: its buildings are gone with it.
  if (onOldIsland) _islandsManager.CloseEventIsland();
}

// A closed island is reported as None, so events also learn that no island is shown.
void EventIslandOpener::OnIslandChanged(BaseIsland* island) {
  const IslandId shown = island != nullptr ? island->IslandId() : IslandId::None;
  for (const std::unique_ptr<Followed>& followed : _followed) {
    if (followed->event != nullptr) followed->event->OnCurrentIslandChanged(shown);
  }
}

void EventIslandOpener::Open(const Followed& followed) {
  if (followed.event == nullptr) return;
  if (EventIsland* island = IslandOf(*followed.event)) _islandsManager.OpenIsland(*island);
}

// Matches by address, so an event that has been replaced gives null, as does a followed one
// without a builder.
EventIslandBuildingWarehouseBuilder* EventIslandOpener::WarehouseBuilderOf(const EventIslandEventBase& event) const {
  for (const std::unique_ptr<Followed>& followed : _followed) {
    if (followed->event == &event) return followed->warehouseBuilder.get();
  }
  return nullptr;
}

void EventIslandOpener::ApplicationPaused(bool paused) {
  for (const std::unique_ptr<Followed>& followed : _followed) {
    if (followed->event != nullptr) followed->event->ApplicationPaused(paused);
  }
}

}  // namespace isle
