/*
 * Checks an area tile by tile against the manager and stops at the first locked one.
 */
#include "src/grid/expansions/i_expansion_manager.h"

namespace isle {

bool IsAreaUnlocked(const IReadOnlyExpansionManager& expansionManager, const GridArea& area) {
  for (const GridIndex& index : area.Indices()) {
    if (!expansionManager.IsIndexUnlocked(index)) return false;
  }
  return true;
}

}  // namespace isle
