/*
 * Searches an island's grid for a place to put a building, starting around a hint index and
 * working outward. FindIndex passes the edges of a growing square to EvaluateEdge, which scores
 * the positions it visits and keeps the best in a Search; a top score ends the search at once.
 * Free tiles, unlocked tiles and road access are packed into one integer, so a plain comparison
 * ranks them in that order.
 */
#include "src/builder/building_builder/build_index_finder.h"

#include <algorithm>

#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/grid/grid_area.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/island/i_building_builder_island.h"
#include "src/grid/isometric_grid.h"

namespace isle {

namespace {

constexpr std::int32_t Sign(std::int32_t value) { return (value > 0) - (value < 0); }

// What may stand on a locked tile without taking it: the island clears these when the block opens.
bool GivesWayWhenUnlocked(const IGridObject& gridObject) {
  const GridObjectKind kind = gridObject.Kind();
  return kind == GridObjectKind::Scenery || kind == GridObjectKind::ExpansionSign ||
         kind == GridObjectKind::ExpansionChest;
}

// Properties that are not a building's need no road; scoring then grants the road bit everywhere.
bool RequiresRoad(const IGridTileProperties& properties) {
  const auto* building = dynamic_cast<const IBuildingProperties*>(&properties);
  return building != nullptr && building->CheckForRoad();
}

}  // namespace

// _tileCount reads _gridSize and _maxScore reads _tileCount, so the class must declare them in
// that order.
BuildIndexFinder::BuildIndexFinder(IBuildableIsland& island, const IGridTileProperties& buildingProperties)
    : _island(island),
      _gridSize(buildingProperties.Size()),
      _surfaceType(buildingProperties.SurfaceType()),
      _tileCount(std::max(0, _gridSize.u) * std::max(0, _gridSize.v)),
      _requireRoad(RequiresRoad(buildingProperties)),
      _maxScore((static_cast<std::uint32_t>(_tileCount) << 9) | (static_cast<std::uint32_t>(_tileCount) << 1) | 1u) {
  _areaIndicesCache.reserve(static_cast<std::size_t>(_tileCount));
}

// Free tiles start at bit 9, unlocked tiles fill the eight bits below, up to 255, and the road
// takes bit 0. For 2x2 the top is 2048 + 8 + 1 = 2057; one occupied tile gives 1545, less than the
// 2048 of a free but locked place without a road.
std::uint32_t BuildIndexFinder::CalculateScore(std::int32_t unlockedTileCount, bool isRoadAdjacent,
                                               std::int32_t occupiedTileCount) const {
  return (static_cast<std::uint32_t>(_tileCount - occupiedTileCount) << 9) |
         (static_cast<std::uint32_t>(unlockedTileCount) << 1) | (isRoadAdjacent ? 1u : 0u);
}

std::uint32_t BuildIndexFinder::CalculateScoreForIndex(const GridIndex& gridIndex) {
  GridArea(gridIndex, _gridSize).GetIndicesNonAlloc(_areaIndicesCache);
  const IsometricGrid& grid = _island.IsometricGrid();
  const RoadsGrid& roads = _island.RoadsGrid();
  bool road = !_requireRoad;
  std::int32_t occupied = 0;
  std::int32_t unlocked = 0;
  for (const GridIndex& tile : _areaIndicesCache) {
    // One unsuitable tile rules out the whole place: 0 can never beat the best score so far.
    if (!grid.IsBuildable(tile) || !grid.IsSurfaceType(tile, _surfaceType)) return 0;
    const bool isUnlocked = _island.IsIndexUnlocked(tile);
    if (const IGridObject* gridObject = grid.GetGridObject(tile)) {
      // On an unlocked tile any object counts as occupying it; on a locked one, only an object
      // that will not be cleared.
      if (isUnlocked || !GivesWayWhenUnlocked(*gridObject)) ++occupied;
    }
    if (isUnlocked) ++unlocked;
    road = road || roads.IsIndexRoadAdjacent(tile);
  }
  return CalculateScore(unlocked, road, occupied);
}

GridIndex BuildIndexFinder::FindIndex(GridIndex hintIndex) {
  Search search;
  search.bestIndex = hintIndex;
  const GridSize size = _island.IsometricGrid().Size();
  std::int32_t fromU = hintIndex.u;
  std::int32_t toU = hintIndex.u;
  std::int32_t fromV = hintIndex.v;
  std::int32_t toV = hintIndex.v;
  // Ends once the square has outgrown the grid on all four sides: from hint (3, 4) on a 10x8 grid,
  // after seven widenings.
  while (!(fromU < 0 && fromV < 0 && toU >= size.u && toV >= size.v)) {
    if (EvaluateVEdge(search, fromV, fromU, toU) || EvaluateUEdge(search, toU, fromV + 1, toV) ||
        EvaluateVEdge(search, toV, toU - 1, fromU) || EvaluateUEdge(search, fromU, toV - 1, fromV + 1)) {
      break;
    }
    --fromU;
    --fromV;
    ++toU;
    ++toV;
  }
  return search.bestIndex;
}

bool BuildIndexFinder::EvaluateVEdge(Search& search, std::int32_t v, std::int32_t fromU, std::int32_t toU) {
  const GridSize size = _island.IsometricGrid().Size();
  if (v < 0 || v >= size.v) return false;
  return EvaluateEdge(search, std::clamp(fromU, 0, size.u), std::clamp(toU, 0, size.u), v, v);
}

bool BuildIndexFinder::EvaluateUEdge(Search& search, std::int32_t u, std::int32_t fromV, std::int32_t toV) {
  const GridSize size = _island.IsometricGrid().Size();
  if (u < 0 || u >= size.u) return false;
  return EvaluateEdge(search, u, u, std::clamp(fromV, 0, size.v), std::clamp(toV, 0, size.v));
}

bool BuildIndexFinder::EvaluateEdge(Search& search, std::int32_t fromU, std::int32_t toU, std::int32_t fromV,
                                    std::int32_t toV) {
  const std::int32_t du = Sign(toU - fromU);
  const std::int32_t dv = Sign(toV - fromV);
  const IsometricGrid& grid = _island.IsometricGrid();
  // The end is exclusive: a walk from 4 to 2 visits 4 and 3, and equal ends visit nothing.
  for (std::int32_t u = fromU, v = fromV; u != toU || v != toV; u += du, v += dv) {
    // A downward walk can start at the clamped limit, one past the last cell.
    if (!grid.IsWithinBounds(u, v)) continue;
    const std::uint32_t score = CalculateScoreForIndex(GridIndex(u, v));
    // Strictly greater, so the first of equal places is kept, and the hint stays if nothing scores
    // higher.
    if (score > search.bestScore) {
      search.bestScore = score;
      search.bestIndex = GridIndex(u, v);
      if (score == _maxScore) return true;
    }
  }
  return false;
}

}  // namespace isle
