// A road tile and the previews of a road being drawn.
#pragma once

#include "src/buildings/properties/road_properties.h"
#include "src/buildings/tiles/grid_tile.h"

namespace isle {

class RoadBase : public GridTile<IBaseIsland> {
 public:
  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::None; }
  const isle::RoadProperties& RoadProperties() const { return *_roadProperties; }

 protected:
  RoadBase(StorageDictionary storage, const GridTileInstanceData<isle::RoadProperties>& instanceData);

 private:
  const isle::RoadProperties* _roadProperties;
};

}  // namespace isle
