/*
 * Adds the conversion multiplier to the common building definition.
 */
#include "src/buildings/properties/currency_conversion_building_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

// The base reads its keys first, then the multiplier is read. It is a required property with no
// default here, kept as a Decimal rather than a binary floating-point number.
CurrencyConversionBuildingProperties::CurrencyConversionBuildingProperties(
    const IPropertyDictionary& dictionary, const BuildingXpSourcesProperties& xpSources,
    const MultiplierProperties& multipliers, isle::BuildingType buildingType,
    const BuildingPropertyMultipliers& kindMultipliers)
    : BuildingProperties(dictionary, xpSources, multipliers, buildingType, kindMultipliers),
      _conversionMultiplier(dictionary.GetProperty<engine::Decimal>("conversionMultiplier")) {}

}  // namespace isle
