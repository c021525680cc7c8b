// The view of a placed road tile: its layers drawn by a RoadRenderer, redrawn whenever the tile's
// joins change. RoadViewTemplates makes it for every road the grid view shows.
#pragma once

#include "src/grid/surface_type.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/grid_tile_view_dependencies.h"

namespace isle {

class Road;
class RoadBase;
class RoadRenderer;

class RoadView : public GridObjectView {
 public:
  // Roads draw between the ground and the buildings.
  static constexpr const char* SortingLayer = "Roads";

  // The template: the view with its renderer group, under parent.
  static RoadView* Build(engine::Transform* parent);

  using GridObjectView::Initialize;
  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;
  void Initialize(Road& road, IsometricGridView& isometricGridView);

  void UpdateSprites();
  isle::RoadRenderer* RoadRenderer() const;

 protected:
  void OnDestroy() override;
  void OnGridObjectViewRemoved() override;

 private:
  void Unsubscribe();

  Road* _road = nullptr;
  engine::EventHandle _roadTileChangedHandle = 0;
};

// Makes a RoadView for a placed road and nothing for any other grid object.
class RoadViewTemplates final : public IGridTileViewTemplates {
 public:
  GridObjectView* Instantiate(IGridObject& gridObject, engine::Transform* parent) const override;
};

// The surface under a tile of the grid view's island; None without a grid.
SurfaceType SurfaceAt(const IsometricGridView& isometricGridView, const RoadBase& road);

}  // namespace isle
