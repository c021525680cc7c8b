// Routes rewarded buildings: main-island buildings go to the warehouse, event-island buildings to the
// running event of their island's kind.
#pragma once

#include <optional>
#include <vector>

#include "src/buildings/building_warehouse/i_building_warehouse_manager.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/buildings/properties/building_properties.h"
#include "src/economy/currencies/flying_currencies_data.h"

namespace isle {

class BuildingReward;
class IEventIslandEventManager;

class BuildingDistributor {
 public:
  // Both outlive the distributor; the managers are the event-island one and the leaderboard one.
  BuildingDistributor(IBuildingWarehouseManager<BuildingProperties>& buildingWarehouseManager,
                      std::vector<IEventIslandEventManager*> eventIslandEventManagers);

  // False when the building must wait: its event island runs no event now. A building that can
  // never be routed is logged and counts as handed out.
  bool DistributeBuildingReward(const BuildingReward& buildingReward, BuildingObtainSource source,
                                const std::optional<FlyingCurrenciesData>& flyingCurrenciesData);

 private:
  IBuildingWarehouseManager<BuildingProperties>& _buildingWarehouseManager;
  std::vector<IEventIslandEventManager*> _eventIslandEventManagers;
};

}  // namespace isle
