// The face through which the island, its grid update handler and views see a regular building.
#pragma once

#include "src/grid/i_grid_object.h"
#include "src/storage/storage_dictionary/istorable.h"

namespace isle {

class IBuilding : public IGridObject, public IStorable {
 public:
  // Re-reads the boost of the building's area from its island's boost grid.
  virtual void UpdateBoostPercentage() = 0;
};

}  // namespace isle
