/*
 * Links portals across islands in one pass at construction and then reacts to events. The
 * constructor gathers the portals, subscribes to each island's lock state, pairs the portals,
 * subscribes to the pairs and runs a first check. Lock changes to Unlocked and portal openings
 * lead to the same method, which goes over all pairs again, so no event needs to say which portal
 * it concerns. The handles kept in both vectors let the destructor detach the callbacks, which
 * capture this.
 */
#include "src/grid/islands_manager/island_connection_manager.h"

#include "engine/core/log.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/i_island_portal.h"

namespace isle {

IslandConnectionManager::IslandConnectionManager(const IslandCollection<Island>& islands) {
  struct Found {
    IIslandPortal* building;
    Island* island;
  };
  std::vector<Found> portals;
  for (Island* island : islands.Islands()) {
    for (IIslandPortal* portal : island->GridObjectCollection().FindSpecialBuildings<IIslandPortal>()) {
      portals.push_back({portal, island});
    }
    const engine::EventHandle handle = island->LockStateChangedEvent.Add([this](IslandId, IslandLockState state) {
      if (state == IslandLockState::Unlocked) UnlockPortalExpansions();
    });
    _islandSubscriptions.push_back({island, handle});
  }
  for (const Found& portal : portals) {
    const IslandId from = portal.island->IslandId();
    const IslandId to = portal.building->UnlocksIslandId();
    Portal connected{portal.building, portal.island};
    if (to != IslandId::None) {
      for (const Found& candidate : portals) {
        // Both directions must agree: a portal on IslandA to IslandB pairs only with one on
        // IslandB that leads to IslandA. The first such candidate wins.
        if (candidate.island->IslandId() == to && candidate.building->UnlocksIslandId() == from) {
          connected.partner = candidate.building;
          connected.partnerIsland = candidate.island;
          break;
        }
      }
      if (connected.partner == nullptr) {
        engine::Log::WarningFormat("Cannot find matching portal building for {0} to {1}", from, to);
        // A portal without its counterpart is not stored, while one that leads to None is stored
        // with a null partner.
        continue;
      }
    }
    _connectedPortals.push_back(connected);
  }
  // Taken by reference so that the handle lands in the stored entry, where the destructor looks
  // for it.
  for (Portal& portal : _connectedPortals) {
    portal.expansionUnlockedHandle = portal.building->ExpansionUnlockedEvent.Add([this] { UnlockPortalExpansions(); });
  }
  // Covers portals whose conditions already hold after loading, for which no event will come.
  UnlockPortalExpansions();
}

IslandConnectionManager::~IslandConnectionManager() {
  for (const Portal& portal : _connectedPortals) {
    portal.building->ExpansionUnlockedEvent.Remove(portal.expansionUnlockedHandle);
  }
  for (const IslandSubscription& subscription : _islandSubscriptions) {
    subscription.island->LockStateChangedEvent.Remove(subscription.handle);
  }
}

IIslandPortal* IslandConnectionManager::GetConnectedPortal(const IIslandPortal& portal) const {
  for (const Portal& connected : _connectedPortals) {
    if (connected.building == &portal) return connected.partner;
  }
  return nullptr;
}

void IslandConnectionManager::UnlockPortalExpansions() {
  for (const Portal& portal : _connectedPortals) {
    if (portal.partner == nullptr || portal.building->IsOnUnlockedExpansion()) continue;
    if (portal.island->LockState() != IslandLockState::Unlocked) continue;
    if (!portal.partner->IsOnUnlockedExpansion() || portal.partnerIsland->LockState() != IslandLockState::Unlocked) {
      continue;
    }
    // Should this raise the portal's event, the method is entered again; the loop stays valid
    // because nothing here changes _connectedPortals.
    portal.building->UnlockSurroundingExpansions();
  }
}

}  // namespace isle
