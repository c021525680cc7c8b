#include "src/buildings/properties/expansion_chest_properties.h"

#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_property_dictionary_extensions.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

ExpansionChestProperties::ExpansionChestProperties(const IPropertyDictionary& dictionary,
                                                   const IBuildingPropertiesListOf<BuildingProperties>& buildings)
    : GridTileProperties(dictionary, false),
      _expansionChestType(
          dictionary.GetOptionalProperty<isle::ExpansionChestType>("expansionChestType", isle::ExpansionChestType::Type1)),
      _currencyRewards(dictionary.GetPropertyList<CurrencyReward>("currencyRewards")),
      _buildingRewards(
          BuildingPropertyDictionaryExtensions::GetBuildingPropertiesAmountList(dictionary, buildings, "buildingRewards")),
      _canPreviewContent(dictionary.GetOptionalProperty<bool>("canPreviewContent", false)) {}

ExpansionChestProperties::ExpansionChestProperties(const IPropertyDictionaryRoot& root,
                                                   const IBuildingPropertiesListOf<BuildingProperties>& buildings)
    : ExpansionChestProperties(root.GetPropertyDictionary(SectionKey), buildings) {}

}  // namespace isle
