/*
 * Maps grid indices to road tiles and reports additions, removals and updates to the paths grid
 * when there is one.
 */
#include "src/citylife/roads/roads_grid.h"

namespace isle {

// Only the address is kept, without ownership, so the road must outlive its entry.
void RoadsGrid::AddRoad(const GridIndex& gridIndex, RoadBase& road) {
  _roads[gridIndex] = &road;
  if (_pathsGrid != nullptr) _pathsGrid->RegisterPathProvider(gridIndex, road);
}

// Removal goes by index alone, whichever road is registered there.
void RoadsGrid::RemoveRoad(const GridIndex& gridIndex) {
  _roads.erase(gridIndex);
  if (_pathsGrid != nullptr) _pathsGrid->DeregisterPathProvider(gridIndex);
}

void RoadsGrid::UpdatePaths(const GridIndex& gridIndex) {
  if (_pathsGrid != nullptr) _pathsGrid->UpdatePathsAtIndex(gridIndex);
}

RoadBase* RoadsGrid::GetRoad(const GridIndex& gridIndex) const {
  const auto found = _roads.find(gridIndex);
  return found == _roads.end() ? nullptr : found->second;
}

RoadBase* RoadsGrid::GetNeighbourRoad(const GridIndex& gridIndex, Direction direction) const {
  return GetRoad(gridIndex.GetNeighbour(direction));
}

// Diagonal neighbours and a road on the index itself do not count.
bool RoadsGrid::IsIndexRoadAdjacent(const GridIndex& gridIndex) const {
  return GetRoad(gridIndex.WithOffset(1, 0)) != nullptr || GetRoad(gridIndex.WithOffset(0, 1)) != nullptr ||
         GetRoad(gridIndex.WithOffset(-1, 0)) != nullptr || GetRoad(gridIndex.WithOffset(0, -1)) != nullptr;
}

}  // namespace isle
