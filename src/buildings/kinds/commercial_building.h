// A shop: it employs people and makes profit.
#pragma once

#include "src/buildings/building/building.h"
#include "src/buildings/properties/commercial_building_properties.h"

namespace isle {

class CommercialBuilding final : public Building {
 public:
  CommercialBuilding(StorageDictionary storage, const BuildingInstanceData<CommercialBuildingProperties>& instanceData,
                  const BuildingDependencies& dependencies);

  const CommercialBuildingProperties& CommercialProperties() const { return *_commercialProperties; }

 private:
  const CommercialBuildingProperties* _commercialProperties;
};

}  // namespace isle
