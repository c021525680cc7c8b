/*
 * Places a path asset's waypoints on one tile and answers where an agent is after a given
 * distance. The constructor adds up the distances once, and Position then finds the segment and
 * interpolates within it.
 */
#include "src/citylife/road_agents/road_agent_path.h"

#include <algorithm>

#include "src/citylife/road_agents/road_agent_path_assets.h"
#include "src/foundations/geometry/direction_extensions.h"

namespace isle {

// A path leaving by a side exits to the neighbour there, and its successors enter that tile by the
// opposite side. With exit None it ends inside its own tile, and its successors are those that
// start there.
RoadAgentPath::RoadAgentPath(const GridIndex& tileIndex, isle::WalkerType walkerType,
                             const RoadAgentPathAsset& pathAsset, std::optional<GridArea> aroundArea)
    : _walkerType(walkerType),
      _entryDirection(pathAsset.EntryDirection()),
      _exitDirection(pathAsset.ExitDirection()),
      _exitIndex(pathAsset.ExitDirection() == Direction::None ? tileIndex
                                                              : tileIndex.GetNeighbour(pathAsset.ExitDirection())),
      _successorEntryDirection(pathAsset.ExitDirection() == Direction::None
                                   ? Direction::None
                                   : DirectionExtensions::Opposite(pathAsset.ExitDirection())),
      _aroundArea(aroundArea) {
  _waypoints.reserve(pathAsset.Waypoints().size());
  for (const GridPoint& offset : pathAsset.Waypoints()) {
    Waypoint waypoint{tileIndex + offset, 0, 0};
    // The first waypoint keeps distance 0. Offsets (0,0), (0.5,0), (0.5,0.5) get steps 0, 0.5, 0.5
    // and totals 0, 0.5, 1.
    if (!_waypoints.empty()) {
      waypoint.DeltaDistance = _waypoints.back().GridPoint.DistanceTo(waypoint.GridPoint);
      waypoint.TotalDistance = _waypoints.back().TotalDistance + waypoint.DeltaDistance;
    }
    _waypoints.push_back(waypoint);
  }
  if (!_waypoints.empty()) _totalDistance = _waypoints.back().TotalDistance;
}

// Finds the last waypoint whose total does not exceed the distance, or the first one for a
// negative distance.
std::size_t RoadAgentPath::CalculateWaypointIndex(float distance, const std::vector<Waypoint>& waypoints) {
  std::size_t index = 0;
  while (index + 1 < waypoints.size() && waypoints[index + 1].TotalDistance <= distance) ++index;
  return index;
}

GridPoint RoadAgentPath::Position(float distance) const {
  if (_waypoints.empty()) return GridPoint::Zero;
  // With totals 0, 0.5, 1 and distance 0.7, i is 1, j is 2 and t is 0.2 / 0.5 = 0.4. Past the end,
  // i and j are both the last waypoint, so the agent stays there.
  const std::size_t i = CalculateWaypointIndex(distance, _waypoints);
  const std::size_t j = std::min(i + 1, _waypoints.size() - 1);
  const float delta = _waypoints[j].DeltaDistance;
  // A zero step (the last waypoint, or two at one place) stands still instead of dividing by it.
  const float t = delta > 0 ? std::clamp((distance - _waypoints[i].TotalDistance) / delta, 0.0f, 1.0f) : 1.0f;
  return GridPoint::Lerp(_waypoints[i].GridPoint, _waypoints[j].GridPoint, t);
}

}  // namespace isle
