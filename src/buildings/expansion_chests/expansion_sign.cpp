/*
 * Looks up the expansion block under the sign each time the sign changes island and passes presses
 * on to it before the base tile handles them.
 */
#include "src/buildings/expansion_chests/expansion_sign.h"

#include <utility>

#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/expansion_manager.h"

namespace isle {

ExpansionSign::ExpansionSign(StorageDictionary storage,
                             const GridTileInstanceData<ExpansionSignProperties>& instanceData)
    : GridTile(std::move(storage), instanceData) {}

void ExpansionSign::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                                    const std::optional<Registration>& newIslandRegistration) {
  GridTile::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
  // Reset first, so that a sign without an island, or with a manager of another kind, never points
  // at a block of the island it left.
  _expansionBlock = nullptr;
  if (!newIslandRegistration) return;
  if (auto* manager = dynamic_cast<ExpansionManagerBase*>(&newIslandRegistration->Island().ExpansionManager())) {
    _expansionBlock = manager->GetBlockAt(Area().Index());
  }
}

void ExpansionSign::OnPressed() {
  if (_expansionBlock != nullptr) _expansionBlock->OnPressed();
  GridTile::OnPressed();
}

}  // namespace isle
