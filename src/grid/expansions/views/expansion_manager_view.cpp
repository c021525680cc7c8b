/*
 * Turns a tap on the island into a press on the expansion block under it. Initialize keeps the
 * manager and registers the view as a pointer handler, and OnDestroy undoes both.
 * HandlePointerClick returns false for a tap it does not take, and otherwise whatever the block's
 * OnPressed returns.
 */
#include "src/grid/expansions/views/expansion_manager_view.h"

#include <algorithm>

#include "engine/ui/events/pointer_event_data.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

void ExpansionManagerView::Initialize(IExpansionManager& expansionManager, IsometricGridView& isometricGridView,
                                      IslandInput& islandInput) {
  // A second Initialize leaves the earlier input first, so the view does not stay registered
  // there; on the first call there is none.
  if (IslandInput* previous = _islandInput.get()) previous->UnregisterPointerHandler(*this);
  _expansionManager = &expansionManager;
  _isometricGridView = &isometricGridView;
  _islandInput = &islandInput;
  islandInput.RegisterPointerHandler(*this);
}

void ExpansionManagerView::OnDestroy() {
  if (IslandInput* input = _islandInput.get()) input->UnregisterPointerHandler(*this);
  _islandInput = nullptr;
  _expansionManager = nullptr;
}

bool ExpansionManagerView::HandlePointerClick(engine::PointerEventData& eventData) {
  IsometricGridView* grid = _isometricGridView.get();
  if (_expansionManager == nullptr || grid == nullptr) return false;
  const engine::Vector3 at = eventData.pointerCurrentRaycast.worldPosition;
  // A chest answers its own taps: it previews what buying the block brings.
  if (const IGridObject* tapped = grid->FindGridObject(grid->WorldPositionToGridPoint(at));
      tapped != nullptr && tapped->Kind() == GridObjectKind::ExpansionChest) {
    return false;
  }
  const GridIndex index = grid->WorldPositionToGridIndex(at);
  // Only the player's own blocks can be bought from the island.
  auto* block = dynamic_cast<ExpansionBlockBase*>(_expansionManager->GetBlock(IExpansionManager::ToExpansionIndex(index)));
  // Null both when no block lies at that index and when the block is of another type.
  if (block == nullptr) return false;
  const auto& buildable = block->BuildableIndices();
  if (std::find(buildable.begin(), buildable.end(), index) == buildable.end()) return false;
  return block->OnPressed();
}

}  // namespace isle
