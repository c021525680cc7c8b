// The road tiles of one island (or of one road-drawing process) by grid position, through which a
// tile finds its neighbours. Every tile in it provides the agents' paths at its index.
#pragma once

#include <unordered_map>

#include "src/foundations/geometry/direction.h"
#include "src/grid/grid_index.h"

namespace isle {

class RoadBase;

// The paths grid of the island, which turns tiles into the tile paths of road agents; it joins with
// the road agents. A roads grid without one keeps only its tiles.
class IPathsGrid {
 public:
  virtual ~IPathsGrid() = default;
  virtual void RegisterPathProvider(const GridIndex& gridIndex, RoadBase& provider) = 0;
  virtual void DeregisterPathProvider(const GridIndex& gridIndex) = 0;
  virtual void UpdatePathsAtIndex(const GridIndex& gridIndex) = 0;
};

class RoadsGrid {
 public:
  // pathsGrid may be null; a given one outlives the roads grid.
  explicit RoadsGrid(IPathsGrid* pathsGrid = nullptr) : _pathsGrid(pathsGrid) {}
  RoadsGrid(const RoadsGrid&) = delete;
  RoadsGrid& operator=(const RoadsGrid&) = delete;

  // Replaces any road at the index.
  void AddRoad(const GridIndex& gridIndex, RoadBase& road);
  void RemoveRoad(const GridIndex& gridIndex);
  void UpdatePaths(const GridIndex& gridIndex);
  // Null when no road lies there.
  RoadBase* GetRoad(const GridIndex& gridIndex) const;
  RoadBase* GetNeighbourRoad(const GridIndex& gridIndex, Direction direction) const;
  // A road lies on one of the four tiles beside it.
  bool IsIndexRoadAdjacent(const GridIndex& gridIndex) const;

 private:
  IPathsGrid* _pathsGrid;
  std::unordered_map<GridIndex, RoadBase*> _roads;
};

}  // namespace isle
