/*
 * Colours the tiles of blocks that are for sale, with a strength that depends on the block's place
 * in the checkerboard. The base class calls GetColor for the whole grid at the start, and for one
 * block's tiles when the expansion manager reports a change to it. The mask of the thing being
 * placed plays no part here.
 */
#include "src/grid/view/overlays/expansions_grid_overlay.h"

#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/overlays/buildable_tiles_grid_overlay.h"
#include "src/grid/view/overlays/grid_overlay.h"

namespace isle {

void ExpansionsGridOverlay::Initialize(BaseIsland& island, IExpansionManager& expansionManager) {
  // Set before the base paints, since GetColor gives transparent while it is null.
  _expansionManager = &expansionManager;
  GridColorManager::Initialize(island);
  _unlockedHandle = expansionManager.ExpansionUnlockedEvent.Add(
      [this](IExpansionBlock& block, const Currency&) { UpdateArea(ExpansionBlockArea(block)); });
  _canUnlockHandle =
      expansionManager.CanUnlockChangedEvent.Add([this](IExpansionBlock& block) { UpdateArea(ExpansionBlockArea(block)); });
}

void ExpansionsGridOverlay::OnDestroy() {
  if (_expansionManager != nullptr) {
    _expansionManager->ExpansionUnlockedEvent.Remove(_unlockedHandle);
    _expansionManager->CanUnlockChangedEvent.Remove(_canUnlockHandle);
    _expansionManager = nullptr;
  }
  GridColorManager::OnDestroy();
}

engine::Color ExpansionsGridOverlay::GetColor(std::int32_t u, std::int32_t v) const {
  const isle::IsometricGrid* grid = IsometricGrid();
  if (grid == nullptr || _expansionManager == nullptr || !grid->IsBuildable(u, v)) return GridOverlay::TransparentColor;
  const ExpansionIndex index = IExpansionManager::ToExpansionIndex({u, v});
  const IExpansionBlock* block = _expansionManager->GetBlock(index);
  if (block == nullptr || !block->IsPlayerUnlockable()) return GridOverlay::TransparentColor;
  engine::Color color = _surfaceTypeColors.GetColor(grid->GetSurfaceType(u, v));
  // Equal parity is even: (1, 1) is even, (0, 1) odd. Blocks sharing an edge differ by one in one
  // index, so their strengths alternate.
  color.a *= (index.U & 1) == (index.V & 1) ? _evenAlphaMultiplier : _oddAlphaMultiplier;
  return color;
}

}  // namespace isle
