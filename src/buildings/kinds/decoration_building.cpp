/*
 * Builds a decoration on top of HappinessBuilding, which does the counting and saving.
 */
#include "src/buildings/kinds/decoration_building.h"

#include <utility>

namespace isle {

// The properties are pointed at, not copied, so they must outlive the building.
DecorationBuilding::DecorationBuilding(StorageDictionary storage,
                                       const BuildingInstanceData<DecorationBuildingProperties>& instanceData,
                                       const BuildingDependencies& dependencies)
    : HappinessBuilding(std::move(storage), instanceData, dependencies),
      _decorationProperties(&instanceData.Properties()) {}

}  // namespace isle
