// An island that is opened piece by piece through expansions; the tiles that stand on expansions
// (signs, chests, portals, the trader's building) need one.
#pragma once

#include "src/grid/island/i_base_island.h"

namespace isle {
class IExpansionManager;
}

namespace isle {

class IExpansionIsland : public virtual IBaseIsland {
 public:
  virtual IExpansionManager& ExpansionManager() = 0;
  virtual const IExpansionManager& ExpansionManager() const = 0;
};

}  // namespace isle
