// Which kinds of ground the player's islands have, and which of them lie on unlocked islands.
// Kinds are only ever added.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "src/grid/islands_manager/island_collection.h"
#include "src/grid/surface_type.h"

namespace isle {

class Island;

class SurfaceTypeTracker {
 public:
  // The collection and its islands outlive the tracker.
  explicit SurfaceTypeTracker(const IIslandCollection& islandCollection);
  ~SurfaceTypeTracker();
  SurfaceTypeTracker(const SurfaceTypeTracker&) = delete;
  SurfaceTypeTracker& operator=(const SurfaceTypeTracker&) = delete;

  // True when any of the given kinds is there; never for None.
  bool IsAvailable(SurfaceType surfaceType) const { return (_available & surfaceType) != SurfaceType::None; }
  bool IsUnlocked(SurfaceType surfaceType) const { return (_unlocked & surfaceType) != SurfaceType::None; }
  void AddAvailableSurfaceTypes(SurfaceType mask) { _available = _available | mask; }
  void AddUnlockedSurfaceTypes(SurfaceType mask) { _unlocked = _unlocked | mask; }

 private:
  struct Subscription {
    Island* island = nullptr;
    engine::EventHandle handle = 0;
  };

  const IIslandCollection& _islandCollection;
  SurfaceType _available = SurfaceType::None;
  SurfaceType _unlocked = SurfaceType::None;
  std::vector<Subscription> _subscriptions;
};

}  // namespace isle
