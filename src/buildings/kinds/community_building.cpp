/*
 * Builds a community building on top of HappinessBuilding, which does the counting and saving.
 */
#include "src/buildings/kinds/community_building.h"

#include <utility>

namespace isle {

// Only the address of the properties is kept, so they must outlive the building.
CommunityBuilding::CommunityBuilding(StorageDictionary storage,
                                     const BuildingInstanceData<CommunityBuildingProperties>& instanceData,
                                     const BuildingDependencies& dependencies)
    : HappinessBuilding(std::move(storage), instanceData, dependencies),
      _communityProperties(&instanceData.Properties()) {}

}  // namespace isle
