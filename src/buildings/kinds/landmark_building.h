// A landmark: it boosts the buildings within some tiles of it by a percentage, both by level, for as
// long as it has a road and stands in use.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "src/buildings/building/building.h"
#include "src/buildings/kinds/level_table.h"
#include "src/buildings/properties/landmark_building_properties.h"
#include "src/grid/grid_area.h"

namespace isle {

class LandmarkBuilding final : public Building {
 public:
  static constexpr std::string_view BoostPercentageKey = "CurrentBoostPercentage";
  static constexpr std::string_view BoostTilesKey = "CurrentBoostTiles";

  LandmarkBuilding(StorageDictionary storage, const BuildingInstanceData<LandmarkBuildingProperties>& instanceData,
                   const BuildingDependencies& dependencies);

  // The area grown by boostTiles on every side; for landmarks that are not placed as well.
  static GridArea GetBoostArea(const GridArea& area, std::int32_t boostTiles);

  const LandmarkBuildingProperties& LandmarkProperties() const { return *_landmarkProperties; }
  std::int32_t BoostPercentage() const { return _boostPercentage; }
  // How many tiles the boost reaches beyond the building on every side.
  std::int32_t BoostTiles() const { return _boostTiles; }
  // The area last written into the island's boost grid.
  const GridArea& BoostedArea() const { return _boostedArea; }

  StorageDictionary Serialize() const override;

 protected:
  void UpdateBuildingBehaviour() override;
  void UpdateStats() override;
  void OnDestroyed() override;
  void OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                       const std::optional<Registration>& newIslandRegistration) override;

 private:
  void UpdateBoostedArea();

  const LandmarkBuildingProperties* _landmarkProperties;
  LevelTable _levelTable;
  std::int32_t _boostPercentage;
  std::int32_t _boostTiles;
  GridArea _boostedArea;
  bool _destroyed = false;
};

}  // namespace isle
