// What every building definition offers, main-island or event-island alike.
#pragma once

#include <vector>

#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/i_grid_tile_properties.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/currency_type.h"

namespace isle {

class IBuildingProperties : public virtual IGridTileProperties {
 public:
  virtual isle::BuildingType BuildingType() const = 0;
  virtual isle::BuildingRarity BuildingRarity() const = 0;
  // The experience a newly built building gives.
  virtual const Currency& ConstructionReward() const = 0;
  // One reward per level, silver keys for timed upgrades and gold keys for instant ones.
  virtual const std::vector<Currency>& TimedUpgradeRewards() const = 0;
  virtual const std::vector<Currency>& InstantUpgradeRewards() const = 0;
};

// A building that makes profit.
class ICommercialBuildingProperties {
 public:
  virtual ~ICommercialBuildingProperties() = default;
  virtual CurrencyType ProfitCurrencyType() const = 0;
};

}  // namespace isle
