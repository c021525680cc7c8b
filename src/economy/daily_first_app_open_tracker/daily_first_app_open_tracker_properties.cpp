/*
 * Reads the stack size from its balance section once, at construction, and refuses a value that
 * leaves no room for even one day.
 */
#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker_properties.h"

#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

DailyFirstAppOpenTrackerProperties::DailyFirstAppOpenTrackerProperties(const IPropertyDictionaryRoot& root) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(SectionKey);
  _stackSize = section.GetProperty<std::int32_t>(StackSizeKey);
  // The check follows the assignment, yet the throw ends construction, so no object with a bad
  // size exists.
  if (_stackSize < 1) {
    throw PropertiesException("Property key '" + section.GetFullKey(StackSizeKey) + "' must be at least 1");
  }
}

}  // namespace isle
