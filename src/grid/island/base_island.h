// The part shared by every kind of island.
#pragma once

#include "src/grid/island/i_base_island.h"

namespace isle {

class BaseIsland : public virtual IBaseIsland {};

}  // namespace isle
