/*
 * Lays a path on each border tile of a registered sidewalk area and turns the joins between
 * neighbouring tiles into pedestrian paths. RegisterArea only fixes which sides may be entered and
 * left in each direction of walking; UpdateArea has to follow, matching those sides with the
 * neighbours' before the paths grid is asked to update. GeneratePaths offers what the last update
 * stored. This grid owns the paths, and the paths grid, if given, must let go of one before it is
 * freed.
 */
#include "src/builder/stoeps/stoep_paths_grid.h"

#include <array>

#include "src/citylife/road_agents/road_agent_path_assets.h"
#include "src/foundations/geometry/direction_extensions.h"
#include "src/grid/grid_area.h"

namespace isle {

namespace {

bool Has(Direction flags, Direction side) {
  return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(side)) != 0;
}

// Joining this tile's data with the neighbour's toward side s. Entering ignores whether the
// neighbour may be used: walkers already on it may still come over.
StoepPathConnection Join(const StoepPath::PathData& own, const StoepPath::PathData& neighbour, bool neighbourAccessible,
                         Direction side) {
  const Direction opposite = DirectionExtensions::Opposite(side);
  // If this tile lets walkers out to NE and the neighbour there takes them in from SW, CanExit
  // holds. Closing the neighbour's area takes away CanExit but leaves CanEnter.
  return {Has(own._entryDirections, side) && Has(neighbour._exitDirections, opposite),
          Has(own._exitDirections, side) && neighbourAccessible && Has(neighbour._entryDirections, opposite)};
}

}  // namespace

StoepPathConnections StoepPathTile::GetConnectionInDirection(Direction direction) const {
  switch (direction) {
    case Direction::NE: return NE;
    case Direction::SE: return SE;
    case Direction::SW: return SW;
    case Direction::NW: return NW;
    default: return StoepPathConnections::None;
  }
}

// Starts from an empty tile, so an area that is not accessible gets no joins, and a side without a
// neighbouring path stays closed. The neighbour's own joins are not touched and need their own
// call.
void StoepPath::UpdateWithNeighbours(const StoepPathsGrid& stoepPathsGrid) {
  StoepPathTile tile = StoepPathTile::Empty;
  if (_area->IsAccessible()) {
    const std::array<std::pair<Direction, StoepPathConnections*>, 4> sides{
        {{Direction::NW, &tile.NW}, {Direction::NE, &tile.NE}, {Direction::SW, &tile.SW}, {Direction::SE, &tile.SE}}};
    for (const auto& [side, connections] : sides) {
      const StoepPath* neighbour = nullptr;
      if (!stoepPathsGrid.TryGetStoepPath(_index.GetNeighbour(side), neighbour)) continue;
      const bool accessible = neighbour->Area().IsAccessible();
      connections->ClockwiseConnection = Join(_clockwisePathData, neighbour->_clockwisePathData, accessible, side);
      connections->CounterClockwiseConnection =
          Join(_counterClockwisePathData, neighbour->_counterClockwisePathData, accessible, side);
    }
  }
  if (!tile.Compare(_pathTile)) _pathTile = tile;
}

// Pairs each side that can be entered with each other side that can be left. Clockwise entries NW
// and SW with exits NE and SE give up to four paths; a pair without an asset is skipped.
std::vector<RoadAgentPathPtr> StoepPath::GeneratePaths(const GridIndex& /*gridIndex*/) const {
  std::vector<RoadAgentPathPtr> paths;
  static constexpr std::array<Direction, 4> kSides{Direction::NW, Direction::NE, Direction::SE, Direction::SW};
  for (const bool clockwise : {true, false}) {
    // Islands made without the path templates (tools, tests) have sidewalks nobody walks.
    const WalkerPathType type = clockwise ? WalkerPathType::StoepClockwise : WalkerPathType::StoepCounterClockwise;
    if (!RoadPathAssetCollection::ContainsAsset(type)) continue;
    const std::shared_ptr<const RoadAgentPathAssets> assets = RoadPathAssetCollection::GetAsset(type);
    if (assets == nullptr) continue;
    for (const Direction entry : kSides) {
      if (!_pathTile.GetConnectionInDirection(entry).GetConnection(clockwise).CanEnter) continue;
      for (const Direction exit : kSides) {
        // A lone tile may be entered and left through the same side, so without this check its
        // walkers could turn straight back.
        if (exit == entry || !_pathTile.GetConnectionInDirection(exit).GetConnection(clockwise).CanExit) continue;
        if (const RoadAgentPathAsset* asset = assets->GetPathAsset({entry, exit})) {
          paths.push_back(std::make_shared<const RoadAgentPath>(_index, WalkerType::Pedestrian, *asset, _area->Area()));
        }
      }
    }
  }
  return paths;
}

// Areas still registered may be gone already (their owners end first); their handlers find this
// grid's token expired. The paths grid may still be asked for paths (roads going last update their
// neighbours), so it forgets these tiles first.
StoepPathsGrid::~StoepPathsGrid() {
  if (_pathsGrid == nullptr) return;
  for (const auto& [index, path] : _paths) _pathsGrid->DeregisterPathProvider(index);
}

void StoepPathsGrid::RegisterArea(IStoepArea& stoepArea) {
  // Registering twice would overwrite the stored handle, and the first handler could no longer be
  // removed.
  if (_accessibilityHandles.contains(&stoepArea)) return;
  _accessibilityHandles[&stoepArea] =
      stoepArea.AccessibilityChangedEvent.Add([this, alive = _lifetime.guard()](IStoepArea& area) {
        if (alive) UpdateArea(area);
      });
  const GridArea& area = stoepArea.Area();
  if (area.Size().u == 1 && area.Size().v == 1) {
    // A lone tile has no border walk to follow: it gets all four sides both ways, but
    // counter-clockwise only, so it yields no clockwise paths.
    AddPath(stoepArea, area.Index(), StoepPath::PathData::None, StoepPath::PathData::All);
    return;
  }
  // Index() is the corner with the highest u and v: index (5, 5) and size 3 by 2 give a lowest
  // corner of (3, 4), so previous starts at (3, 5).
  const std::int32_t minU = area.Index().u - area.Size().u + 1;
  const std::int32_t minV = area.Index().v - area.Size().v + 1;
  // The walk's last tile comes before its first.
  GridIndex previous(minU, minV + 1);
  for (const GridIndex& index : area.EdgeIndices()) {
    const Direction back = index.GetSingleMoveDirection(previous);
    previous = index;
    // Clockwise walkers come in through the side facing the previous tile or the side Next to it,
    // and leave through the others. Counter-clockwise swaps the two sets.
    const Direction sides = back | DirectionExtensions::Next(back);
    const Direction others = DirectionExtensions::Invert(sides);
    AddPath(stoepArea, index, {sides, others}, {others, sides});
  }
}

void StoepPathsGrid::DeregisterArea(IStoepArea& stoepArea) {
  const auto it = _accessibilityHandles.find(&stoepArea);
  if (it == _accessibilityHandles.end()) return;
  stoepArea.AccessibilityChangedEvent.Remove(it->second);
  _accessibilityHandles.erase(it);
  // Inner tiles of a larger area have no path and are passed over. Joins of the surrounding tiles
  // stay as they are until UpdateArea reaches them.
  for (const GridIndex& index : stoepArea.Area().Indices()) {
    // A neighbour area may have laid its own path here since.
    const auto path = _paths.find(index);
    if (path != _paths.end() && &path->second->Area() == &stoepArea) RemovePath(index);
  }
}

void StoepPathsGrid::UpdateArea(const IStoepArea& stoepArea) {
  // Widened by one tile because both neighbours store their join, so the tiles just outside must
  // be recomputed too.
  for (const GridIndex& index : stoepArea.Area().ExpandFromCenter(1).Indices()) {
    const auto it = _paths.find(index);
    if (it == _paths.end()) continue;
    it->second->UpdateWithNeighbours(*this);
    // Comes after the joins are stored, since GeneratePaths reads them.
    if (_pathsGrid != nullptr) _pathsGrid->UpdatePathsAtIndex(index);
  }
  PathsChangedEvent.Fire();
}

bool StoepPathsGrid::TryGetStoepPath(const GridIndex& index, const StoepPath*& stoepPath) const {
  const auto it = _paths.find(index);
  stoepPath = it != _paths.end() ? it->second.get() : nullptr;
  return stoepPath != nullptr;
}

void StoepPathsGrid::AddPath(const IStoepArea& area, const GridIndex& index, StoepPath::PathData clockwiseData,
                             StoepPath::PathData counterClockwiseData) {
  auto path = std::make_unique<StoepPath>(area, index, clockwiseData, counterClockwiseData);
  // The paths grid holds the provider while it is registered, so the old one goes only after.
  if (_pathsGrid != nullptr) _pathsGrid->RegisterPathProvider(index, *path);
  _paths.insert_or_assign(index, std::move(path));
}

void StoepPathsGrid::RemovePath(const GridIndex& index) {
  const auto it = _paths.find(index);
  if (it == _paths.end()) return;
  if (_pathsGrid != nullptr) _pathsGrid->DeregisterPathProvider(index);
  _paths.erase(it);
}

}  // namespace isle
