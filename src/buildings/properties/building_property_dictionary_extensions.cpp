/*
 * Builds the PropertiesException texts for the building lookups declared in the header and throws
 * them. No function here returns, so the templates that call them need no fallback value after a
 * failed lookup or an amount above the limit.
 */
#include "src/buildings/properties/building_property_dictionary_extensions.h"

#include "engine/base/format.h"

namespace isle {

// The whole list goes into the message, since the caller knows only that it got fewer buildings
// than keys, not which key failed.
void BuildingPropertyDictionaryExtensions::ThrowInvalidKeys(const std::string& fullKey,
                                                             const std::vector<std::string>& baseKeys) {
  std::string joined;
  for (const std::string& baseKey : baseKeys) {
    if (!joined.empty()) joined += ',';
    joined += baseKey;
  }
  throw PropertiesException("Building base key list for property key '" + fullKey +
                            "' contains invalid building keys: " + joined);
}

void BuildingPropertyDictionaryExtensions::ThrowNotFound(std::string_view kindName, std::string_view baseKey) {
  throw PropertiesException(engine::Format("Couldn't find {0} for Building base key '{1}'", kindName, baseKey));
}

void BuildingPropertyDictionaryExtensions::ThrowTooMany(const std::string& fullKey, std::string_view baseKey,
                                                         std::int64_t count) {
  throw PropertiesException(engine::Format("Building amount for property key '{0}' is too large: '{1}' {2} times, "
                                           "at most {3} are allowed.",
                                           fullKey, baseKey, count, MaximumBuildingAmount));
}

}  // namespace isle
