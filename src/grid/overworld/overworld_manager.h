// What the game shows: the player's own islands, or, while the player visits someone, the visited
// player's. It forwards the island changes of the islands on screen, so that what follows the
// island on screen subscribes once, here. Visiting reaches it through IVisitingIslandsSource.
#pragma once

#include "engine/base/event.h"

namespace isle {

class BaseIsland;
class IIslandsManager;
class IWorldMap;

// The visited player's islands, while a visit runs.
class IVisitingIslandsSource {
 public:
  virtual ~IVisitingIslandsSource() = default;
  // Null while nobody is visited.
  virtual IIslandsManager* VisitedIslandsManager() const = 0;
  // The visited player's world map; null while nobody is visited or the visit brings none.
  virtual IWorldMap* VisitedWorldMap() const { return nullptr; }
  engine::Event<> VisitingPlayerChangedEvent;
};

class OverworldManager {
 public:
  // All must outlive the manager; visiting and the player's world map may be absent.
  OverworldManager(IVisitingIslandsSource* visitingManager, IIslandsManager& islandsManager,
                   IWorldMap* worldMap = nullptr);
  ~OverworldManager();
  OverworldManager(const OverworldManager&) = delete;
  OverworldManager& operator=(const OverworldManager&) = delete;

  IIslandsManager& CurrentIslandsManager() const { return *_currentIslandsManager; }
  bool IsVisiting() const { return _currentIslandsManager != &_islandsManager; }
  // The map of the islands on screen: the visited player's while visiting, else the player's own.
  IWorldMap* CurrentWorldMap() const;

  void OnVisitingPlayerChanged();
  void ChangeCurrentOverworld(IIslandsManager& islandsManager);

  engine::Event<> OverworldChangedEvent;
  engine::Event<BaseIsland*> IslandChangedEvent;

 private:
  void Forward(IIslandsManager& islandsManager);
  void StopForwarding();

  IVisitingIslandsSource* _visitingManager;
  IIslandsManager& _islandsManager;
  IIslandsManager* _currentIslandsManager;
  IWorldMap* _worldMap;
  engine::EventHandle _islandChangedHandle = 0;
  engine::EventHandle _visitingHandle = 0;
};

}  // namespace isle
