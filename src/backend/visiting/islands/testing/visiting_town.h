// A town as its owner's game writes it for visitors, drawn from a few tiles and blocks per island.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/backend/visiting/i_visiting_convertable.h"
#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle::testing {

// One pushed tile: its position and prefab name become the entry's own keys, while values is
// stored whole under "GridTile".
struct TownTile {
  std::int32_t u = 0;
  std::int32_t v = 0;
  std::string prefab;
  // The tile's own keys ("people", "level", "RoadLayers"...).
  StorageDictionary values;
};

struct TownBlock {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool unlocked = false;
};

// Islands are stored under their id, so a town with several islands must give each its own in
// place of the default.
struct TownIsland {
  std::string id = "IslandA";
  std::int32_t population = 0;
  std::vector<TownTile> tiles;
  std::vector<TownBlock> blocks;
};

struct FakeTown : IVisitingConvertable {
  std::vector<TownIsland> islands;

  // Builds the nested dictionaries from the inside out: each one is filled before it is set into
  // its parent, so the result does not depend on whether Set copies or shares.
  VisitingStorageDictionary CreateVisitingStorage() const override {
    VisitingStorageDictionary storage;
    for (const TownIsland& island : islands) {
      StorageDictionary branch;
      StorageDictionary state;
      state.Set("Population", island.population);
      // Housing stays four above the population, so 10 people give 14 places.
      state.Set("Housing", island.population + 4);
      branch.Set("IslandState", state);
      StorageDictionary grid;
      for (const TownTile& tile : island.tiles) {
        StorageDictionary entry;
        StorageDictionary index;
        index.Set("U", tile.u);
        index.Set("V", tile.v);
        entry.Set("Index", index);
        entry.Set("PrefabName", tile.prefab);
        entry.Set("GridTile", tile.values);
        // A tile at u 3, v 4 is stored under "(3,4)", and its position is repeated in "Index".
        grid.Set("(" + std::to_string(tile.u) + "," + std::to_string(tile.v) + ")", entry);
      }
      branch.Set("IsometricGrid", grid);
      StorageDictionary expansions;
      for (const TownBlock& block : island.blocks) {
        StorageDictionary unlocked;
        // Closed blocks are written too, with a false value, rather than left out.
        unlocked.Set("Unlocked", block.unlocked);
        expansions.Set("(" + std::to_string(block.x) + "," + std::to_string(block.y) + ")", unlocked);
      }
      branch.Set("Expansions", expansions);
      storage.Set(island.id, branch);
    }
    return storage;
  }
};

}  // namespace isle::testing
