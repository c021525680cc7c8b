#include "src/buildings/kinds/residential_building.h"

#include <utility>

namespace isle {

ResidentialBuilding::ResidentialBuilding(StorageDictionary storage,
                                 const BuildingInstanceData<ResidentialBuildingProperties>& instanceData,
                                 const BuildingDependencies& dependencies)
    : Building(std::move(storage), instanceData, dependencies), _residentialProperties(&instanceData.Properties()) {}

}  // namespace isle
