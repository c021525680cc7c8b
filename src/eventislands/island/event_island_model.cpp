#include "src/eventislands/island/event_island_model.h"

#include <utility>

#include "engine/core/log.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/island/island_setup_loader.h"

namespace isle {

EventIslandModel::EventIslandModel(StorageDictionary storage, EventIslandEvent& event, isle::IslandSetup setup)
    : _factory(event.BuildingDependencies(), EventIslandEventProperties::EventProps().GameContext),
      _dependencies{.GridTileFactory = _factory,
                    .BuildingPropertiesList = event.EventProperties().BuildingPropertiesList(),
                    .PreBuiltBuildings = &event.EventProperties().PreBuiltBuildings(),
                    .BaseHappiness = event.EventProperties().BaseHappiness(),
                    .ExpansionCostManager = &event.ExpansionCostManager(),
                    .PopupManager = event.BuildingDependencies().PopupManager(),
                    .Balance = event.BuildingDependencies().Balance(),
                    .AllowedExpansionSaleDiscountType = event.EventProperties().AllowedExpansionSaleDiscountType()},
      _island(std::make_unique<isle::EventIsland>(std::move(storage), std::move(setup), _dependencies,
                                                  EventIslandEventProperties::EventProps().GameContext)),
      _expansionChestsFeature(std::make_unique<EventIslandExpansionChestsGameplayFeature>(
          dynamic_cast<ExpansionManagerBase&>(_island->ExpansionManager()))) {}

EventIslandEvent::IslandFactory EventIslandModel::Factory() {
  return [](StorageDictionary storage, EventIslandEvent& event) -> std::unique_ptr<IEventIslandModel> {
    const IslandId islandId = event.EventProperties().EventIslandId();
    const std::shared_ptr<const IslandSetup> setup = IslandSetupLoader::LoadIslandSetup(islandId);
    if (setup == nullptr) {
      engine::Log::ErrorFormat("EventIslandEvent: no island setup for {0}; the event has no island.", islandId);
      return nullptr;
    }
    return std::make_unique<EventIslandModel>(std::move(storage), event, *setup);
  };
}

}  // namespace isle
