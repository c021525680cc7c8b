// What the building builder and its free-spot search may ask of an island: its grid, roads and
// open tiles, and to buy or move a building there.
#pragma once

#include <functional>

#include "src/grid/island/i_base_island.h"
#include "src/grid/island/i_special_building_builder_island.h"
#include "src/grid/surface_type.h"

namespace isle {

class BuildingBuilder;
class IGridObject;
class IGridTileProperties;
class IIslandBuilding;
struct BuildBuildingParameters;
class GridArea;
struct GridIndex;

class IBuildableIsland : public virtual IBaseIsland {
 public:
  virtual bool IsIndexUnlocked(const GridIndex& index) const = 0;
};

class IBuildingBuilderIsland : public virtual IBuildableIsland, public ISpecialBuildingBuilderIsland {
 public:
  virtual bool CanPlaceBuilding(const IGridTileProperties& properties, const GridArea& area, SurfaceType surfaceType,
                                const IGridObject* ignoreObject) const = 0;
  // The callback hears the building once its construction started, or null when it did not.
  virtual void BuyBuilding(const IGridTileProperties& properties, const GridArea& gridArea,
                           const BuildBuildingParameters& parameters, std::function<void(IIslandBuilding*)> callback) = 0;
  virtual IIslandBuilding& MoveBuilding(IIslandBuilding& building, const GridIndex& newIndex, bool flipped) = 0;
  virtual isle::BuildingBuilder& BuildingBuilder() = 0;
};

}  // namespace isle
