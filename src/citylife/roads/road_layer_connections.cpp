/*
 * Looks up a layer's join by side, falling back to a shared empty one.
 */
#include "src/citylife/roads/road_layer_connections.h"

namespace isle {

const RoadLayerConnection RoadLayerConnection::None{};
const RoadLayerConnections RoadLayerConnections::Empty{};

// The reference points into this object for the four sides, so it must not outlive it.
const RoadLayerConnection& RoadLayerConnections::GetConnectionInDirection(Direction direction) const {
  switch (direction) {
    case Direction::NE:
      return NE;
    case Direction::SE:
      return SE;
    case Direction::SW:
      return SW;
    case Direction::NW:
      return NW;
    default:
      return RoadLayerConnection::None;
  }
}

}  // namespace isle
