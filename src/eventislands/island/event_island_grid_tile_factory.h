// Turns an event island's saved tile, or a new one, into its grid object: scenery, a road, an
// expansion chest or sign, or one of the event's four building kinds. It knows no main-town kind,
// so main-town definitions never become tiles of an event island. It creates and returns; the
// island adds what it gets.
#pragma once

#include <memory>

#include "src/buildings/properties/building_obtain_source.h"
#include "src/foundations/utilities/game_context.h"
#include "src/grid/grid_index.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_island_grid_tile_factory.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class EventIslandBuilding;
class EventIslandBuildingDependencies;
class EventIslandBuildingProperties;
class IGridTileProperties;

class EventIslandGridTileFactory final : public IIslandGridTileFactory {
 public:
  // dependencies outlive the factory.
  EventIslandGridTileFactory(const EventIslandBuildingDependencies& dependencies, isle::GameContext gameContext)
      : _dependencies(dependencies), _gameContext(gameContext) {}

  isle::GameContext GameContext() const { return _gameContext; }

  // Null for no properties or for properties of a kind an event island cannot hold.
  std::unique_ptr<IIslandGridObject> TryDeserializeGridTile(StorageDictionary storage,
                                                            const IGridTileProperties* properties, GridIndex index,
                                                            BuildingObtainSource buildingObtainSource) const override;
  // As above, logging "Unknown GridTileProperties: " and the class when there is none.
  std::unique_ptr<IIslandGridObject> DeserializeGridTile(StorageDictionary storage,
                                                         const IGridTileProperties* properties, GridIndex index,
                                                         BuildingObtainSource buildingObtainSource) const;
  // The event building, or null after logging "Unknown EventIslandBuildingProperties: " and the class.
  std::unique_ptr<EventIslandBuilding> DeserializeBuilding(StorageDictionary storage,
                                                           const EventIslandBuildingProperties* properties,
                                                           GridIndex index,
                                                           BuildingObtainSource buildingObtainSource) const;

 private:
  const EventIslandBuildingDependencies& _dependencies;
  isle::GameContext _gameContext;
};

}  // namespace isle
