/*
 * Decides the colour of one tile at a time and listens for whatever can change that decision.
 * Events from the grid, the grid view and the expansion manager are each turned into an area of
 * tiles, which the base class repaints by calling back into GetColor. GetColor stores nothing: it
 * asks its sources afresh for each tile, so a repaint shows their state at that moment.
 */
#include "src/grid/view/overlays/buildable_tiles_grid_overlay.h"

#include "engine/core/game_object.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/island/base_island.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

GridArea ExpansionBlockArea(const IExpansionBlock& block) {
  const ExpansionIndex index = block.Index();
  const GridSize size{IExpansionManager::BlockSizeU, IExpansionManager::BlockSizeV};
  // The area is anchored at its highest tile, hence the - 1. With blocks of 8 by 8 tiles, block
  // (1, 0) gets the anchor (8 + 7, 0 + 7) = (15, 7) and covers u 8 to 15 and v 0 to 7.
  return GridArea({index.U * size.u + size.u - 1, index.V * size.v + size.v - 1}, size);
}

void BuildableTilesGridOverlay::Initialize(BaseIsland& island, IExpansionManager& expansionManager,
                                           IsometricGridView& isometricGridView) {
  _expansionManager = &expansionManager;
  _isometricGridView = &isometricGridView;
  // This paints the whole grid through GetColor, so both pointers above must be set first; without
  // the expansion manager each tile would come out transparent.
  GridColorManager::Initialize(island);
  _grid = &island.IsometricGrid();
  _addedHandle = _grid->GridObjectAddedEvent.Add([this](IGridObject& object) { UpdateArea(object.Area()); });
  _removedHandle = _grid->GridObjectRemovedEvent.Add([this](IGridObject& object) { UpdateArea(object.Area()); });
  // A move frees the old tiles and takes the new ones.
  _movedHandle = _grid->GridObjectMovedEvent.Add([this](IGridObject&, GridArea from, GridArea to) {
    UpdateArea(from);
    UpdateArea(to);
  });
  // Hiding changes the colour of a tile whose occupant is still in the grid, so the grid view has
  // to report it.
  _toggledHandle = isometricGridView.GridObjectToggledEvent.Add([this](IGridObject& object, bool) { UpdateArea(object.Area()); });
  _unlockedHandle = expansionManager.ExpansionUnlockedEvent.Add([this](IExpansionBlock& block, const Currency&) { UpdateBlock(block); });
  _canUnlockHandle = expansionManager.CanUnlockChangedEvent.Add([this](IExpansionBlock& block) { UpdateBlock(block); });
}

void BuildableTilesGridOverlay::OnDestroy() {
  if (_grid != nullptr) {
    _grid->GridObjectAddedEvent.Remove(_addedHandle);
    _grid->GridObjectRemovedEvent.Remove(_removedHandle);
    _grid->GridObjectMovedEvent.Remove(_movedHandle);
    _grid = nullptr;
  }
  if (_expansionManager != nullptr) {
    _expansionManager->ExpansionUnlockedEvent.Remove(_unlockedHandle);
    _expansionManager->CanUnlockChangedEvent.Remove(_canUnlockHandle);
    _expansionManager = nullptr;
  }
  _isometricGridView = nullptr;
  GridColorManager::OnDestroy();
}

void BuildableTilesGridOverlay::UpdateBlock(const IExpansionBlock& block) { UpdateArea(ExpansionBlockArea(block)); }

engine::Color BuildableTilesGridOverlay::GetColor(std::int32_t u, std::int32_t v) const {
  const isle::IsometricGrid* grid = IsometricGrid();
  if (grid == nullptr || !grid->IsBuildable(u, v)) return GridOverlay::TransparentColor;
  if (_expansionManager == nullptr || !_expansionManager->IsIndexUnlocked({u, v})) return GridOverlay::TransparentColor;
  if (const IGridObject* occupant = grid->GetGridObject(u, v)) {
    // A hidden object (the building being moved) counts as absent.
    const GridObjectView* view = _isometricGridView != nullptr ? _isometricGridView->GetGridObjectView(occupant) : nullptr;
    // An occupant without a view counts as visible and keeps its tiles blank.
    if (view == nullptr || view->gameObject()->activeInHierarchy()) return GridOverlay::TransparentColor;
  }
  const SurfaceType surfaceType = grid->GetSurfaceType(u, v);
  // Each bit of the tile's kind must be in the mask; a grass tile under a water mask fails.
  if ((BuildableSurfaceType() & surfaceType) != surfaceType) return GridOverlay::TransparentColor;
  engine::Color color = _surfaceTypeColors.GetColor(surfaceType);
  color.a *= _alphaMultiplier;
  return color;
}

}  // namespace isle
