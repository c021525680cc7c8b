// A grid object that joins and leaves islands by itself, and is saved with the island.
#pragma once

#include "src/grid/i_grid_object.h"
#include "src/storage/storage_dictionary/istorable.h"

namespace isle {

class IBaseIsland;

class IIslandGridObject : public IGridObject, public IStorable {
 public:
  // Leaves its island, if any, and stands on this one; null ends the object. An island of a kind the
  // object cannot stand on is refused with an error.
  virtual void AddToIsland(IBaseIsland* island) = 0;
  // The island the object stands on, or null. A destroyed object keeps the island it stood on.
  virtual IBaseIsland* CurrentIsland() const = 0;
  // Destroy was called: the object has ended.
  virtual bool IsDestroyed() const = 0;
};

}  // namespace isle
