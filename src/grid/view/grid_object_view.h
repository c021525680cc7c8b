// The base of every view placed on an island grid: it places and orders its renderers from grid
// coordinates. GridObjectView adds the link to one grid object and follows its moves and mirroring.
#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/grid/grid_area.h"
#include "src/grid/grid_point.h"
#include "src/grid/view/grid_tile_view_dependencies.h"

namespace engine {
class PointerEventData;
class SpriteRenderer;
}  // namespace engine

namespace isle {

class GridObjectRendererGroup;
class IGridObject;
class IsometricGridView;

// What a view on the grid takes from the grid view's pointer handling. These are not the engine's
// handler contracts: the engine's events go to the island input first, which asks its chain.
class IGridObjectPointerDownHandler {
 public:
  virtual ~IGridObjectPointerDownHandler() = default;
  virtual void OnGridObjectPointerDown(engine::PointerEventData& eventData) = 0;
};
class IGridObjectPointerUpHandler {
 public:
  virtual ~IGridObjectPointerUpHandler() = default;
  virtual void OnGridObjectPointerUp(engine::PointerEventData& eventData) = 0;
};
class IGridObjectPointerClickHandler {
 public:
  virtual ~IGridObjectPointerClickHandler() = default;
  virtual void OnGridObjectPointerClick(engine::PointerEventData& eventData) = 0;
};
class IGridObjectDragHandler {
 public:
  virtual ~IGridObjectDragHandler() = default;
  virtual void OnGridObjectDrag(engine::PointerEventData& eventData) = 0;
};

class IRenderedGridObjectView {
 public:
  virtual ~IRenderedGridObjectView() = default;
  virtual GridObjectRendererGroup* RendererGroup() const = 0;
};

class GridObjectBaseView : public engine::Component, public IRenderedGridObjectView {
 public:
  // Scene data.
  void SetRendererGroup(GridObjectRendererGroup* rendererGroup) { _rendererGroup = rendererGroup; }
  GridObjectRendererGroup* RendererGroup() const override { return _rendererGroup; }
  engine::SpriteRenderer* MainSpriteRenderer() const;

  void UpdatePosition(const GridIndex& index);
  void UpdatePosition(const GridPoint& point);
  void UpdatePositionAndSorting(const GridArea& area) { UpdatePositionAndSorting(area.Index(), area.Size()); }
  void UpdatePositionAndSorting(const GridIndex& index, const GridSize& size);
  void UpdatePositionAndSorting(const GridPoint& point);
  void UpdateSortingOrder(std::int32_t sortingOrder);
  void UpdateMirrored(bool isMirrored);

 protected:
  virtual void OnSortingOrderChanged(std::int32_t /*sortingOrder*/) {}

 private:
  GridObjectRendererGroup* _rendererGroup = nullptr;
};

class GridObjectView : public GridObjectBaseView {
 public:
  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView);
  // What the grid view calls on a view it made from a template; views that need the records take them.
  virtual void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                          const GridTileViewDependencies& dependencies,
                          const GridTileViewIslandViewDependencies& islandViewDependencies);

  IGridObject* GridObject() const { return _gridObject; }
  IsometricGridView* GetIsometricGridView() const { return _isometricGridView.get(); }

 protected:
  void OnDestroy() override;
  virtual void OnFlipped(IGridObject& gridObject);
  virtual void OnGridObjectViewRemoved();
  // Lets go of the object and the grid view without going; for a view that outlives its object.
  void ForgetGridObject() { Unsubscribe(); }

 private:
  void Unsubscribe();

  engine::ObjectRef<IsometricGridView> _isometricGridView;
  IGridObject* _gridObject = nullptr;
  engine::EventHandle _movedHandle = 0;
  engine::EventHandle _flippedHandle = 0;
  engine::EventHandle _removedHandle = 0;
};

}  // namespace isle
