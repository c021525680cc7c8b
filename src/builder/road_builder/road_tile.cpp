/*
 * Has the factory make a road tile from empty saved data, then sets its layers: the caller's, or
 * one two-way road layer when the pointer is null.
 */
#include "src/builder/road_builder/road_tile.h"

#include "src/buildings/properties/building_obtain_source.h"
#include "src/citylife/roads/road_base.h"
#include "src/citylife/roads/road_enum_extensions.h"
#include "src/citylife/roads/road_layers.h"
#include "src/grid/island/i_island_grid_tile_factory.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

std::unique_ptr<IIslandGridObject> MakeRoadTile(const IIslandGridTileFactory& factory,
                                                const RoadProperties& roadProperties, const GridIndex& index,
                                                const IRoadLayers* roadLayers) {
  std::unique_ptr<IIslandGridObject> tile =
      factory.TryDeserializeGridTile(StorageDictionary(), &roadProperties, index, BuildingObtainSource::Road);
  if (tile == nullptr) return nullptr;
  if (auto* road = dynamic_cast<RoadBase*>(tile.get())) {
    // Declared outside the if because roadLayers may point to it until SetRoadLayers has run. A
    // tile that is not a RoadBase skips this block and is returned without layers.
    RoadLayers plain;
    if (roadLayers == nullptr) {
      plain.TryAddLayer(*RoadEnumExtensions::TryGetBaseRoadTypeData(RoadType::Road), Direction::NE_SE_SW_NW);
      roadLayers = &plain;
    }
    road->SetRoadLayers(*roadLayers);
  }
  return tile;
}

}  // namespace isle
