// A building that makes the town happier while it has a road; community buildings and decorations
// are its kinds.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "src/buildings/building/building.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/buildings/kinds/level_table.h"
#include "src/buildings/properties/happiness_building_properties.h"

namespace isle {

class HappinessBuilding : public Building, public IHappinessBuilding {
 public:
  static constexpr std::string_view HappinessKey = "happiness";

  const isle::HappinessBuildingProperties& HappinessBuildingProperties() const { return *_happinessBuildingProperties; }
  // What the building gives at its level and boost; a level outside the table gives nothing.
  std::int32_t Happiness() const override;
  // What it gives the island now.
  std::int32_t CurrentHappiness() const override { return _currentHappiness; }

  StorageDictionary Serialize() const override;

 protected:
  HappinessBuilding(StorageDictionary storage,
                    const BuildingInstanceData<isle::HappinessBuildingProperties>& instanceData,
                    const BuildingDependencies& dependencies);

  void UpdateStats() override;
  void OnDestroyed() override;
  void OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                       const std::optional<Registration>& newIslandRegistration) override;

 private:
  void SetCurrentHappiness(std::int32_t happiness);

  const isle::HappinessBuildingProperties* _happinessBuildingProperties;
  std::int32_t _currentHappiness;
  LevelTable _levelTable;
};

}  // namespace isle
