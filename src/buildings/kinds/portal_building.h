// The link to another island, standing on an expansion of its own island.
#pragma once

#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/portal_building_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/grid/island/i_expansion_island.h"

namespace isle {

class PortalBuilding final : public GridTile<IExpansionIsland> {
 public:
  PortalBuilding(StorageDictionary storage, const GridTileInstanceData<isle::PortalBuildingProperties>& instanceData,
                 const BuildingDependencies& dependencies);

  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::CanHide; }
  GridObjectKind Kind() const override { return GridObjectKind::PortalBuilding; }
  const isle::PortalBuildingProperties& PortalBuildingProperties() const { return *_portalBuildingProperties; }
  isle::IslandId UnlocksIslandId() const { return _portalBuildingProperties->ToIsland(); }
  bool IsMainBuilding() const { return _portalBuildingProperties->IsMainBuilding(); }

 private:
  const isle::PortalBuildingProperties* _portalBuildingProperties;
};

}  // namespace isle
