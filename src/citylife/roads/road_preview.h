// A road tile while the player draws: an unsaved copy of a placed road (or a new tile) that lives in
// the drawing's own roads grid, so its joins are worked out among the previews only. Taps and drags
// add, replace, turn or take away its layers; applying the drawing places real roads from it.
#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "src/citylife/roads/road_base.h"

namespace isle {

class Road;

class RoadPreview final : public RoadBase {
 public:
  // What decides the flow of a new one-way layer, weakest first.
  enum class ConnectionScore : std::int32_t { None = 0, TwoWay = 1, OneWayCorner = 2, OneWayMoveDirection = 3 };

  // existingRoad, when given, outlives the preview; so does the grid of previews.
  RoadPreview(const GridTileInstanceData<isle::RoadProperties>& instanceData, Road* existingRoad,
              RoadsGrid& previewRoadsGrid);

  Road* ExistingRoad() const { return _existingRoad; }
  // No layers: the tile is to be cleared.
  bool IsDestroyPreview() const { return RoadLayers().Layers().empty(); }
  // A new tile, or layers that differ from the placed road's.
  bool IsDirty() const;

  // The edit of the tile by the selected road type on a tile of that surface: adds the type's layer,
  // turns its one-way layer (canRotate) or takes it away (canRemove).
  void UpdateLayer(RoadType roadType, SurfaceType surfaceType, bool canRotate, bool canRemove);
  // Turns the one-way layer of that type to the direction.
  void SetDirection(RoadType roadType, Direction direction);
  // Marks a placed road for removal.
  void RemoveRoadLayers();
  // The first one-way layer; an emptied preview of a placed road looks in the road's layers. Null when none.
  const RoadLayer* GetOneWayRoadLayer() const;

  RoadsGrid* GetRoadsGrid() const override { return _previewRoadsGrid; }
  // Previews are never saved: both throw std::logic_error.
  StorageDictionary Serialize() const override;
  VisitingStorageDictionary CreateVisitingStorage() const override;

  engine::Event<> RoadLayersChangedEvent;
  engine::Event<RoadPreview&> DirectionChangedEvent;

 protected:
  bool CanAddToGrid() const override { return false; }

 private:
  Direction GetMoveDirection() const;

  RoadsGrid* _previewRoadsGrid;
  Road* _existingRoad;
};

}  // namespace isle
