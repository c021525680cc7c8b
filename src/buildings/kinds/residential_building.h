// A house: the town's people live in it, moving in one at a time while the town is happy enough and
// out while it is not or the house has no road.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/buildings/building/building.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/buildings/kinds/level_table.h"
#include "src/buildings/properties/residential_building_properties.h"

namespace isle {

class ResidentialBuilding final : public Building, public IResidentialBuilding {
 public:
  static constexpr std::string_view PeopleKey = "people";
  static constexpr std::string_view HousingKey = "maxPeople";

  ResidentialBuilding(StorageDictionary storage,
                      const BuildingInstanceData<ResidentialBuildingProperties>& instanceData,
                      const BuildingDependencies& dependencies);
  ~ResidentialBuilding() override;

  const ResidentialBuildingProperties& ResidentialProperties() const { return *_residentialProperties; }
  std::int32_t People() const override { return _currentPeople; }
  void SetPeople(std::int32_t people);
  std::int32_t Housing() const override { return _currentHousing; }

  StorageDictionary Serialize() const override;

  // The new number of people and the change.
  engine::Event<std::int32_t, std::int32_t> CitizenCountChangedEvent;

 protected:
  void UpdateBuildingBehaviour() override;
  void UpdateStats() override;
  void OnDestroyed() override;
  void OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                       const std::optional<Registration>& newIslandRegistration) override;

 private:
  void SetHousing(std::int32_t housing);
  void UpdatePeople();
  void StopResidentsRoutine();

  const ResidentialBuildingProperties* _residentialProperties;
  std::int32_t _currentPeople;
  std::int32_t _currentHousing;
  std::optional<engine::Routine> _residentialBehaviourRoutine;
  LevelTable _levelTable;
};

}  // namespace isle
