#include "src/buildings/kinds/portal_building.h"

#include <utility>

namespace isle {

PortalBuilding::PortalBuilding(StorageDictionary storage,
                               const GridTileInstanceData<isle::PortalBuildingProperties>& instanceData,
                               const BuildingDependencies& /*dependencies*/)
    : GridTile(std::move(storage), instanceData), _portalBuildingProperties(&instanceData.Properties()) {}

}  // namespace isle
