#include "src/buildings/views/building_view_templates.h"

#include "engine/core/game_object.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/building/building.h"
#include "src/buildings/expansion_chests/views/expansion_tile_view_templates.h"
#include "src/buildings/views/building_view.h"
#include "src/grid/i_grid_object.h"

namespace isle {

GridObjectView* BuildingViewTemplates::Instantiate(IGridObject& gridObject, engine::Transform* parent) const {
  if (GridObjectView* expansionTile = ExpansionTileViewTemplates::Instantiate(gridObject, parent)) return expansionTile;
  if (dynamic_cast<const Building*>(&gridObject) == nullptr) return _tileTemplates.Instantiate(gridObject, parent);
  const IGridTileProperties& properties = gridObject.Properties();
  return GridTileViewTemplates::Build(properties.PrefabName(), properties.Size(),
                                      AccessoryUtilities::GetAccessoryGroupCount(properties), parent,
                                      [](engine::GameObject& root) { return root.AddComponent<BuildingView>(); });
}

}  // namespace isle
