/*
 * Asks the island at run time whether it has expansions; if not, or if no centre comes back, the
 * grid size is halved in floats, so 5 by 8 cells gives (2.5, 4).
 */
#include "src/citylife/camera_operator/camera_operator_utility.h"

#include <optional>

#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/i_expansion_island.h"

namespace isle {

GridPoint CameraOperatorUtility::GetInitialCameraPosition(const BaseIsland& island) {
  if (const auto* expansionIsland = dynamic_cast<const IExpansionIsland*>(&island)) {
    if (std::optional<GridPoint> center = expansionIsland->ExpansionManager().LargestUnlockedExpansionGroupCenter()) {
      return *center;
    }
  }
  const IntPair size = island.IslandSetup().Size;
  return {static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f};
}

}  // namespace isle
