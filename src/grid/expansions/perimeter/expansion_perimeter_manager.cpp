/*
 * Works out which sides of the buildable tiles in unlocked blocks carry the border, and keeps the
 * result current. A rebuild goes through the unlocked blocks and their four neighbours, and hands
 * each locked neighbour that wants a perimeter to a walk over the lines of tiles leading to it.
 * The walk records sides through one helper, which merges several sides of a tile into one entry.
 * The entries sit in a vector, and a map from tile to vector position serves lookups, so the two
 * must change together. An unlock event reruns the rebuild and then tells listeners.
 */
#include "src/grid/expansions/perimeter/expansion_perimeter_manager.h"

#include <cstdint>

#include "engine/core/log.h"
#include "src/foundations/geometry/direction_extensions.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/grid_area.h"
#include "src/grid/isometric_grid.h"

namespace isle {

namespace {

// The line's tile at position j of the walk across the block.
GridIndex LineTile(Direction direction, std::int32_t line, std::int32_t j) {
  return (direction == Direction::NE || direction == Direction::SW) ? GridIndex(line, j) : GridIndex(j, line);
}

// The tiles beside a tile of the line inside the block: left gets Next(d), right gets Previous(d).
std::pair<GridIndex, GridIndex> LeftAndRight(Direction direction, const GridIndex& tile) {
  switch (direction) {
    case Direction::NE:
      return {GridIndex(tile.u - 1, tile.v), GridIndex(tile.u + 1, tile.v)};
    case Direction::SE:
      return {GridIndex(tile.u, tile.v - 1), GridIndex(tile.u, tile.v + 1)};
    case Direction::SW:
      return {GridIndex(tile.u + 1, tile.v), GridIndex(tile.u - 1, tile.v)};
    default:
      return {GridIndex(tile.u, tile.v + 1), GridIndex(tile.u, tile.v - 1)};
  }
}

bool HasBuildableTile(const IsometricGrid& grid, const GridIndexWalk& tiles) {
  for (const GridIndex tile : tiles) {
    if (grid.IsBuildable(tile)) return true;
  }
  return false;
}

}  // namespace

ExpansionPerimeterManager::ExpansionPerimeterManager(std::string_view /*id*/,
                                                     const IReadOnlyExpansionManager& readOnlyExpansionManager,
                                                     const IsometricGrid& isometricGrid)
    : _readOnlyExpansionManager(readOnlyExpansionManager), _isometricGrid(isometricGrid) {
  // Runs before any subscription, so the border is complete even when the cast below yields null
  // and no unlock is ever followed.
  CalculatePerimeterBoundaries();
  // The manager's events are not changed through it; it only listens.
  _expansionManager = dynamic_cast<IExpansionManager*>(const_cast<IReadOnlyExpansionManager*>(&readOnlyExpansionManager));
  if (_expansionManager != nullptr) {
    _expansionUnlockedHandle = _expansionManager->ExpansionUnlockedEvent.Add(
        [this](IExpansionBlock&, const Currency&) { OnExpansionUnlocked(); });
  }
}

ExpansionPerimeterManager::~ExpansionPerimeterManager() {
  // The handler captured this, so it must not stay in the event once the object is gone.
  if (_expansionManager != nullptr) _expansionManager->ExpansionUnlockedEvent.Remove(_expansionUnlockedHandle);
}

const PerimeterBoundaryParameters* ExpansionPerimeterManager::TryGetBoundary(const GridIndex& index) const {
  auto found = _boundaryPositions.find(index);
  // The pointer leads into the vector, so it holds only until the next rebuild clears the entries.
  return found == _boundaryPositions.end() ? nullptr : &_perimeterBoundaries[found->second].second;
}

void ExpansionPerimeterManager::OnExpansionUnlocked() {
  // The rebuild comes first, so that listeners reading the border during the event find the new
  // one.
  CalculatePerimeterBoundaries();
  PerimeterChangedEvent.Fire();
}

const IReadOnlyExpansionBlock* ExpansionPerimeterManager::GetNeighbourAtDirection(const IReadOnlyExpansionBlock& block,
                                                                                  Direction direction) const {
  return _readOnlyExpansionManager.GetReadOnlyBlock(block.ExpansionIndex().GetNeighbour(direction));
}

// Starts from nothing each time, because opening a block both adds sides and takes away those that
// faced it. Fires no event itself.
void ExpansionPerimeterManager::CalculatePerimeterBoundaries() {
  _perimeterBoundaries.clear();
  _boundaryPositions.clear();
  for (const IReadOnlyExpansionBlock* block : _readOnlyExpansionManager.ReadOnlyExpansionBlocks()) {
    if (!block->Unlocked()) continue;
    for (Direction direction : DirectionExtensions::OrdinalDirections) {
      const IReadOnlyExpansionBlock* neighbour = GetNeighbourAtDirection(*block, direction);
      // Land that is already open needs no border, nor does a side with no block or with one that
      // opts out of the perimeter.
      if (neighbour == nullptr || !neighbour->GeneratePerimeter() || neighbour->Unlocked()) continue;
      AddPerimeterGridIndicesFromDirection(*block, direction, *neighbour);
    }
  }
}

void ExpansionPerimeterManager::AddPerimeterGridIndicesFromDirection(
    const IReadOnlyExpansionBlock& block, Direction direction, const IReadOnlyExpansionBlock& neighbourAtDirection) {
  // The switch below treats every value it does not name as NW, so combined or empty directions
  // have to stop here.
  if (!DirectionExtensions::IsOneWay(direction)) {
    engine::Log::Error("Non Ordinal Direction used. Perimeter can't be calculated");
    return;
  }
  const GridArea area = block.GridArea();
  const GridArea neighbourArea = neighbourAtDirection.GridArea();
  const std::int32_t maxU = area.Index().u;
  const std::int32_t maxV = area.Index().v;
  // The area's index is its highest corner. With index (15, 7) and size 8 by 8, the block covers u
  // 8 to 15 and v 0 to 7.
  const std::int32_t minU = maxU - area.Size().u + 1;
  const std::int32_t minV = maxV - area.Size().v + 1;
  const bool alongU = direction == Direction::NE || direction == Direction::SW;
  const std::int32_t firstLine = alongU ? minU : minV;
  // Where the walk starts (the side facing the neighbour), its step, and how many tiles it examines.
  std::int32_t start = 0;
  std::int32_t step = 0;
  switch (direction) {
    case Direction::NE:
      start = minV, step = 1;
      break;
    case Direction::SE:
      start = maxU, step = -1;
      break;
    case Direction::SW:
      start = maxV, step = -1;
      break;
    default:
      start = minU, step = 1;
      break;
  }
  // One less than the depth, so the tile farthest from the neighbour is never examined. For SW in
  // a block with v 0 to 7, the walk covers v 7 down to 1.
  const std::int32_t walkLength = (alongU ? area.Size().v : area.Size().u) - 1;
  const Direction next = DirectionExtensions::Next(direction);
  const Direction previous = DirectionExtensions::Previous(direction);
  for (std::int32_t line = firstLine; line < firstLine + (alongU ? area.Size().u : area.Size().v); ++line) {
    const GridIndexWalk continuation = alongU ? neighbourArea.GetRowIndices(line) : neighbourArea.GetColumnIndices(line);
    // One buildable tile anywhere on the neighbour's part of the line is enough; without one, the
    // line gets no border.
    if (!HasBuildableTile(_isometricGrid, continuation)) continue;
    for (std::int32_t k = 0; k < walkLength; ++k) {
      const std::int32_t j = start + k * step;
      if (!_isometricGrid.IsBuildable(LineTile(direction, line, j))) continue;
      AddBoundaryDirectionToTile(LineTile(direction, line, j), direction);
      // Back toward the near side over the unbuildable tiles of the inlet: their buildable
      // neighbours inside the block face them.
      for (std::int32_t back = k - 1; back >= 0; --back) {
        const auto [left, right] = LeftAndRight(direction, LineTile(direction, line, start + back * step));
        // The bounds check keeps these sides on this block's own tiles. In the same inlet, (11, 6)
        // gets NW and (9, 6) gets SE.
        if (area.IsWithinBounds(left) && _isometricGrid.IsBuildable(left)) AddBoundaryDirectionToTile(left, next);
        if (area.IsWithinBounds(right) && _isometricGrid.IsBuildable(right)) AddBoundaryDirectionToTile(right, previous);
      }
      break;
    }
  }
}

void ExpansionPerimeterManager::AddBoundaryDirectionToTile(const GridIndex& tileIndex, Direction direction) {
  auto [position, inserted] = _boundaryPositions.try_emplace(tileIndex, _perimeterBoundaries.size());
  if (inserted) {
    _perimeterBoundaries.emplace_back(tileIndex, PerimeterBoundaryParameters{Direction::None,
                                                                             _isometricGrid.GetSurfaceType(tileIndex)});
  }
  _perimeterBoundaries[position->second].second.AddPerimeterDirection(direction);
}

}  // namespace isle
