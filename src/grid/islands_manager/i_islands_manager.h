// What the rest of the game asks of a manager of islands: the player's own, or those of a player
// being visited.
#pragma once

#include "engine/base/event.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/grid_object_collection.h"
#include "src/grid/island/island_id.h"
#include "src/grid/islands_manager/island_collection.h"

namespace isle {

class IIslandsManager {
 public:
  virtual ~IIslandsManager() = default;

  // Null while no island is open.
  virtual BaseIsland* CurrentIsland() const = 0;
  virtual IslandId LastOpenedIsland() const = 0;
  virtual const IIslandCollection& IslandCollection() const = 0;
  virtual void OpenIsland(IslandId islandId) = 0;
  virtual void OpenIsland(BaseIsland& island) = 0;
  virtual void CloseCurrentIsland() = 0;
  virtual bool IsUnlocked(IslandId islandId) const = 0;
  virtual bool IsUnlockable(IslandId islandId) const = 0;

  // The first match on an unlocked island, islands in collection order; null without one.
  template <class T>
  T* FindBuilding(const GridObjectCollection::Predicate<T>& predicate = {}) const {
    for (BaseIsland* island : IslandCollection().BaseIslands()) {
      if (!IsUnlocked(island->IslandId())) continue;
      if (T* found = island->GridObjectCollection().template FindBuilding<T>(predicate)) return found;
    }
    return nullptr;
  }
  template <class T>
  T* FindSpecialBuilding(const GridObjectCollection::Predicate<T>& predicate = {}) const {
    for (BaseIsland* island : IslandCollection().BaseIslands()) {
      if (!IsUnlocked(island->IslandId())) continue;
      if (T* found = island->GridObjectCollection().template FindSpecialBuilding<T>(predicate)) return found;
    }
    return nullptr;
  }

  // The new current island, or null when it was closed.
  engine::Event<BaseIsland*> IslandChangedEvent;
  engine::Event<IslandId> IslandUnlockedEvent;
};

}  // namespace isle
