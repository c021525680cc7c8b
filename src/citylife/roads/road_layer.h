// One layer of a road tile: a road, a path or a river, maybe one-way, with how it joins the tiles
// around it. The joins are derived and never saved: they are empty until the tile is updated.
#pragma once

#include <optional>
#include <string_view>

#include "src/citylife/roads/road_enum_extensions.h"
#include "src/citylife/roads/road_layer_connections.h"
#include "src/foundations/geometry/direction.h"
#include "src/grid/grid_index.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class RoadsGrid;

class RoadLayer : public IStorable {
 public:
  static constexpr std::string_view RoadTypeKey = "RoadType";
  static constexpr std::string_view MoveDirectionKey = "MoveDirection";

  RoadLayer(const BaseRoadTypeData& roadTypeData, Direction moveDirection);
  RoadLayer(StorageDictionary storage, const BaseRoadTypeData& roadTypeData, Direction moveDirection);

  // None, with errors in the log, for a record whose road type has no description.
  static std::optional<RoadLayer> TryDeserialize(const StorageDictionary& storage);

  const BaseRoadTypeData& RoadTypeData() const { return _roadTypeData; }
  isle::RoadType RoadType() const { return _roadTypeData.RoadType; }
  // The one direction agents move on a one-way layer.
  Direction MoveDirection() const { return _moveDirection; }
  const RoadLayerConnections& Connections() const { return _connections; }

  // A new layer of the same type and direction, with a record of its own and no joins.
  RoadLayer Copy() const;
  // Only a one-way layer turns, and only to a single direction.
  void SetMoveDirection(Direction direction);
  // True when the joins changed.
  bool UpdateConnections(const RoadsGrid* roadsGrid, const GridIndex& gridIndex);

  // Same type and direction; the joins are not compared.
  bool Equals(const RoadLayer& other) const;
  StorageDictionary Serialize() const override;

 private:
  RoadLayerConnection ConnectionInDirection(const RoadsGrid& roadsGrid, const GridIndex& gridIndex, Direction direction,
                                            bool isCrossing) const;

  StorageDictionary _storage;
  BaseRoadTypeData _roadTypeData;
  Direction _moveDirection;
  RoadLayerConnections _connections;
};

}  // namespace isle
