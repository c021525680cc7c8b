/*
 * Reads a chest's possible contents once and draws an actual reward from them on request.
 * Construction resolves building names to catalogue pointers, so an unknown name fails there and
 * not when the chest is opened. Drawing changes nothing in the definition, so one chest definition
 * can serve many draws.
 */
#include "src/buildings/properties/expansion_chest_properties.h"

#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_property_dictionary_extensions.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/services/localization/range_extensions.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// Without their keys, the chest type falls back to Type1 and the preview is off; both reward lists
// are required.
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

std::vector<std::unique_ptr<ExpansionChestProperties>> ExpansionChestProperties::CreateAll(
    const IPropertyDictionaryRoot& root, const IBuildingPropertiesListOf<BuildingProperties>& buildings) {
  return root.GetPropertyDictionariesWithType(TypeName, [&buildings](const IPropertyDictionary& section) {
    return std::make_unique<ExpansionChestProperties>(section, buildings);
  });
}

// Counts list entries, not distinct types: two ranges of the same currency give no answer. A
// building listed with a count of zero adds no pointer and so doesn't prevent one.
std::optional<CurrencyType> ExpansionChestProperties::TryGetOnlyCurrencyType() const {
  if (_currencyRewards.size() != 1 || !_buildingRewards.empty()) return std::nullopt;
  return _currencyRewards.front().first;
}

Reward ExpansionChestProperties::GenerateRandomReward() const {
  Currencies currencies;
  for (const auto& [type, range] : _currencyRewards) {
    const std::string name = CurrencyEnumExtensions::ToCurrencyString(type);
    // Adds to the amount so far, so a currency listed twice gets both draws: 5 and 7 give 12.
    currencies.SetValue(name, currencies.GetValue(name) + RangeExtensions::PickRandom(range));
  }
  // Copied element by element, because a vector of BuildingProperties pointers doesn't convert to
  // a vector of interface pointers even though each pointer does.
  const std::vector<const IBuildingProperties*> buildings(_buildingRewards.begin(), _buildingRewards.end());
  return Reward(currencies, buildings, {});
}

}  // namespace isle
