/*
 * Tracks one current island and announces each change of it. State is updated first, then the
 * subclass hook runs, and the event fires last, so hooks and listeners already see the new
 * CurrentIsland.
 */
#include "src/grid/islands_manager/base_islands_manager.h"

#include "src/grid/island/island_lock_state.h"

namespace isle {

// An id the collection doesn't hold is ignored, and the current island stays open.
void BaseIslandsManager::OpenIsland(IslandId islandId) {
  if (_currentIsland != nullptr && _currentIsland->IslandId() == islandId) return;
  if (BaseIsland* island = IslandCollection().GetBaseIsland(islandId)) OpenIsland(*island);
}

void BaseIslandsManager::OpenIsland(BaseIsland& island) {
  if (_currentIsland == &island) return;
  _currentIsland = &island;
  island.OpenIsland();
  OnIslandOpened(island);
  IslandChangedEvent.Fire(&island);
}

void BaseIslandsManager::CloseCurrentIsland() {
  if (_currentIsland == nullptr) return;
  // Kept as a reference because the hook still needs the island after the member is cleared.
  BaseIsland& closed = *_currentIsland;
  _currentIsland = nullptr;
  OnIslandClosed(closed);
  IslandChangedEvent.Fire(nullptr);
}

bool BaseIslandsManager::IsUnlocked(IslandId islandId) const {
  if (islandId == IslandId::None) return false;
  const auto* island = dynamic_cast<const ILockStateIsland*>(IslandCollection().GetBaseIsland(islandId));
  return island != nullptr && island->LockState() == IslandLockState::Unlocked;
}

}  // namespace isle
