// What makes the grid tile of a definition for an island: when the island restores its grid from the
// save, buys a building, places a road or places the tiles of its setup.
#pragma once

#include <memory>

#include "src/buildings/properties/building_obtain_source.h"
#include "src/grid/grid_index.h"
#include "src/grid/i_island_grid_object.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class IGridTileProperties;

class IIslandGridTileFactory {
 public:
  virtual ~IIslandGridTileFactory() = default;
  // Null for a definition of no known kind, or none.
  virtual std::unique_ptr<IIslandGridObject> TryDeserializeGridTile(StorageDictionary storage,
                                                                    const IGridTileProperties* properties,
                                                                    GridIndex index,
                                                                    BuildingObtainSource buildingObtainSource) const = 0;
};

}  // namespace isle
