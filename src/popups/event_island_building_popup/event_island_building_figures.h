// The figures of an event building as the building popup's lines (profit, time until profit,
// employees, happiness, people, boosts, construction reward), in the main town's order and looks:
// from the definition alone for a building in the warehouse, from its live state once it stands.
#pragma once

#include <vector>

#include "src/builder/building_property_lines/building_property_lines.h"

namespace isle {

class EventIslandBuilding;
class EventIslandBuildingProperties;

struct EventIslandBuildingFigures {
  std::vector<BuildingPropertyLine> lines;
  bool hasUpgradeAmount = false;
  bool hasBoostAmount = false;

  // building may be null (a warehouse card); a locked or expansion-locked one shows first-level
  // values. isNewBuilding matters without a building: a new one shows what building it pays.
  static EventIslandBuildingFigures Collect(const EventIslandBuildingProperties& properties,
                                            const EventIslandBuilding* building, bool isNewBuilding);
};

}  // namespace isle
