#include "src/builder/building_renderer/grid_tile_view.h"

#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/ui/events/pointer_event_data.h"
#include "src/builder/building_renderer/building_image_definition.h"
#include "src/builder/building_renderer/building_renderer_group.h"
#include "src/builder/building_renderer/building_marks.h"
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
  if (_magnifyingGlassUnderlay != nullptr) {
    _magnifyingGlassUnderlay->SetColor(UnderlayColor());
    const GridSize size = gridObject.Area().Size();
    _magnifyingGlassUnderlay->SetSize(static_cast<float>(size.u), static_cast<float>(size.v), UnderlayScaleOffset);
  }
  _canHide =
      (static_cast<std::int32_t>(gridObject.BuildingViewFlags()) & static_cast<std::int32_t>(BuildingViewFlags::CanHide)) != 0;
  if (_canHide) {
    _tilesHiddenHandle = IsometricGridView::TilesHiddenChangedEvent().Add([this](bool hidden) { ApplyTilesHidden(hidden); });
    _subscribedToTilesHidden = true;
    ApplyTilesHidden(IsometricGridView::TilesHidden());
  }
}

void GridTileView::ApplyTilesHidden(bool hidden) {
  _isHidden = _canHide && hidden;
  OnHiddenChanged(_isHidden);
}

void GridTileView::OnHiddenChanged(bool hidden) {
  if (_canHide) {
    if (GridObjectRendererGroup* group = RendererGroup()) {
      group->SetHidden(hidden);
      group->SetCollider(!hidden);
    }
  }
  if (_magnifyingGlassUnderlay != nullptr) _magnifyingGlassUnderlay->gameObject()->SetActive(hidden);
}

void GridTileView::OnSortingOrderChanged(std::int32_t sortingOrder) {
  GridObjectView::OnSortingOrderChanged(sortingOrder);
  // Under the building's own row.
  if (_magnifyingGlassUnderlay != nullptr) _magnifyingGlassUnderlay->SetSortingOrder(sortingOrder - 1);
}

void GridTileView::OnGridObjectPointerDown(engine::PointerEventData& eventData) {
  // A second finger while one press waits does not start another.
  if (!_longPressRoutine && gameObject()->activeInHierarchy()) {
    _longPressRoutine = LongPressRoutine();
    StartCoroutine(*_longPressRoutine);
  }
  if (IGridObject* tile = GridObject()) tile->OnPressDown(eventData.position);
}

void GridTileView::OnGridObjectPointerUp(engine::PointerEventData& /*eventData*/) {
  CancelLongPress();
  if (IGridObject* tile = GridObject()) tile->OnPressUp();
}

void GridTileView::OnGridObjectPointerClick(engine::PointerEventData& /*eventData*/) { OnPressed(); }

void GridTileView::OnGridObjectDrag(engine::PointerEventData& eventData) {
  CancelLongPress();
  if (IGridObject* tile = GridObject()) tile->OnDrag(eventData.position);
}

std::unique_ptr<BuildingImageDefinition> GridTileView::GetBuildingImageDefinition(
    const IGridTileProperties& gridTileProperties, const IBuildingImageData& buildingImageData) const {
  const GridObjectRendererGroup* group = RendererGroup();
  if (group == nullptr || group->MainRenderer() == nullptr) return nullptr;
  return std::make_unique<BuildingImageDefinition>(BuildingImageChildDefinition::Create(*group->MainRenderer()),
                                                   group->GetImageChildDefinitions(gridTileProperties, buildingImageData));
}

void GridTileView::OnPressed() {
  if (IGridObject* tile = GridObject()) tile->OnPressed();
}

// On real time: a press lasts as long whatever the game's clock does.
engine::Routine GridTileView::LongPressRoutine() {
  const double start = engine::Time::unscaledTimeAsDouble();
  while (engine::Time::unscaledTimeAsDouble() - start < LongPressDelay) co_yield nullptr;
  _longPressRoutine.reset();
  if (IGridObject* tile = GridObject()) tile->OnLongPressed();
}

void GridTileView::CancelLongPress() {
  if (!_longPressRoutine) return;
  engine::Routine routine = std::move(*_longPressRoutine);
  _longPressRoutine.reset();
  StopCoroutine(routine);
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
  CancelLongPress();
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
