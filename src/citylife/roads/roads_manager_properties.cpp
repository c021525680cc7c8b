/*
 * Turns the roads section of the balance data into typed entries, one for each nested dictionary
 * of the road unlock type. All values are read in the constructors, so a bad entry stops the build
 * of the whole list with an exception.
 */
#include "src/citylife/roads/roads_manager_properties.h"

#include <optional>
#include <string>

#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

isle::RoadType RoadTypeOf(const IPropertyDictionary& dictionary) {
  // The key "River" gives RoadType::River, while a key such as "Highway" gives no value and
  // throws, with the key and section in the message.
  const std::optional<isle::RoadType> roadType = TryParseRoadTypeName(dictionary.BaseKey());
  if (!roadType) {
    throw PropertiesException("The road unlock '" + dictionary.BaseKey() + "' in '" +
                              std::string(RoadsManagerProperties::SectionKey) + "' names no road type");
  }
  return *roadType;
}

}  // namespace

RoadUnlockProperties::RoadUnlockProperties(const IPropertyDictionary& dictionary)
    : _roadType(RoadTypeOf(dictionary)),
      _unlockLevel(dictionary.GetProperty<std::int32_t>("unlockLevel")),
      _sortOrder(dictionary.GetProperty<std::int32_t>("sortOrder")) {}

RoadsManagerProperties::RoadsManagerProperties(const IPropertyDictionaryRoot& root)
    : _roadUnlockPropertiesList(root.GetPropertyDictionary(SectionKey).GetAllNestedPropertyDictionariesWithType(
          RoadUnlockProperties::TypeKey,
          [](const IPropertyDictionary& entry) { return RoadUnlockProperties(entry); })) {}

}  // namespace isle
