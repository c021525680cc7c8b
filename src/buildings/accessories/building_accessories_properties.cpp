/*
 * Copies the variant counts of the given buildings' templates out of the balance data at
 * construction and answers lookups from that copy. Templates without an entry are not stored, so
 * they read as 0, and so does everything when the section is absent.
 */
#include "src/buildings/accessories/building_accessories_properties.h"

#include "src/buildings/properties/i_building_properties.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

BuildingAccessoriesProperties::BuildingAccessoriesProperties(const IPropertyDictionaryRoot& root,
                                                             const std::vector<const IBuildingProperties*>& buildings) {
  if (!root.HasNestedPropertyDictionary(BaseKey)) return;
  const IPropertyDictionary& section = root.GetPropertyDictionary(BaseKey);
  for (const IBuildingProperties* building : buildings) {
    const std::string& prefabName = building->PrefabName();
    // Several buildings may share a template, so a name already stored is skipped before the
    // section is asked again.
    if (_accessoryGroupCounts.contains(prefabName) || !section.HasProperty(prefabName)) continue;
    const std::int32_t count = section.GetProperty<std::int32_t>(prefabName);
    if (count < 0) {
      // The full key in the message points at the faulty entry.
      throw PropertiesException("Accessory group count below zero '" + section.GetFullKey(prefabName) + "'");
    }
    _accessoryGroupCounts.emplace(prefabName, count);
  }
}

std::int32_t BuildingAccessoriesProperties::GetAccessoryGroupCount(std::string_view prefabName) const {
  auto found = _accessoryGroupCounts.find(prefabName);
  return found == _accessoryGroupCounts.end() ? 0 : found->second;
}

}  // namespace isle
