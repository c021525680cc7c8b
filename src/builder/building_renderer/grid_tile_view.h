// The view of a building, scenery item, sign or chest on the grid: it draws the tile's template,
// shows the building's accessory variant, hides while the tiles-hidden mode is on (for tiles that
// may hide), and passes the player's touches on to the tile.
#pragma once

#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/grid_tile_view_dependencies.h"

namespace isle {

class Building;
class BuildingRendererGroup;

class GridTileView : public GridObjectView,
                     public IGridObjectPointerDownHandler,
                     public IGridObjectPointerUpHandler,
                     public IGridObjectPointerClickHandler,
                     public IGridObjectDragHandler {
 public:
  using GridObjectView::Initialize;
  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;

  void OnGridObjectPointerDown(engine::PointerEventData& eventData) override;
  void OnGridObjectPointerUp(engine::PointerEventData& eventData) override;
  void OnGridObjectPointerClick(engine::PointerEventData& eventData) override;
  void OnGridObjectDrag(engine::PointerEventData& eventData) override;

 protected:
  void OnDestroy() override;
  void OnGridObjectViewRemoved() override;

 private:
  void ApplyTilesHidden(bool hidden);
  void Unsubscribe();

  Building* _building = nullptr;
  engine::EventHandle _accessoryHandle = 0;
  engine::EventHandle _tilesHiddenHandle = 0;
  bool _subscribedToTilesHidden = false;
};

}  // namespace isle
