/*
 * Works out, for one layer, which neighbours it joins and whether agents may enter or leave there.
 * UpdateConnections looks at the four sides through ConnectionInDirection, which finds a partner
 * layer by connecting type and then applies the one-way and crossing rules. The result depends on
 * the neighbours' layers and directions, so it must be computed again whenever those change.
 */
#include "src/citylife/roads/road_layer.h"

#include <utility>

#include "engine/core/log.h"
#include "src/citylife/roads/road_base.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/foundations/geometry/direction_extensions.h"

namespace isle {

namespace {

// Agents of a can move on into b in direction d: the two do not flow head-on, and a flows along d or
// against it.
bool CanMoveTo(const RoadLayer& a, const RoadLayer& b, Direction d) {
  return a.MoveDirection() != DirectionExtensions::Opposite(b.MoveDirection()) &&
         (d == a.MoveDirection() || a.MoveDirection() == DirectionExtensions::Opposite(d));
}

}  // namespace

RoadLayer::RoadLayer(const BaseRoadTypeData& roadTypeData, Direction moveDirection)
    : _roadTypeData(roadTypeData), _moveDirection(moveDirection), _connections(RoadLayerConnections::Empty) {}

RoadLayer::RoadLayer(StorageDictionary storage, const BaseRoadTypeData& roadTypeData, Direction moveDirection)
    : _storage(std::move(storage)),
      _roadTypeData(roadTypeData),
      _moveDirection(moveDirection),
      _connections(RoadLayerConnections::Empty) {}

std::optional<RoadLayer> RoadLayer::TryDeserialize(const StorageDictionary& storage) {
  const isle::RoadType roadType = storage.GetEnum(RoadTypeKey, RoadType::None);
  const Direction moveDirection = storage.GetEnum(MoveDirectionKey, Direction::None);
  const std::optional<BaseRoadTypeData> data = RoadEnumExtensions::TryGetBaseRoadTypeData(roadType);
  if (!data) {
    engine::Log::ErrorFormat("Failed to get {0} for {1} {2}. This road layer will be ignored!", "BaseRoadTypeData",
                             "RoadType", ToString(roadType));
    return std::nullopt;
  }
  // The whole record is kept with the layer, so entries this class does not know are written back
  // by Serialize.
  return RoadLayer(storage, *data, moveDirection);
}

RoadLayer RoadLayer::Copy() const { return RoadLayer(_roadTypeData, _moveDirection); }

// Joins are left as they were, here and on the neighbours; they follow the new direction only
// after UpdateConnections has run on each.
void RoadLayer::SetMoveDirection(Direction direction) {
  if (!_roadTypeData.IsOneWay || direction == _moveDirection || !DirectionExtensions::IsOneWay(direction)) return;
  _moveDirection = direction;
}

bool RoadLayer::UpdateConnections(const RoadsGrid* roadsGrid, const GridIndex& gridIndex) {
  RoadLayerConnections connections = RoadLayerConnections::Empty;
  if (roadsGrid != nullptr) {
    const RoadBase* self = roadsGrid->GetRoad(gridIndex);
    // The layer count comes from the road standing in the grid at this index; with none there, the
    // tile does not count as a crossing.
    const bool isCrossing = self != nullptr && self->RoadLayers().Layers().size() > 1;
    connections.NW = ConnectionInDirection(*roadsGrid, gridIndex, Direction::NW, isCrossing);
    connections.NE = ConnectionInDirection(*roadsGrid, gridIndex, Direction::NE, isCrossing);
    connections.SW = ConnectionInDirection(*roadsGrid, gridIndex, Direction::SW, isCrossing);
    connections.SE = ConnectionInDirection(*roadsGrid, gridIndex, Direction::SE, isCrossing);
  }
  // Compared before the old joins are overwritten. Losing the grid counts as a change too if there
  // was a join.
  const bool changed = connections != _connections;
  _connections = connections;
  return changed;
}

RoadLayerConnection RoadLayer::ConnectionInDirection(const RoadsGrid& roadsGrid, const GridIndex& gridIndex,
                                                     Direction direction, bool isCrossing) const {
  const RoadBase* neighbour = roadsGrid.GetNeighbourRoad(gridIndex, direction);
  if (neighbour == nullptr) return RoadLayerConnection::None;
  const RoadLayer* partner = neighbour->RoadLayers().TryGetConnectingLayer(_roadTypeData.ConnectingRoadType);
  if (partner == nullptr) return RoadLayerConnection::None;
  const bool oneWay = _roadTypeData.IsOneWay;
  const bool partnerOneWay = partner->RoadTypeData().IsOneWay;
  // Two one-way layers join if either can flow into the other. Both moving NE, they join along NE
  // or SW but not side by side along SE; a layer moving NE whose SE neighbour moves SE does join,
  // through the second test.
  if (oneWay && partnerOneWay && !CanMoveTo(*this, *partner, direction) && !CanMoveTo(*partner, *this, direction)) {
    return RoadLayerConnection::None;
  }
  const std::size_t neighbourLayers = neighbour->RoadLayers().Layers().size();
  const bool toCrossing = _roadTypeData.CanMoveToCrossing;
  // The direction points from this tile to the neighbour. A layer moving NE cannot be entered from
  // its NE side, and a partner at NE that itself moves NE flows away from here. Types that cannot
  // move to crossings also need a single layer on both tiles.
  const bool canEnter = (toCrossing || (!isCrossing && neighbourLayers < 2)) &&
                        (!oneWay || direction != _moveDirection) &&
                        (!partnerOneWay || direction != partner->MoveDirection());
  // A partner at NE moving SW flows towards this tile, so there is no exit into it.
  const bool canExit = (toCrossing || neighbourLayers < 2) &&
                       (!partnerOneWay || direction != DirectionExtensions::Opposite(partner->MoveDirection()));
  return {partner->RoadTypeData().ConnectingRoadType, canEnter, canExit};
}

bool RoadLayer::Equals(const RoadLayer& other) const {
  return RoadType() == other.RoadType() && _moveDirection == other._moveDirection;
}

StorageDictionary RoadLayer::Serialize() const {
  StorageDictionary storage = _storage;
  storage.SetEnum(RoadTypeKey, RoadType());
  storage.SetEnum(MoveDirectionKey, _moveDirection);
  return storage;
}

}  // namespace isle
