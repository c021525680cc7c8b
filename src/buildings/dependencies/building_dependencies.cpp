#include "src/buildings/dependencies/building_dependencies.h"

#include "src/buildings/building_warehouse/i_building_warehouse_manager.h"
#include "src/buildings/cranes/i_crane_manager.h"
#include "src/buildings/properties/building_properties.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"

namespace isle {

// The stand-ins keep no state, so one of each serves every record.
ICraneManager& BuildingDependencies::CraneManager() const {
  // Built on the first call, even when a real service is set, and kept until the program ends, so
  // a reference to it stays valid after the record is gone.
  static UnlimitedCraneManager unlimited;
  if (_services.CraneManager != nullptr) return *_services.CraneManager;
  return unlimited;
}

const ILiveOpsEventQueryManager& BuildingDependencies::LiveOpsEventQueryManager() const {
  static const NoLiveOpsEventQueryManager none;
  if (_services.LiveOpsEventQueryManager != nullptr) return *_services.LiveOpsEventQueryManager;
  return none;
}

IBuildingWarehouseManager<BuildingProperties>& BuildingDependencies::BuildingWarehouseManager() const {
  static SlotlessBuildingWarehouseManager<BuildingProperties> slotless;
  if (_services.BuildingWarehouseManager != nullptr) return *_services.BuildingWarehouseManager;
  return slotless;
}

}  // namespace isle
