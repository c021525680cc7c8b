// Reads of building references from a balance section: a base key names a building of the
// catalogue, a list names several, and an amount list ("house,2,shop,1") names each with a count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/buildings/properties/i_building_properties_list.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

// Static readers that hold no state: each gets the dictionary to read from and the list to search.
// They hand out references or pointers to definitions obtained from that list and own none of
// them, so a result can be used only as long as the definition behind it exists.
struct BuildingPropertyDictionaryExtensions {
  // A larger count is refused: it names no believable reward and would exhaust memory.
  static constexpr std::int64_t MaximumBuildingAmount = 1000;

  // Throws PropertiesException when the base key names no building.
  template <class T>
  static const T& GetBuildingProperties(const IPropertyDictionary& dictionary, const IBuildingPropertiesListOf<T>& list,
                                        std::string_view key) {
    const std::string baseKey = dictionary.GetProperty<std::string>(key);
    const T* building = list.GetBuildingProperties(baseKey);
    // The list answers an unknown key with null. Turning that into an exception here is what lets
    // the function return a reference, and the message names both the full property key and the
    // value found under it.
    if (building == nullptr) {
      throw PropertiesException("Building base key for property key '" + dictionary.GetFullKey(key) +
                                "' does not exist: '" + baseKey + "'.");
    }
    return *building;
  }

  // Null means only that the property is absent. A property that is present but names no building
  // still throws, so a misspelt key is not mistaken for an omitted one.
  template <class T>
  static const T* GetOptionalBuildingProperties(const IPropertyDictionary& dictionary,
                                                const IBuildingPropertiesListOf<T>& list, std::string_view key) {
    return dictionary.HasProperty(key) ? &GetBuildingProperties(dictionary, list, key) : nullptr;
  }

  template <class T>
  static std::vector<const T*> GetBuildingPropertiesList(const IPropertyDictionary& dictionary,
                                                         const IBuildingPropertiesListOf<T>& list,
                                                         std::string_view key) {
    const std::vector<std::string> baseKeys = dictionary.GetPropertyList<std::string>(key);
    std::vector<const T*> buildings = list.GetAllBuildingProperties(baseKeys);
    // Fewer buildings than keys means that some key gave no building: three keys with two results
    // throw, so the caller doesn't get a silently shortened list.
    if (buildings.size() < baseKeys.size()) ThrowInvalidKeys(dictionary.GetFullKey(key), baseKeys);
    return buildings;
  }

  // An absent property gives an empty list, while a present one goes through the same size check
  // as the required read.
  template <class T>
  static std::vector<const T*> GetOptionalBuildingPropertiesList(const IPropertyDictionary& dictionary,
                                                                 const IBuildingPropertiesListOf<T>& list,
                                                                 std::string_view key) {
    return dictionary.HasProperty(key) ? GetBuildingPropertiesList(dictionary, list, key) : std::vector<const T*>{};
  }

  // Each named building repeated by its count; a count of zero or less adds none.
  template <class T>
  static std::vector<const T*> GetBuildingPropertiesAmountList(const IPropertyDictionary& dictionary,
                                                               const IBuildingPropertiesListOf<T>& list,
                                                               std::string_view key) {
    // T::ClassName serves only as the kind named in the not-found message, so T needs that
    // constant besides being a building type the list can look up.
    return AmountList<T>(dictionary, key, T::ClassName,
                         [&list](std::string_view baseKey) { return list.GetBuildingProperties(baseKey); });
  }

  // The same read through the interface, for callers that don't need a concrete kind. The
  // interface has no ClassName constant, so the kind's name is passed as text.
  static std::vector<const IBuildingProperties*> GetIBuildingPropertiesAmountList(const IPropertyDictionary& dictionary,
                                                                                 const IBuildingPropertiesList& list,
                                                                                 std::string_view key) {
    return AmountList<IBuildingProperties>(
        dictionary, key, "IBuildingProperties",
        [&list](std::string_view baseKey) { return list.GetIBuildingProperties(baseKey); });
  }

 private:
  [[noreturn]] static void ThrowInvalidKeys(const std::string& fullKey, const std::vector<std::string>& baseKeys);
  [[noreturn]] static void ThrowNotFound(std::string_view kindName, std::string_view baseKey);
  [[noreturn]] static void ThrowTooMany(const std::string& fullKey, std::string_view baseKey, std::int64_t count);

  // Shared body of both amount reads; find maps a base key to a definition or null. Parsing the
  // value as Currencies gives the name and count pairs, with building keys in the place of
  // currency names.
  template <class T, class F>
  static std::vector<const T*> AmountList(const IPropertyDictionary& dictionary, std::string_view key,
                                          std::string_view kindName, F&& find) {
    const Currencies amounts = dictionary.GetProperty<Currencies>(key);
    std::vector<const T*> buildings;
    for (const std::string& baseKey : amounts.Keys()) {
      const T* building = find(baseKey);
      // The lookup comes before the count is read, so an unknown key throws even when its count is
      // zero.
      if (building == nullptr) ThrowNotFound(kindName, baseKey);
      const std::int64_t count = amounts.GetValue(baseKey);
      // Checked before any copy of this building is added. The limit holds for each key by itself:
      // 1000 passes and 1001 throws, while two keys of 1000 each give 2000 entries.
      if (count > MaximumBuildingAmount) ThrowTooMany(dictionary.GetFullKey(key), baseKey, count);
      // The copies are equal pointers to one definition: "house,2,shop,1" gives two house pointers
      // and one shop pointer, with a key's copies side by side.
      for (std::int64_t i = 0; i < count; ++i) buildings.push_back(building);
    }
    return buildings;
  }
};

}  // namespace isle
