// A landmark: it boosts the buildings around it.
#pragma once

#include "src/buildings/building/building.h"
#include "src/buildings/properties/landmark_building_properties.h"

namespace isle {

class LandmarkBuilding final : public Building {
 public:
  LandmarkBuilding(StorageDictionary storage, const BuildingInstanceData<LandmarkBuildingProperties>& instanceData,
                  const BuildingDependencies& dependencies);

  const LandmarkBuildingProperties& LandmarkProperties() const { return *_landmarkProperties; }

 private:
  const LandmarkBuildingProperties* _landmarkProperties;
};

}  // namespace isle
