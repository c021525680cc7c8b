// What the road builder needs of the island it draws on: the island itself (its grid, its roads
// and its placement test), one batch for all changes, and the placing of a road tile.
#pragma once

#include "src/grid/island/grid_update_handler.h"

namespace isle {

class BaseIsland;
struct GridIndex;
class IIslandGridObject;
class IRoadLayers;
class RoadBuilder;
class RoadProperties;

class IRoadBuilderIsland {
 public:
  virtual ~IRoadBuilderIsland() = default;
  virtual isle::BaseIsland& RoadBuilderBaseIsland() = 0;
  [[nodiscard]] virtual GridUpdateHandler::BatchBuildScope BatchBuild() = 0;
  // A road tile with copies of the layers; null where the grid refused it.
  virtual IIslandGridObject* PlaceRoad(const RoadProperties& roadProperties, const GridIndex& index,
                                       const IRoadLayers* roadLayers) = 0;
  // Null on an island without one.
  virtual isle::RoadBuilder* RoadBuilder() = 0;
};

}  // namespace isle
