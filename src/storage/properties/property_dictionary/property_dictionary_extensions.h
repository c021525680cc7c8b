// Reads of persistent properties from any node of the balance tree.
#pragma once

#include <string_view>

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

// Builds persistent properties from a tree node and a key; the form without a default throws
// PropertiesException when the key is missing.
struct PropertyDictionaryExtensions {
  template <class T>
  static PersistentProperty<T> GetPersistentProperty(const IPropertyDictionary& dictionary, std::string_view key) {
    return PersistentProperty<T>(dictionary, key);
  }

  template <class T>
  static PersistentProperty<T> GetOptionalPersistentProperty(const IPropertyDictionary& dictionary,
                                                             std::string_view key, T defaultValue) {
    // The default is this function's own copy, so it can be moved on instead of copied again.
    return PersistentProperty<T>(dictionary, key, std::move(defaultValue));
  }
};

}  // namespace isle
