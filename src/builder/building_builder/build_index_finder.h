// Finds the first spot for a new building's preview near a hint: rings of candidate anchors around
// the hint, each scored by free tiles first, then unlocked tiles, then road adjacency, packed into
// one unsigned number. A perfect spot ends the search; otherwise the best one seen wins, or the
// hint itself when nothing could take the building. Made for one search.
#pragma once

#include <cstdint>
#include <vector>

#include "src/grid/grid_index.h"
#include "src/grid/grid_size.h"
#include "src/grid/surface_type.h"

namespace isle {

class IBuildableIsland;
class IGridTileProperties;

class BuildIndexFinder {
 public:
  // The island and the properties outlive the finder.
  BuildIndexFinder(IBuildableIsland& island, const IGridTileProperties& buildingProperties);

  GridIndex FindIndex(GridIndex hintIndex);
  // 0 when the building cannot stand there at all.
  std::uint32_t CalculateScoreForIndex(const GridIndex& gridIndex);
  std::uint32_t CalculateScore(std::int32_t unlockedTileCount, bool isRoadAdjacent,
                               std::int32_t occupiedTileCount) const;
  std::uint32_t MaxScore() const { return _maxScore; }

 private:
  struct Search {
    std::uint32_t bestScore = 0;
    GridIndex bestIndex;
  };

  bool EvaluateVEdge(Search& search, std::int32_t v, std::int32_t fromU, std::int32_t toU);
  bool EvaluateUEdge(Search& search, std::int32_t u, std::int32_t fromV, std::int32_t toV);
  // Walks from the start tile toward the end tile, which it does not score; true on a perfect score.
  bool EvaluateEdge(Search& search, std::int32_t fromU, std::int32_t toU, std::int32_t fromV, std::int32_t toV);

  IBuildableIsland& _island;
  GridSize _gridSize;
  SurfaceType _surfaceType;
  std::int32_t _tileCount;
  bool _requireRoad;
  std::uint32_t _maxScore;
  std::vector<GridIndex> _areaIndicesCache;
};

}  // namespace isle
