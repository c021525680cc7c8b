// The walkers' ways around the border of every sidewalk area, in both directions of walking: per tile,
// through which sides a walker may come in and go out, and which of those really meet a neighbour.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/base/lifetime.h"
#include "engine/base/event.h"
#include "src/builder/stoeps/stoep_area.h"
#include "src/citylife/road_agents/paths_grid.h"
#include "src/foundations/geometry/direction.h"
#include "src/grid/grid_index.h"

namespace isle {

class StoepPathsGrid;

struct StoepPathConnection {
  bool CanEnter = false;
  bool CanExit = false;
  static const StoepPathConnection None;
  friend constexpr bool operator==(const StoepPathConnection&, const StoepPathConnection&) = default;
};
inline constexpr StoepPathConnection StoepPathConnection::None{};

struct StoepPathConnections {
  StoepPathConnection ClockwiseConnection;
  StoepPathConnection CounterClockwiseConnection;
  const StoepPathConnection& GetConnection(bool clockwise) const {
    return clockwise ? ClockwiseConnection : CounterClockwiseConnection;
  }
  static const StoepPathConnections None;
  friend constexpr bool operator==(const StoepPathConnections&, const StoepPathConnections&) = default;
};
inline constexpr StoepPathConnections StoepPathConnections::None{};

struct StoepPathTile {
  StoepPathConnections NW;
  StoepPathConnections NE;
  StoepPathConnections SW;
  StoepPathConnections SE;
  // None for anything but the four sides.
  StoepPathConnections GetConnectionInDirection(Direction direction) const;
  bool Compare(const StoepPathTile& other) const { return *this == other; }
  static const StoepPathTile Empty;
  friend constexpr bool operator==(const StoepPathTile&, const StoepPathTile&) = default;
};
inline constexpr StoepPathTile StoepPathTile::Empty{};

// A border tile of a sidewalk area, offering pedestrians its ways around the area.
class StoepPath final : public IPathProvider {
 public:
  // The sides through which a walker of one direction of walking may come in and go out.
  struct PathData {
    Direction _entryDirections = Direction::None;
    Direction _exitDirections = Direction::None;
    static const PathData All;
    static const PathData None;
    friend constexpr bool operator==(const PathData&, const PathData&) = default;
  };

  StoepPath(const IStoepArea& area, const GridIndex& index, PathData clockwisePathData,
            PathData counterClockwisePathData)
      : _area(&area), _index(index), _clockwisePathData(clockwisePathData),
        _counterClockwisePathData(counterClockwisePathData) {}

  const IStoepArea& Area() const { return *_area; }
  const GridIndex& Index() const { return _index; }
  const PathData& ClockwisePathData() const { return _clockwisePathData; }
  const PathData& CounterClockwisePathData() const { return _counterClockwisePathData; }
  const StoepPathTile& PathTile() const { return _pathTile; }

  void UpdateWithNeighbours(const StoepPathsGrid& stoepPathsGrid);
  // The clockwise ways, then the counter-clockwise ones, for every pair of joined sides.
  std::vector<RoadAgentPathPtr> GeneratePaths(const GridIndex& gridIndex) const override;

 private:
  const IStoepArea* _area;
  GridIndex _index;
  PathData _clockwisePathData;
  PathData _counterClockwisePathData;
  StoepPathTile _pathTile = StoepPathTile::Empty;
};

inline constexpr StoepPath::PathData StoepPath::PathData::All{Direction::NE_SE_SW_NW, Direction::NE_SE_SW_NW};
inline constexpr StoepPath::PathData StoepPath::PathData::None{};

class IReadOnlyStoepPathsGrid {
 public:
  virtual ~IReadOnlyStoepPathsGrid() = default;
  virtual bool TryGetStoepPath(const GridIndex& index, const StoepPath*& stoepPath) const = 0;
  virtual bool HasPath(const GridIndex& index) const = 0;
  // After every area update; the walker spawner listens.
  engine::Event<> PathsChangedEvent;
};

class StoepPathsGrid final : public IReadOnlyStoepPathsGrid {
 public:
  // pathsGrid, the island's walker paths, may be null; a given one outlives this grid.
  explicit StoepPathsGrid(PathsGrid* pathsGrid) : _pathsGrid(pathsGrid) {}
  ~StoepPathsGrid() override;
  StoepPathsGrid(const StoepPathsGrid&) = delete;
  StoepPathsGrid& operator=(const StoepPathsGrid&) = delete;

  // area outlives its registration.
  void RegisterArea(IStoepArea& stoepArea);
  void DeregisterArea(IStoepArea& stoepArea);
  void UpdateArea(const IStoepArea& stoepArea);

  bool TryGetStoepPath(const GridIndex& index, const StoepPath*& stoepPath) const override;
  bool HasPath(const GridIndex& index) const override { return _paths.contains(index); }

 private:
  void AddPath(const IStoepArea& area, const GridIndex& index, StoepPath::PathData clockwiseData,
               StoepPath::PathData counterClockwiseData);
  void RemovePath(const GridIndex& index);

  PathsGrid* _pathsGrid;
  std::unordered_map<GridIndex, std::unique_ptr<StoepPath>> _paths;
  std::unordered_map<IStoepArea*, engine::EventHandle> _accessibilityHandles;
  engine::Lifetime _lifetime;
};

}  // namespace isle
