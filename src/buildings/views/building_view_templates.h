// The view templates of the grid's tiles with the building views: a placed building gets a
// BuildingView, every other tile the plain tile view.
#pragma once

#include "src/builder/building_renderer/grid_tile_view_templates.h"

namespace isle {

class BuildingViewTemplates final : public IGridTileViewTemplates {
 public:
  GridObjectView* Instantiate(IGridObject& gridObject, engine::Transform* parent) const override;

 private:
  GridTileViewTemplates _tileTemplates;
};

}  // namespace isle
