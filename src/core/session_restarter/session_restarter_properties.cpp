/*
 * Reads the threshold once, at construction, and keeps a plain copy, so later changes to the
 * dictionary do not reach an existing object.
 */
#include "src/core/session_restarter/session_restarter_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

SessionRestarterProperties::SessionRestarterProperties(const IPropertyDictionaryRoot& root)
    : _value(root.GetPropertyDictionary(PropertiesBaseKey).GetProperty<float>(RestartAfterReturnFromBackgroundSecondsKey)) {}

}  // namespace isle
