// A town of finished buildings laid out in strips on one island: a road along u at every v that is a
// multiple of 4, and against each road, in the three rows beyond it, buildings of the given kinds in
// turn. Kinds deeper than three tiles are left out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/grid/island/island.h"

namespace isle::testing {

struct TestTown {
  std::vector<Building*> buildings;
  std::vector<GridIndex> roads;
};

// Stops when count buildings stand or the island is full.
inline TestTown BuildTestTown(Island& island, const IslandGridTileFactory& factory, const BuildingPropertiesList& list,
                              const std::vector<std::string>& baseKeys, std::int32_t count) {
  TestTown town;
  const GridSize size = island.IsometricGrid().Size();
  auto batch = island.BatchBuild();
  std::size_t next = 0;
  for (std::int32_t road = 0; road + 3 < size.v && static_cast<std::int32_t>(town.buildings.size()) < count;
       road += 4) {
    for (std::int32_t u = 0; u < size.u; ++u) {
      island.AddGridTile(factory.DeserializeGridTile(StorageDictionary(), &list.RoadProperties(), GridIndex(u, road),
                                                     BuildingObtainSource::Road));
      town.roads.emplace_back(u, road);
    }
    for (std::int32_t u = 0; static_cast<std::int32_t>(town.buildings.size()) < count;) {
      const IGridTileProperties* kind = list.GetGridTileProperties(baseKeys[next % baseKeys.size()]);
      if (kind == nullptr || kind->Size().v > 3) {
        ++next;
        continue;
      }
      if (u + kind->Size().u > size.u) break;
      ++next;
      StorageDictionary saved;
      saved.SetEnum(Building::StateKey, BuildingState::Normal);
      std::unique_ptr<IIslandGridObject> tile = factory.DeserializeGridTile(
          saved, kind, GridIndex(u + kind->Size().u - 1, road + kind->Size().v), BuildingObtainSource::ShopCash);
      auto* building = dynamic_cast<Building*>(tile.get());
      if (building != nullptr && island.AddGridTile(std::move(tile))) town.buildings.push_back(building);
      u += kind->Size().u;
    }
  }
  return town;
}

}  // namespace isle::testing
