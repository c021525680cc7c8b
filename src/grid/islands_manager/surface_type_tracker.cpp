/*
 * Gathers the ground kinds of all islands into one mask and those of unlocked islands into
 * another, first by a walk over the collection and then through a listener on each lockable
 * island.
 */
#include "src/grid/islands_manager/surface_type_tracker.h"

#include "src/grid/island/island.h"

namespace isle {

SurfaceTypeTracker::SurfaceTypeTracker(const IIslandCollection& islandCollection)
    : _islandCollection(islandCollection) {
  for (BaseIsland* baseIsland : _islandCollection.BaseIslands()) {
    const SurfaceType mask = baseIsland->IsometricGrid().SurfaceTypeMask();
    AddAvailableSurfaceTypes(mask);
    auto* island = dynamic_cast<Island*>(baseIsland);
    // Islands of other types have no lock state to follow here, so they add to the available kinds
    // alone.
    if (island == nullptr) continue;
    const engine::EventHandle handle = island->LockStateChangedEvent.Add([this](IslandId id, IslandLockState state) {
      if (state != IslandLockState::Unlocked) return;
      if (BaseIsland* unlocked = _islandCollection.GetBaseIsland(id)) {
        AddUnlockedSurfaceTypes(unlocked->IsometricGrid().SurfaceTypeMask());
      }
    });
    _subscriptions.push_back({island, handle});
    // An island unlocked earlier sends no further signal for it, so its kinds are added right
    // away.
    if (island->LockState() == IslandLockState::Unlocked) AddUnlockedSurfaceTypes(mask);
  }
}

SurfaceTypeTracker::~SurfaceTypeTracker() {
  // The listeners capture this tracker and must not stay behind on islands that outlive it.
  for (const Subscription& subscription : _subscriptions) {
    subscription.island->LockStateChangedEvent.Remove(subscription.handle);
  }
}

}  // namespace isle
