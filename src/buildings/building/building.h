// A placed building of the player's town: its definition and how the player got it. The state
// machine, processes, statistics and rewards of a building grow here.
#pragma once

#include <string_view>

#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/grid/island/island.h"

namespace isle {

class Building : public GridTile<Island> {
 public:
  static constexpr std::string_view BuildingObtainSourceKey = "BuildingObtainSource";

  isle::BuildingViewFlags BuildingViewFlags() const override {
    using F = isle::BuildingViewFlags;
    return static_cast<F>(static_cast<int>(F::CanShowWarningIcons) | static_cast<int>(F::CanHide) |
                          static_cast<int>(F::CanShowLevelIcon));
  }
  const isle::BuildingProperties& BuildingProperties() const { return *_buildingProperties; }
  isle::BuildingObtainSource BuildingObtainSource() const { return _buildingObtainSource; }

  StorageDictionary Serialize() const override;

 protected:
  // dependencies outlive the building.
  Building(StorageDictionary storage, const BuildingInstanceData<isle::BuildingProperties>& instanceData,
           const BuildingDependencies& dependencies);

  const BuildingDependencies& Dependencies() const { return *_dependencies; }

 private:
  const isle::BuildingProperties* _buildingProperties;
  const BuildingDependencies* _dependencies;
  isle::BuildingObtainSource _buildingObtainSource;
};

}  // namespace isle
