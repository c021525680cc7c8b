// The definition of a commercial building, which makes profit in one currency.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/buildings/properties/building_properties.h"

namespace isle {

class CommercialBuildingProperties final : public BuildingProperties, public ICommercialBuildingProperties {
 public:
  static constexpr std::string_view ClassName = "CommercialBuildingProperties";
  static constexpr std::string_view TypeName = "commercial";

  CommercialBuildingProperties(const IPropertyDictionary& dictionary, const BuildingXpSourcesProperties& xpSources,
                               const MultiplierProperties& multipliers);

  static std::vector<std::unique_ptr<CommercialBuildingProperties>> CreateAll(
      const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
      const MultiplierProperties& multipliers);
  static constexpr BuildingPropertyMultipliers GetMultipliers() {
    return BuildingPropertyMultipliers::Block(MultiplierType::Commercial_TimedConstructionCostCash);
  }

  CurrencyType ProfitCurrencyType() const override { return _profitCurrencyType; }

 private:
  CurrencyType _profitCurrencyType;
};

}  // namespace isle
