// A building that keeps the citizens it claimed from its island, in the order it claimed them.
#pragma once

#include <vector>

namespace isle {

class IWalkerReservation;

class IWalkerReservationsBuilding {
 public:
  virtual ~IWalkerReservationsBuilding() = default;
  virtual const std::vector<IWalkerReservation*>& WalkerReservations() const = 0;
};

}  // namespace isle
