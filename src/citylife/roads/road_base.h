// A road tile and the previews of a road being drawn.
#pragma once

#include "src/buildings/properties/road_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/grid/island/i_grid_object_neighbour.h"

namespace isle {

// Its neighbours look again when a piece is laid, moved or taken up.
class RoadBase : public GridTile<IBaseIsland>, public IGridObjectNeighbourEffector {
 public:
  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::None; }
  const isle::RoadProperties& RoadProperties() const { return *_roadProperties; }

 protected:
  RoadBase(StorageDictionary storage, const GridTileInstanceData<isle::RoadProperties>& instanceData);

 private:
  const isle::RoadProperties* _roadProperties;
};

}  // namespace isle
