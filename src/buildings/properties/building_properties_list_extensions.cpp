/*
 * Collects currency types from all buildings of a catalogue into a vector that doubles as an
 * ordered set: each function walks the buildings and hands what it finds to AddDistinct, which
 * drops repeats.
 */
#include "src/buildings/properties/building_properties_list_extensions.h"

#include <algorithm>

#include "src/buildings/properties/i_building_properties_list.h"

namespace isle {

namespace {

// The linear search keeps the order of first occurrence, which a set would lose.
void AddDistinct(std::vector<CurrencyType>& types, CurrencyType type) {
  if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
}

void AddDistinct(std::vector<CurrencyType>& types, const Currency& currency) {
  AddDistinct(types, CurrencyEnumExtensions::ToCurrencyType(currency.Name()));
}

}  // namespace

std::vector<CurrencyType> BuildingPropertiesListExtensions::GetBuildingConstructionRewardCurrencyTypes(
    const IBuildingPropertiesList& list) {
  std::vector<CurrencyType> types;
  for (const IBuildingProperties* building : list.GetAllIBuildingProperties()) {
    // The amount is not looked at, so a building with a reward of 0 still contributes its type.
    AddDistinct(types, building->ConstructionReward());
  }
  return types;
}

std::vector<CurrencyType> BuildingPropertiesListExtensions::GetBuildingUpgradeRewardCurrencyTypes(
    const IBuildingPropertiesList& list) {
  std::vector<CurrencyType> types;
  for (const IBuildingProperties* building : list.GetAllIBuildingProperties()) {
    // One entry is enough, because the definitions build each reward list in a single currency.
    // The test for empty guards front().
    if (!building->TimedUpgradeRewards().empty()) AddDistinct(types, building->TimedUpgradeRewards().front());
    if (!building->InstantUpgradeRewards().empty()) AddDistinct(types, building->InstantUpgradeRewards().front());
  }
  return types;
}

std::vector<CurrencyType> BuildingPropertiesListExtensions::GetBuildingProfitCurrencyTypes(
    const IBuildingPropertiesList& list) {
  std::vector<CurrencyType> types;
  for (const IBuildingProperties* building : list.GetAllIBuildingProperties()) {
    // Buildings that do not implement the commercial interface give a null cast and are passed
    // over.
    if (const auto* commercial = dynamic_cast<const ICommercialBuildingProperties*>(building)) {
      AddDistinct(types, commercial->ProfitCurrencyType());
    }
  }
  return types;
}

}  // namespace isle
