// What special-building and scenery placement may do to an island: put a tile where the grid takes it.
#pragma once

namespace isle {

class IGridTileProperties;
class IIslandGridObject;
struct GridIndex;

class ISpecialBuildingBuilderIsland {
 public:
  virtual ~ISpecialBuildingBuilderIsland() = default;
  // Null where the grid refuses the tile.
  virtual IIslandGridObject* CreateAutoPlacedGridTile(const IGridTileProperties& properties, const GridIndex& index) = 0;
};

}  // namespace isle
