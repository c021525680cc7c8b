// What rewards do with their road types: unlock them for drawing. The roads manager does it.
#pragma once

#include "src/citylife/roads/road_type.h"

namespace isle {

class IRoadUnlocker {
 public:
  virtual ~IRoadUnlocker() = default;
  virtual void UnlockRoadType(RoadType roadType) = 0;
};

}  // namespace isle
