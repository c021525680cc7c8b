// A house: the town's people live in it.
#pragma once

#include "src/buildings/building/building.h"
#include "src/buildings/properties/residential_building_properties.h"

namespace isle {

class ResidentialBuilding final : public Building {
 public:
  ResidentialBuilding(StorageDictionary storage, const BuildingInstanceData<ResidentialBuildingProperties>& instanceData,
                  const BuildingDependencies& dependencies);

  const ResidentialBuildingProperties& ResidentialProperties() const { return *_residentialProperties; }

 private:
  const ResidentialBuildingProperties* _residentialProperties;
};

}  // namespace isle
