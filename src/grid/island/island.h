// The player's regular island.
#pragma once

#include "src/grid/island/base_island.h"
#include "src/grid/island/i_expansion_island.h"

namespace isle {

class Island : public BaseIsland, public virtual IExpansionIsland {};

}  // namespace isle
