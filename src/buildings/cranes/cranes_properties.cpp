/*
 * Reads the crane balance data from its section of the property tree.
 */
#include "src/buildings/cranes/cranes_properties.h"

#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// Looks up the section and leaves the reading to the constructor below, so both read the same
// keys.
CranesProperties::CranesProperties(const IPropertyDictionaryRoot& root)
    : CranesProperties(root.GetPropertyDictionary(SectionKey)) {}

CranesProperties::CranesProperties(const IPropertyDictionary& section)
    : _buyIapGameProductName(section.GetProperty<std::string>("buyIapGameProductName")),
      _hireCost(section.GetProperty<Currency>("hireCost")) {}

}  // namespace isle
