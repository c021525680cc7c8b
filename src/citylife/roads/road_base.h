// A road tile and the previews of a road being drawn: the grid tile that holds the road layers of
// one index and keeps their joins with the tiles around it up to date.
#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "src/backend/visiting/i_visiting_convertable.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/citylife/roads/road_layers.h"
#include "src/grid/island/i_grid_object_neighbour.h"

namespace isle {

class RoadsGrid;

// How a road tile is given the layers of another (a preview, or a placed road).
class IRoadBootstrapper {
 public:
  virtual ~IRoadBootstrapper() = default;
  virtual void SetRoadLayers(const IRoadLayers& roadLayers) = 0;
};

// Its neighbours look again when a piece is laid, moved or taken up, and it looks again when theirs
// change.
class RoadBase : public GridTile<IBaseIsland>,
                 public IGridObjectNeighbourEffector,
                 public IGridObjectNeighbourObserver,
                 public IRoadBootstrapper,
                 public IVisitingConvertable {
 public:
  static constexpr std::string_view RoadLayersKey = "RoadLayers";

  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::None; }
  const isle::RoadProperties& RoadProperties() const { return *_roadProperties; }
  const IRoadLayers& RoadLayers() const { return _roadLayers; }

  // Copies of the given layers, joined at once with the tiles around.
  void SetRoadLayers(const IRoadLayers& roadLayers) override;
  // Recomputes every layer's joins; RoadTileChangedEvent once when any changed.
  void UpdateRoadTile();
  void UpdateWithNeighbours() override;
  // Where the tile finds its neighbours; null while it is on no island.
  virtual RoadsGrid* GetRoadsGrid() const = 0;

  StorageDictionary Serialize() const override;
  VisitingStorageDictionary CreateVisitingStorage() const override;

  engine::Event<> RoadTileChangedEvent;

 protected:
  // A record without "RoadLayers" gives a tile without layers.
  RoadBase(StorageDictionary storage, const GridTileInstanceData<isle::RoadProperties>& instanceData);
  // The previews of a drawing edit their layers in place.
  isle::RoadLayers& MutableRoadLayers() { return _roadLayers; }

 private:
  const isle::RoadProperties* _roadProperties;
  isle::RoadLayers _roadLayers;
};

}  // namespace isle
