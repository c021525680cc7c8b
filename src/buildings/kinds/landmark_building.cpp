#include "src/buildings/kinds/landmark_building.h"

#include <utility>

namespace isle {

LandmarkBuilding::LandmarkBuilding(StorageDictionary storage,
                                 const BuildingInstanceData<LandmarkBuildingProperties>& instanceData,
                                 const BuildingDependencies& dependencies)
    : Building(std::move(storage), instanceData, dependencies), _landmarkProperties(&instanceData.Properties()) {}

}  // namespace isle
