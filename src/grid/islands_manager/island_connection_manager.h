// Pairs each portal building with its partner on the island it leads to, and opens a portal's
// surroundings once both islands are open and the partner's surroundings are.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "src/grid/island/island_id.h"
#include "src/grid/islands_manager/island_collection.h"

namespace isle {

class Island;
class IIslandPortal;

class IslandConnectionManager {
 public:
  // The islands and their portals outlive the manager.
  explicit IslandConnectionManager(const IslandCollection<Island>& islands);
  ~IslandConnectionManager();
  IslandConnectionManager(const IslandConnectionManager&) = delete;
  IslandConnectionManager& operator=(const IslandConnectionManager&) = delete;

  // The partner on the other island; null for a portal that leads nowhere or found none.
  IIslandPortal* GetConnectedPortal(const IIslandPortal& portal) const;

  void UnlockPortalExpansions();

 private:
  struct Portal {
    IIslandPortal* building = nullptr;
    Island* island = nullptr;
    IIslandPortal* partner = nullptr;
    Island* partnerIsland = nullptr;
    engine::EventHandle expansionUnlockedHandle = 0;
  };
  struct IslandSubscription {
    Island* island = nullptr;
    engine::EventHandle handle = 0;
  };

  std::vector<Portal> _connectedPortals;
  std::vector<IslandSubscription> _islandSubscriptions;
};

}  // namespace isle
