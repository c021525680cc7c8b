// Photo mode's balance data, from "photoMode": whether it is on (server overrides may change it) and
// the message shared with a picture.
#pragma once

#include <string>
#include <string_view>

#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class IPropertyDictionaryRoot;

struct PhotoModeProperties {
  static constexpr std::string_view SectionKey = "photoMode";

  // Without the section photo mode is off.
  PhotoModeProperties() : IsEnabled(false) {}
  // Throws PropertiesException when a present field is malformed.
  explicit PhotoModeProperties(const IPropertyDictionaryRoot& root);

  PersistentProperty<bool> IsEnabled;
  std::string ShareText;
};

}  // namespace isle
