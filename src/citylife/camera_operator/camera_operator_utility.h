// Where a camera looks when an island is entered for the first time.
#pragma once

#include "src/grid/grid_point.h"

namespace isle {

class BaseIsland;

struct CameraOperatorUtility {
  // The centre of the largest group of unlocked expansions, or else the middle of the grid.
  static GridPoint GetInitialCameraPosition(const BaseIsland& island);
};

}  // namespace isle
