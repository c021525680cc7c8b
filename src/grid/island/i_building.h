// The face through which the island, its grid update handler and views see a regular building of
// any island kind. It stands beside the grid object face rather than on it, so that a building can
// take both from its grid tile without a diamond; a cast reaches one from the other.
#pragma once

namespace isle {

class IBuilding {
 public:
  virtual ~IBuilding() = default;
  // Re-reads the boost of the building's area from its island's boost grid.
  virtual void UpdateBoostPercentage() = 0;
};

}  // namespace isle
