/*
 * Keeps track of which islands manager is current and passes its island changes on as its own
 * event. A visit change selects the visited manager, or the player's own when there is none. A
 * real switch moves the one subscription first, then announces the new overworld and after it that
 * overworld's current island.
 */
#include "src/grid/overworld/overworld_manager.h"

#include "src/grid/islands_manager/i_islands_manager.h"

namespace isle {

OverworldManager::OverworldManager(IVisitingIslandsSource* visitingManager, IIslandsManager& islandsManager,
                                   IWorldMap* worldMap)
    : _visitingManager(visitingManager),
      _islandsManager(islandsManager),
      _currentIslandsManager(&islandsManager),
      _worldMap(worldMap) {
  Forward(islandsManager);
  if (_visitingManager != nullptr) {
    _visitingHandle = _visitingManager->VisitingPlayerChangedEvent.Add([this] { OnVisitingPlayerChanged(); });
  }
}

OverworldManager::~OverworldManager() {
  StopForwarding();
  if (_visitingManager != nullptr) _visitingManager->VisitingPlayerChangedEvent.Remove(_visitingHandle);
}

IWorldMap* OverworldManager::CurrentWorldMap() const {
  if (!IsVisiting()) return _worldMap;
  return _visitingManager != nullptr ? _visitingManager->VisitedWorldMap() : nullptr;
}

void OverworldManager::OnVisitingPlayerChanged() {
  IIslandsManager* visited = _visitingManager != nullptr ? _visitingManager->VisitedIslandsManager() : nullptr;
  IIslandsManager& target = visited != nullptr ? *visited : _islandsManager;
  // Comparing addresses drops repeats: a visit change that leaves the same islands current raises
  // no event.
  if (&target == _currentIslandsManager) return;
  ChangeCurrentOverworld(target);
}

void OverworldManager::ChangeCurrentOverworld(IIslandsManager& islandsManager) {
  // Has to run before the pointer moves, because it removes the handle from the manager
  // _currentIslandsManager still points to; Forward then overwrites that handle.
  StopForwarding();
  _currentIslandsManager = &islandsManager;
  Forward(islandsManager);
  OverworldChangedEvent.Fire();
  IslandChangedEvent.Fire(islandsManager.CurrentIsland());
}

void OverworldManager::Forward(IIslandsManager& islandsManager) {
  _islandChangedHandle = islandsManager.IslandChangedEvent.Add([this](BaseIsland* island) { IslandChangedEvent.Fire(island); });
}

void OverworldManager::StopForwarding() { _currentIslandsManager->IslandChangedEvent.Remove(_islandChangedHandle); }

}  // namespace isle
