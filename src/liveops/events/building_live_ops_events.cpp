#include "src/liveops/events/building_live_ops_events.h"

#include "src/buildings/building/building.h"
#include "src/buildings/properties/i_building_properties.h"

namespace isle {

bool BuildingSaleEvent::IsRelevantForBuilding(const IBuildingProperties& buildingProperties) const {
  return IsRelevantForType(buildingProperties.BuildingType());
}

bool UpgradeSaleEvent::IsRelevantForBuilding(const Building& building) const {
  return IsRelevantForType(building.BuildingProperties().BuildingType());
}

bool ExtraXPEvent::IsRelevantForBuilding(const Building* /*building*/, const IBuildingProperties& buildingProperties,
                                         BuildingObtainSource /*buildingObtainSource*/) const {
  return _buildingTypes.empty() || _buildingTypes.contains(buildingProperties.BuildingType());
}

}  // namespace isle
