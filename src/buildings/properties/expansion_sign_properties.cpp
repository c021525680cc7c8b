/*
 * Builds the sign's tile definition from its section, the root constructor delegating to the one
 * that takes the section.
 */
#include "src/buildings/properties/expansion_sign_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// The false leaves the buildable area in force for this tile.
ExpansionSignProperties::ExpansionSignProperties(const IPropertyDictionary& dictionary)
    : GridTileProperties(dictionary, false) {}

ExpansionSignProperties::ExpansionSignProperties(const IPropertyDictionaryRoot& root)
    : ExpansionSignProperties(root.GetPropertyDictionary(SectionKey)) {}

}  // namespace isle
