#include "src/builder/building_renderer/grid_tile_view.h"

#include "engine/core/loop.h"
#include "engine/ui/events/pointer_event_data.h"
#include "src/builder/building_renderer/building_renderer_group.h"
#include "src/buildings/building/building.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

void GridTileView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                              const GridTileViewDependencies& /*dependencies*/,
                              const GridTileViewIslandViewDependencies& /*islandViewDependencies*/) {
  GridObjectView::Initialize(gridObject, isometricGridView);
  _building = dynamic_cast<Building*>(&gridObject);
  if (auto* group = dynamic_cast<BuildingRendererGroup*>(RendererGroup())) {
    group->SetAccessoryIndex(_building != nullptr ? _building->AccessoryIndex() : -1);
    if (_building != nullptr) {
      _accessoryHandle = _building->AccessoryIndexChangedEvent.Add([group](std::int32_t index) {
        group->SetAccessoryIndex(index);
      });
    }
  }
  if ((static_cast<std::int32_t>(gridObject.BuildingViewFlags()) & static_cast<std::int32_t>(BuildingViewFlags::CanHide)) != 0) {
    _tilesHiddenHandle = IsometricGridView::TilesHiddenChangedEvent().Add([this](bool hidden) { ApplyTilesHidden(hidden); });
    _subscribedToTilesHidden = true;
    ApplyTilesHidden(IsometricGridView::TilesHidden());
  }
}

void GridTileView::ApplyTilesHidden(bool hidden) {
  if (GridObjectRendererGroup* group = RendererGroup()) group->SetHidden(hidden);
}

void GridTileView::OnGridObjectPointerDown(engine::PointerEventData& eventData) {
  if (IGridObject* tile = GridObject()) tile->OnPressDown(eventData.position);
}

void GridTileView::OnGridObjectPointerUp(engine::PointerEventData& /*eventData*/) {
  if (IGridObject* tile = GridObject()) tile->OnPressUp();
}

void GridTileView::OnGridObjectPointerClick(engine::PointerEventData& /*eventData*/) {
  if (IGridObject* tile = GridObject()) tile->OnPressed();
}

void GridTileView::OnGridObjectDrag(engine::PointerEventData& eventData) {
  if (IGridObject* tile = GridObject()) tile->OnDrag(eventData.position);
}

void GridTileView::OnGridObjectViewRemoved() {
  Unsubscribe();
  GridObjectView::OnGridObjectViewRemoved();
}

void GridTileView::OnDestroy() {
  Unsubscribe();
  GridObjectView::OnDestroy();
}

void GridTileView::Unsubscribe() {
  if (_building != nullptr) {
    _building->AccessoryIndexChangedEvent.Remove(_accessoryHandle);
    _building = nullptr;
  }
  if (_subscribedToTilesHidden) {
    if (engine::Loop::Current() != nullptr) IsometricGridView::TilesHiddenChangedEvent().Remove(_tilesHiddenHandle);
    _subscribedToTilesHidden = false;
  }
}

}  // namespace isle
