// One concrete tile path: a template placed on a tile, with the distances along it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "src/citylife/walkers/walker_type.h"
#include "src/foundations/geometry/direction.h"
#include "src/grid/grid_area.h"
#include "src/grid/grid_index.h"
#include "src/grid/grid_point.h"

namespace isle {

class RoadAgentPathAsset;

struct Waypoint {
  isle::GridPoint GridPoint;
  // From the previous waypoint; 0 for the first.
  float DeltaDistance = 0;
  // From the first waypoint.
  float TotalDistance = 0;
};

class RoadAgentPath {
 public:
  // aroundArea: the building's area that a sidewalk path runs round, for drawing the walker behind it.
  RoadAgentPath(const GridIndex& tileIndex, isle::WalkerType walkerType, const RoadAgentPathAsset& pathAsset,
                std::optional<GridArea> aroundArea = std::nullopt);

  isle::WalkerType WalkerType() const { return _walkerType; }
  Direction EntryDirection() const { return _entryDirection; }
  Direction ExitDirection() const { return _exitDirection; }
  // The neighbour in the exit direction; the tile itself for a path that ends inside it.
  const GridIndex& ExitIndex() const { return _exitIndex; }
  // Where the next path must enter: opposite the exit, or None for a path that ends inside its tile.
  Direction SuccessorEntryDirection() const { return _successorEntryDirection; }
  const std::vector<Waypoint>& Waypoints() const { return _waypoints; }
  float TotalDistance() const { return _totalDistance; }
  const std::optional<GridArea>& AroundArea() const { return _aroundArea; }

  GridPoint Position(float distance) const;
  static std::size_t CalculateWaypointIndex(float distance, const std::vector<Waypoint>& waypoints);

 private:
  isle::WalkerType _walkerType;
  Direction _entryDirection;
  Direction _exitDirection;
  GridIndex _exitIndex;
  Direction _successorEntryDirection;
  std::vector<Waypoint> _waypoints;
  float _totalDistance = 0;
  std::optional<GridArea> _aroundArea;
};

}  // namespace isle
