#include "src/buildings/properties/commercial_building_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

CommercialBuildingProperties::CommercialBuildingProperties(const IPropertyDictionary& dictionary,
                                                           const BuildingXpSourcesProperties& xpSources,
                                                           const MultiplierProperties& multipliers)
    : BuildingProperties(dictionary, xpSources, multipliers, BuildingType::Commercial, GetMultipliers()),
      _profitCurrencyType(dictionary.GetProperty<CurrencyType>("profitCurrencyType")) {}

std::vector<std::unique_ptr<CommercialBuildingProperties>> CommercialBuildingProperties::CreateAll(
    const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
    const MultiplierProperties& multipliers) {
  return CreateAllOfType<CommercialBuildingProperties>(root, xpSources, multipliers);
}

}  // namespace isle
