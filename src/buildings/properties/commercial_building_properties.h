// The definition of a commercial building: it employs people and makes profit in one currency and
// in experience every profit period; both tables are per level.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "src/buildings/properties/currency_conversion_building_properties.h"

namespace isle {

class CommercialBuildingProperties final : public CurrencyConversionBuildingProperties,
                                           public ICommercialBuildingProperties {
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
  // Each level's profit currency, then the experience profit.
  const std::vector<Currencies>& ProfitPerLevel() const override { return _profitPerLevel; }
  std::int32_t ProfitDurationSeconds() const override { return _profitDurationSeconds; }
  const std::vector<std::int32_t>& EmployeesPerLevel() const override { return _employeesPerLevel; }

 private:
  CurrencyType _profitCurrencyType;
  std::vector<Currencies> _profitPerLevel;
  std::int32_t _profitDurationSeconds;
  std::vector<std::int32_t> _employeesPerLevel;
};

}  // namespace isle
