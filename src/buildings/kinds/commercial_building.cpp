#include "src/buildings/kinds/commercial_building.h"

#include <utility>

namespace isle {

CommercialBuilding::CommercialBuilding(StorageDictionary storage,
                                 const BuildingInstanceData<CommercialBuildingProperties>& instanceData,
                                 const BuildingDependencies& dependencies)
    : Building(std::move(storage), instanceData, dependencies), _commercialProperties(&instanceData.Properties()) {}

}  // namespace isle
