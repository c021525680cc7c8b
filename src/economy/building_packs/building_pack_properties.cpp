/*
 * Turns the building pack section of the properties into typed values: one object for each pack
 * entry, and one for the section that holds them with its cooldown and shop tab switch. The
 * constructors that read a dictionary only fetch values and delegate to those that take plain
 * values, so the limit on the cooldown holds for both.
 */
#include "src/economy/building_packs/building_pack_properties.h"

#include <cmath>
#include <utility>

#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

BuildingPackProperties::BuildingPackProperties(const IPropertyDictionary& dictionary)
    : BuildingPackProperties(dictionary.GetProperty<bool>("enabled"),
                             dictionary.GetProperty<isle::BuildingPackType>("buildingPackType"),
                             dictionary.GetProperty<std::string>("gameProductName"),
                             dictionary.GetProperty<std::string>("group"),
                             dictionary.GetProperty<std::int32_t>("groupSortOrder"),
                             dictionary.GetProperty<bool>("isNew"),
                             dictionary.GetProperty<BuildingPackProductType>("productType")) {}

BuildingPackProperties::BuildingPackProperties(bool enabled, isle::BuildingPackType type, std::string gameProductName,
                                               std::string group, std::int32_t groupSortOrder, bool isNew,
                                               BuildingPackProductType productType)
    : _enabled(enabled),
      _buildingPackType(type),
      _gameProductName(std::move(gameProductName)),
      _group(std::move(group)),
      _groupSortOrder(groupSortOrder),
      _isNew(isNew),
      _productType(productType) {}

// Asks only for nested entries of the pack type name and turns each into a pack through the
// dictionary constructor.
BuildingPackManagerProperties::BuildingPackManagerProperties(const IPropertyDictionaryRoot& root)
    : BuildingPackManagerProperties(
          root.GetPropertyDictionary(SectionKey).GetProperty<double>("autoSalePopupCooldownHours"),
          root.GetPropertyDictionary(SectionKey).GetProperty<bool>("shopTabEnabled"),
          root.GetPropertyDictionary(SectionKey)
              .GetAllNestedPropertyDictionariesWithType(
                  BuildingPackProperties::TypeName,
                  [](const IPropertyDictionary& entry) { return BuildingPackProperties(entry); })) {}

BuildingPackManagerProperties::BuildingPackManagerProperties(double autoSalePopupCooldownHours, bool shopTabEnabled,
                                                             std::vector<BuildingPackProperties> packs)
    : _autoSalePopupCooldownHours(autoSalePopupCooldownHours),
      _shopTabEnabled(shopTabEnabled),
      _buildingPacks(std::move(packs)) {
  // The cooldown is added to a date, which throws beyond the calendar.
  if (!std::isfinite(_autoSalePopupCooldownHours) || _autoSalePopupCooldownHours < 0 ||
      _autoSalePopupCooldownHours > 24.0 * 3650) {
    // Both ends are allowed: 24 * 3650 = 87600 passes and 87601 does not. NaN needs the finite
    // check, since it compares false with both limits. Throwing here means that no object with a
    // cooldown out of range ever exists.
    throw PropertiesException("buildingPacks.autoSalePopupCooldownHours must be between 0 and 87600");
  }
}

}  // namespace isle
