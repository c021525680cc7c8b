// How buildings claim walkers from their island: a building names its kind, the registrar hands
// back one reservation per walker kind bound to it.
#pragma once

#include <vector>

namespace isle {

class IBuildingProperties;
class IWalkerReservation;

// A building that claims walkers while it stands on an island.
class IWalkerBuilding {
 public:
  virtual ~IWalkerBuilding() = default;
  virtual const IBuildingProperties& WalkerBuildingProperties() const = 0;
  // What the island's registrar gave it; empty while it stands on no island.
  virtual const std::vector<IWalkerReservation*>& WalkerReservations() const = 0;
};

class IWalkerRegistrar {
 public:
  virtual ~IWalkerRegistrar() = default;
  // The list lives until the building deregisters; keep a copy.
  virtual const std::vector<IWalkerReservation*>& RegisterBuilding(const IWalkerBuilding& walkerBuilding) = 0;
  virtual void DeregisterBuilding(const IWalkerBuilding& walkerBuilding) = 0;
};

}  // namespace isle
