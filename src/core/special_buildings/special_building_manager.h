// Places an island's special buildings (portals, the trader's stall...) from its setup. They are not
// saved, so this runs every time an island is built.
#pragma once

namespace isle {

class IsometricGrid;
class ISpecialBuildingBuilderIsland;
class IGridTilePropertiesList;
struct IslandSetup;

class SpecialBuildingManager {
 public:
  // All three outlive the manager.
  SpecialBuildingManager(const IsometricGrid& isometricGrid, ISpecialBuildingBuilderIsland& specialBuildingBuilder,
                         const IGridTilePropertiesList& buildingPropertiesList)
      : _isometricGrid(isometricGrid),
        _specialBuildingBuilder(specialBuildingBuilder),
        _buildingPropertiesList(buildingPropertiesList) {}

  // In list order; an entry already standing is left as it is.
  void PlaceBuildings(const IslandSetup& islandSetup);

 private:
  const IsometricGrid& _isometricGrid;
  ISpecialBuildingBuilderIsland& _specialBuildingBuilder;
  const IGridTilePropertiesList& _buildingPropertiesList;
};

}  // namespace isle
