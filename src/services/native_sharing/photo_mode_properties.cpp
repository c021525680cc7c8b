/*
 * Builds the photo mode settings from an optional section, using defaults for whatever is absent.
 */
#include "src/services/native_sharing/photo_mode_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// Checks for the section first and gives null when it is missing, which the constructor turns into
// off and an empty text.
const IPropertyDictionary* Section(const IPropertyDictionaryRoot& root) {
  if (!root.HasNestedPropertyDictionary(PhotoModeProperties::SectionKey)) return nullptr;
  return &root.GetPropertyDictionary(PhotoModeProperties::SectionKey);
}

}  // namespace

// A section without "isEnabled" gives the same false as no section at all.
PhotoModeProperties::PhotoModeProperties(const IPropertyDictionaryRoot& root)
    : IsEnabled(Section(root) != nullptr ? Section(root)->GetOptionalProperty<bool>("isEnabled", false) : false),
      ShareText(Section(root) != nullptr ? Section(root)->GetOptionalProperty<std::string>("shareText", std::string())
                                         : std::string()) {}

}  // namespace isle
