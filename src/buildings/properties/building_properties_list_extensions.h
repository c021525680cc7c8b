// The currencies a catalogue's buildings can give, for views that show every kind of reward.
#pragma once

#include <vector>

#include "src/economy/currencies/currency_type.h"

namespace isle {

class IBuildingPropertiesList;

// Each gives the distinct types in the order they first occur, walking the buildings in catalogue order.
struct BuildingPropertiesListExtensions {
  static std::vector<CurrencyType> GetBuildingConstructionRewardCurrencyTypes(const IBuildingPropertiesList& list);
  // Of the first timed and the first instant upgrade reward of each building that has them.
  static std::vector<CurrencyType> GetBuildingUpgradeRewardCurrencyTypes(const IBuildingPropertiesList& list);
  // Of the commercial buildings.
  static std::vector<CurrencyType> GetBuildingProfitCurrencyTypes(const IBuildingPropertiesList& list);
};

}  // namespace isle
