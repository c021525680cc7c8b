/*
 * Reads the threshold once, at construction, and keeps it as a plain float, so the getter never
 * goes back to the property dictionary.
 */
#include "src/core/splash_screen/splash_screen_trigger_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

SplashScreenTriggerProperties::SplashScreenTriggerProperties(const IPropertyDictionaryRoot& root)
    : _value(root.GetPropertyDictionary(PropertiesBaseKey).GetProperty<float>(ShowAfterReturnFromBackgroundSecondsKey)) {}

}  // namespace isle
