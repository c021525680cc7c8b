/*
 * Builds the trader's tile definition from its section: the root constructor fetches the section
 * under SectionKey and delegates to the other.
 */
#include "src/buildings/properties/currencies_trader_building_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// The true makes IgnoreBuildableArea answer yes for this tile.
CurrenciesTraderBuildingProperties::CurrenciesTraderBuildingProperties(const IPropertyDictionary& dictionary)
    : GridTileProperties(dictionary, true) {}

CurrenciesTraderBuildingProperties::CurrenciesTraderBuildingProperties(const IPropertyDictionaryRoot& root)
    : CurrenciesTraderBuildingProperties(root.GetPropertyDictionary(SectionKey)) {}

}  // namespace isle
