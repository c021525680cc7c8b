/*
 * Walks the setup's list once, turning each BaseKey into tile properties, checking the grid at the
 * entry's index and then asking the island's builder for the tile. An entry that fails at one of
 * these steps is skipped, so the entries after it are still placed.
 */
#include "src/core/special_buildings/special_building_manager.h"

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/buildings/properties/grid_tile_properties.h"
#include "src/buildings/properties/i_grid_tile_properties_list.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_special_building_builder_island.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/isometric_grid.h"

namespace isle {

void SpecialBuildingManager::PlaceBuildings(const IslandSetup& islandSetup) {
  for (const IslandSetupSpecialBuilding& special : islandSetup.SpecialBuildings) {
    const GridTileProperties* properties = _buildingPropertiesList.GetSpecialGridTileProperties(special.BaseKey);
    if (properties == nullptr) continue;
    const GridIndex index(special.Index.x, special.Index.y);
    if (const IGridObject* occupant = _isometricGrid.GetGridObject(index)) {
      // The same key on the tile counts as already placed, so a second run over the same grid adds
      // nothing. Another key is logged, and its building stays.
      if (occupant->Properties().BaseKey() != special.BaseKey) {
        engine::Log::Error(engine::Format("Tile with index {0} is already occupied by {1}", index.ToString(),
                                          occupant->Properties().BaseKey()));
      }
      continue;
    }
    IIslandGridObject* tile = _specialBuildingBuilder.CreateAutoPlacedGridTile(*properties, index);
    if (tile == nullptr) {
      engine::Log::Warning(
          engine::Format("Could not build special building {0} at {1}", special.BaseKey, index.ToString()));
      continue;
    }
    // CreateAutoPlacedGridTile is not given the mirroring, so it is applied to the finished tile.
    tile->Flip(special.IsMirrored);
  }
}

}  // namespace isle
