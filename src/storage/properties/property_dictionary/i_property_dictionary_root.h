// The root of the balance tree as the typed properties objects see it: its sections.
#pragma once

#include <string_view>

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

class IPropertyDictionaryRoot {
 public:
  virtual ~IPropertyDictionaryRoot() = default;

  // Throws PropertiesException "Nested property dictionary does not exist '<key>'".
  virtual const IPropertyDictionary& GetPropertyDictionary(std::string_view baseKey) const = 0;

  // Every section whose type is typeName, converted, in file order.
  template <class F>
  auto GetPropertyDictionariesWithType(std::string_view typeName, F&& converter) const {
    return AsPropertyDictionary().GetAllNestedPropertyDictionariesWithType(typeName, std::forward<F>(converter));
  }

  virtual bool HasNestedPropertyDictionary(std::string_view baseKey) const = 0;

 protected:
  virtual const IPropertyDictionary& AsPropertyDictionary() const = 0;
};

}  // namespace isle
