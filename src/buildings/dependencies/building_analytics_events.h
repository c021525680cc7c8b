// The analytics events of buildings: demolished, and moved into and out of the warehouse. Each goes
// to the platform analytics and to the game maker's service.
#pragma once

#include <cstdint>
#include <string_view>

#include "src/buildings/properties/building_obtain_source.h"

namespace isle {

struct BuildingAnalyticsEvents {
  static void BuildingDemolished(std::string_view buildingName);
  static void BuildingMovedToWarehouse(std::string_view buildingName, std::int32_t level, BuildingObtainSource source);
  static void BuildingMovedFromWarehouse(std::string_view buildingName, std::int32_t level,
                                         BuildingObtainSource source);
};

}  // namespace isle
