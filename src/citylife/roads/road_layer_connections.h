// How one road layer joins each of the four tiles around it.
#pragma once

#include "src/citylife/roads/road_type.h"
#include "src/foundations/geometry/direction.h"

namespace isle {

struct RoadLayerConnection {
  // None when there is no connection.
  RoadType ConnectingRoadType = RoadType::None;
  // Agents may enter this tile's layer from that neighbour.
  bool CanEnter = false;
  // Agents may leave this tile's layer towards that neighbour.
  bool CanExit = false;

  static const RoadLayerConnection None;

  bool IsConnected() const { return ConnectingRoadType != RoadType::None; }
  friend bool operator==(const RoadLayerConnection&, const RoadLayerConnection&) = default;
};

struct RoadLayerConnections {
  RoadLayerConnection NW;
  RoadLayerConnection NE;
  RoadLayerConnection SW;
  RoadLayerConnection SE;

  static const RoadLayerConnections Empty;

  // The connection of a single direction; None for None, unions and All.
  const RoadLayerConnection& GetConnectionInDirection(Direction direction) const;
  friend bool operator==(const RoadLayerConnections&, const RoadLayerConnections&) = default;
};

}  // namespace isle
