// The definition of a building that converts currencies: what it converts is scaled by its multiplier.
#pragma once

#include "engine/base/decimal.h"
#include "src/buildings/properties/building_properties.h"

namespace isle {

class CurrencyConversionBuildingProperties : public BuildingProperties {
 public:
  const engine::Decimal& ConversionMultiplier() const { return _conversionMultiplier; }

 protected:
  CurrencyConversionBuildingProperties(const IPropertyDictionary& dictionary,
                                       const BuildingXpSourcesProperties& xpSources,
                                       const MultiplierProperties& multipliers, isle::BuildingType buildingType,
                                       const BuildingPropertyMultipliers& kindMultipliers);

 private:
  engine::Decimal _conversionMultiplier;
};

}  // namespace isle
