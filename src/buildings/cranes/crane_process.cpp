/*
 * Turns the type of a tracked process into the text and speed-up screen name that views use.
 */
#include "src/buildings/cranes/crane_process.h"

#include "engine/core/log.h"

namespace isle {

BuildingProcessData CraneProcess::GetBuildingProcessData() const {
  switch (ProcessType) {
    case BuildingProcessType::Construction:
      return {Localization::Key("constructing_verb"), "building_construction"};
    case BuildingProcessType::Upgrade:
      return {Localization::Key("upgrading_verb"), "building_upgrade"};
    case BuildingProcessType::Demolish:
      return {Localization::Key("demolishing"), "building_demolish"};
  }
  // Reached only by a value outside the cases above; it is logged, and the caller still gets a
  // usable result.
  engine::Log::ErrorFormat("Unknown {0}: {1}", "BuildingProcessType", static_cast<int>(ProcessType));
  return {Localization::LiteralEmpty(), "unknown_building_process_speedup"};
}

}  // namespace isle
