// A decoration: it makes the town happier and is kept with its kind in the warehouse.
#pragma once

#include "src/buildings/kinds/happiness_building.h"
#include "src/buildings/properties/decoration_building_properties.h"

namespace isle {

class DecorationBuilding final : public HappinessBuilding {
 public:
  DecorationBuilding(StorageDictionary storage, const BuildingInstanceData<DecorationBuildingProperties>& instanceData,
                     const BuildingDependencies& dependencies);

  const DecorationBuildingProperties& DecorationProperties() const { return *_decorationProperties; }

 private:
  const DecorationBuildingProperties* _decorationProperties;
};

}  // namespace isle
