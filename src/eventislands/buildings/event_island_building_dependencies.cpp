/*
 * Holds the two getters that do more than return a stored pointer: one replaces a missing crane
 * manager, the other converts the event's building list to its general interface.
 */
#include "src/eventislands/buildings/event_island_building_dependencies.h"

#include "src/buildings/cranes/i_crane_manager.h"
#include "src/eventislands/properties/event_island_building_properties_list.h"

namespace isle {

namespace {
// One instance, created on first use and shared by all records without a crane manager.
UnlimitedCraneManager& NoCraneLimit() {
  static UnlimitedCraneManager cranes;
  return cranes;
}
}  // namespace

ICraneManager& EventIslandBuildingDependencies::CraneManager() const {
  return _services.CraneManager != nullptr ? *_services.CraneManager : NoCraneLimit();
}

// The conversion to the base type needs the full list class, which the header only declares.
const IBuildingPropertiesList* EventIslandBuildingDependencies::BuildingPropertiesList() const {
  return _services.BuildingPropertiesList;
}

}  // namespace isle
