// Orderings of candidate tiles for an expansion's sign and chest, and the centre of the largest
// group of open blocks (where the camera looks first).
#pragma once

#include <optional>
#include <vector>

#include "src/grid/expansions/expansion_index.h"
#include "src/grid/grid_index.h"
#include "src/grid/grid_point.h"

namespace isle {

class IRandomProvider;
class IReadOnlyExpansionManager;
struct IslandSetupExpansion;

struct ExpansionUtilities {
  // Nearest first by squared distance; equally distant tiles keep their order.
  static std::vector<GridIndex> SortByDistanceToIndex(const std::vector<GridIndex>& indices, const GridIndex& hintIndex);
  // Toward the centre of the indices' bounding box.
  static std::vector<GridIndex> SortByDistanceToCentre(const std::vector<GridIndex>& indices);
  static std::vector<GridIndex> GetExpansionSignIndexCandidates(const std::vector<GridIndex>& buildableIndices);
  // By the entry's position type: toward the hint (counted back from the block's anchor), toward the
  // centre, or shuffled with randomProvider (the engine's shared generator when null).
  static std::vector<GridIndex> GetExpansionChestIndexCandidates(const GridIndex& expansionWorldIndex,
                                                                 const std::vector<GridIndex>& buildableIndices,
                                                                 const IslandSetupExpansion& islandSetupExpansion,
                                                                 IRandomProvider* randomProvider = nullptr);
  // None without an open block.
  static std::optional<GridPoint> TryGetLargestUnlockedExpansionGroupCenter(
      const IReadOnlyExpansionManager& expansionManager);
  static std::optional<GridPoint> TryGetLargestUnlockedExpansionGroupCenter(
      const std::vector<ExpansionIndex>& expansionIndices);
};

}  // namespace isle
