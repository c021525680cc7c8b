// Turns one road layer into the tile paths its agents may follow, from its joins and the path
// templates of its shape.
#pragma once

#include <vector>

#include "src/citylife/road_agents/paths_grid.h"

namespace isle {

class RoadLayer;
class RoadAgentPathAsset;
class RoadAgentPathAssets;

struct RoadsGridPathGenerator {
  // Templates from the registered RoadPathAssetCollection.
  static std::vector<RoadAgentPathPtr> GeneratePaths(const GridIndex& gridIndex, const RoadLayer& roadLayer);
  static std::vector<RoadAgentPathPtr> GeneratePaths(const GridIndex& gridIndex, const RoadLayer& roadLayer,
                                                     const RoadAgentPathAssets* pathAssets);
  // asset may be null.
  static bool CanAddPath(const RoadLayer& roadLayer, const RoadAgentPathAsset* roadAgentPathAsset);
  static bool IsBlockedInDirection(const RoadLayer& roadLayer, const RoadAgentPathAsset& roadAgentPathAsset,
                                   Direction direction);
};

}  // namespace isle
