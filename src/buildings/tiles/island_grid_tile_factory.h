// Makes the grid tile of a definition for an island of the main game: when the island restores its
// grid from the save, buys a building, places a road or places the tiles of its setup. The kind of
// definition picks the class; every tile lives in the default game context.
#pragma once

#include <memory>

#include "src/buildings/building/building.h"
#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/foundations/utilities/game_context.h"
#include "src/grid/grid_index.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_island_grid_tile_factory.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BuildingProperties;
class IGridTileProperties;

class IslandGridTileFactory final : public IIslandGridTileFactory {
 public:
  static constexpr GameContext Context = GameContext::Default;

  // dependencies outlive the factory and every tile it makes.
  explicit IslandGridTileFactory(const BuildingDependencies& dependencies) : _buildingDependencies(dependencies) {}

  // Null, with "Unknown GridTileProperties: <class>" logged, for a definition of no known kind.
  std::unique_ptr<IIslandGridObject> DeserializeGridTile(StorageDictionary storage,
                                                         const IGridTileProperties* properties, GridIndex index,
                                                         BuildingObtainSource buildingObtainSource) const;
  // Null, with "Unknown BuildingProperties: <class>" logged, for a building definition of no known kind.
  std::unique_ptr<Building> DeserializeBuilding(StorageDictionary storage, const BuildingProperties* properties,
                                                GridIndex index, BuildingObtainSource buildingObtainSource) const;
  // Null for a definition of no known kind, or none. Only the regular buildings keep the obtain source.
  std::unique_ptr<IIslandGridObject> TryDeserializeGridTile(StorageDictionary storage,
                                                            const IGridTileProperties* properties, GridIndex index,
                                                            BuildingObtainSource buildingObtainSource) const override;

 private:
  const BuildingDependencies& _buildingDependencies;
};

}  // namespace isle
