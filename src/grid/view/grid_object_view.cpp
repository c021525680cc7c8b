/*
 * Turns grid coordinates into a transform position and a sorting order, and keeps a view in step
 * with its grid object through events. Initialize subscribes to the object's moves and flips and
 * to the grid view's removal event, then applies the current state by hand, since the events tell
 * of later changes. When the grid view announces the removal of this view, it unsubscribes and
 * destroys its game object.
 */
#include "src/grid/view/grid_object_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

engine::SpriteRenderer* GridObjectBaseView::MainSpriteRenderer() const {
  if (_rendererGroup == nullptr || _rendererGroup->MainRenderer() == nullptr) return nullptr;
  return _rendererGroup->MainRenderer()->SpriteRenderer();
}

void GridObjectBaseView::UpdatePosition(const GridIndex& index) {
  transform()->SetLocalPosition(IsometricGridView::GridIndexToLocalPosition(index));
}

void GridObjectBaseView::UpdatePosition(const GridPoint& point) {
  transform()->SetLocalPosition(IsometricGridView::GridPointToLocalPosition(point));
}

void GridObjectBaseView::UpdatePositionAndSorting(const GridIndex& index, const GridSize& size) {
  UpdatePosition(index);
  UpdateSortingOrder(IsometricGrid::GetSortingOrder(index, size));
}

// A free point has no area of its own, so it is sorted like a single tile.
void GridObjectBaseView::UpdatePositionAndSorting(const GridPoint& point) {
  UpdatePosition(point);
  UpdateSortingOrder(IsometricGrid::GetSortingOrder(point, GridSize{1, 1}));
}

// The hook runs even without a renderer group, so subclasses can order renderers of their own.
void GridObjectBaseView::UpdateSortingOrder(std::int32_t sortingOrder) {
  if (_rendererGroup != nullptr) _rendererGroup->SetSortingOrder(sortingOrder);
  OnSortingOrderChanged(sortingOrder);
}

// Sets the sign from the absolute value instead of negating, so repeated calls with the same flag
// change nothing and the size of the scale is kept.
void GridObjectBaseView::UpdateMirrored(bool isMirrored) {
  if (_rendererGroup == nullptr) return;
  engine::Transform* group = _rendererGroup->transform();
  engine::Vector3 scale = group->localScale();
  scale.x = isMirrored ? -std::fabs(scale.x) : std::fabs(scale.x);
  group->SetLocalScale(scale);
}

// Meant to run once per view: a second call would overwrite the handles, and the earlier
// subscriptions could no longer be removed.
void GridObjectView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView) {
  _gridObject = &gridObject;
  _isometricGridView = &isometricGridView;
  const GridArea area = gridObject.Area();
  gameObject()->SetName(gridObject.Properties().BaseKey() + " " + area.Index().ToString());
  _movedHandle = gridObject.MovedEvent.Add(
      [this](IGridObject&, GridArea, GridArea toArea) { UpdatePositionAndSorting(toArea); });
  _flippedHandle = gridObject.FlippedEvent.Add([this](IGridObject& flipped) { OnFlipped(flipped); });
  // The event is shared by the views of the grid, so each one has to pick out its own removal.
  _removedHandle = isometricGridView.GridObjectViewRemovedEvent.Add([this](GridObjectView& view) {
    if (&view == this) OnGridObjectViewRemoved();
  });
  UpdatePositionAndSorting(area);
  UpdateMirrored(gridObject.IsFlipped());
}

// The base has no use for the records; an override that takes them still has to reach the shorter
// overload, or the view is never linked to its object.
void GridObjectView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                                const GridTileViewDependencies& /*dependencies*/,
                                const GridTileViewIslandViewDependencies& /*islandViewDependencies*/) {
  Initialize(gridObject, isometricGridView);
}

void GridObjectView::OnFlipped(IGridObject& gridObject) { UpdateMirrored(gridObject.IsFlipped()); }

void GridObjectView::OnGridObjectViewRemoved() {
  // The object may already be on its way out; the view must not touch it any more.
  Unsubscribe();
  engine::Destroy(gameObject());
}

void GridObjectView::OnDestroy() { Unsubscribe(); }

// May run twice, first on removal and again from OnDestroy. Clearing both links makes the second
// run do nothing.
void GridObjectView::Unsubscribe() {
  if (_gridObject != nullptr) {
    _gridObject->MovedEvent.Remove(_movedHandle);
    _gridObject->FlippedEvent.Remove(_flippedHandle);
    _gridObject = nullptr;
  }
  // Goes through the reference's get() because the grid view may already be gone when this view is
  // destroyed.
  if (IsometricGridView* gridView = _isometricGridView.get()) gridView->GridObjectViewRemovedEvent.Remove(_removedHandle);
  _isometricGridView = nullptr;
}

}  // namespace isle
