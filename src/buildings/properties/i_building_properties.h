// What every building definition offers, main-island or event-island alike, and the faces of the
// kinds that add their per-level tables.
#pragma once

#include <cstdint>
#include <vector>

#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/currency_type.h"
#include "src/foundations/utilities/game_context.h"
#include "src/services/localization/localization.h"

namespace isle {

class IBuildingProperties : public virtual IGridTileProperties {
 public:
  // The main game's buildings; event islands have definitions of their own.
  virtual GameContext Context() const = 0;
  virtual const LocalizedString& LocalizedName() const = 0;
  virtual isle::BuildingType BuildingType() const = 0;
  virtual isle::BuildingRarity BuildingRarity() const = 0;
  // The invalid currency for a building that is never bought.
  virtual const Currency& BaseConstructionCost() const = 0;
  virtual std::int64_t ConstructionInstantGoldCost() const = 0;
  virtual std::int32_t ConstructionDurationSeconds() const = 0;
  // The experience a newly built building gives.
  virtual const Currency& ConstructionReward() const = 0;
  virtual std::int64_t GoldCostAtMax() const = 0;
  // One reward per level, silver keys for timed upgrades and gold keys for instant ones.
  virtual const std::vector<Currency>& TimedUpgradeRewards() const = 0;
  virtual const std::vector<Currency>& InstantUpgradeRewards() const = 0;
  virtual std::int32_t MaximumLevel() const = 0;
  virtual bool CheckForRoad() const = 0;
  virtual bool HasStoep() const = 0;
  virtual bool GroupInWarehouse() const = 0;
  virtual bool CanReceiveConstructionReward(BuildingObtainSource obtainSource) const = 0;
};

// A building that makes profit: per level a list of its profit currency and the experience.
class ICommercialBuildingProperties {
 public:
  virtual ~ICommercialBuildingProperties() = default;
  virtual CurrencyType ProfitCurrencyType() const = 0;
  virtual const std::vector<Currencies>& ProfitPerLevel() const = 0;
  virtual std::int32_t ProfitDurationSeconds() const = 0;
  virtual const std::vector<std::int32_t>& EmployeesPerLevel() const = 0;
};

class IHappinessBuildingProperties {
 public:
  virtual ~IHappinessBuildingProperties() = default;
  virtual const std::vector<std::int32_t>& HappinessPerLevel() const = 0;
};

class ILandmarkBuildingProperties {
 public:
  virtual ~ILandmarkBuildingProperties() = default;
  virtual const std::vector<std::int32_t>& BoostPercentagePerLevel() const = 0;
  virtual const std::vector<std::int32_t>& BoostTilesPerLevel() const = 0;
};

class IResidentialBuildingProperties {
 public:
  virtual ~IResidentialBuildingProperties() = default;
  virtual const std::vector<std::int32_t>& PeoplePerLevel() const = 0;
};

}  // namespace isle
