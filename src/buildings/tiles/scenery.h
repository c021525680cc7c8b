// Decorative objects on free land outside the buildable ground: trees, rocks, reeds. Their view
// plays their removal after RemoveDelay, so that a newly unlocked expansion clears one by one.
#pragma once

#include "src/buildings/properties/scenery_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/grid/island/base_island.h"

namespace isle {

class Scenery final : public GridTile<BaseIsland> {
 public:
  Scenery(StorageDictionary storage, const GridTileInstanceData<isle::SceneryProperties>& instanceData);

  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::CanHide; }
  GridObjectKind Kind() const override { return GridObjectKind::Scenery; }
  const isle::SceneryProperties& SceneryProperties() const { return *_sceneryProperties; }

  // Seconds after which the view removes it; 0 until it is removed with a delay.
  float RemoveDelay() const { return _removeDelay; }

  using GridTile::Destroy;
  void Destroy(float delay);

 private:
  const isle::SceneryProperties* _sceneryProperties;
  float _removeDelay = 0;
};

}  // namespace isle
