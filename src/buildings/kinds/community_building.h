// A community building: it makes the town happier.
#pragma once

#include "src/buildings/kinds/happiness_building.h"
#include "src/buildings/properties/community_building_properties.h"

namespace isle {

// Adds only typed access to its own properties; counting, saving and changing islands are left to
// HappinessBuilding.
class CommunityBuilding final : public HappinessBuilding {
 public:
  CommunityBuilding(StorageDictionary storage, const BuildingInstanceData<CommunityBuildingProperties>& instanceData,
                    const BuildingDependencies& dependencies);

  const CommunityBuildingProperties& CommunityProperties() const { return *_communityProperties; }

 private:
  // Not owned: it points at the properties the constructor was given, and is never null.
  const CommunityBuildingProperties* _communityProperties;
};

}  // namespace isle
