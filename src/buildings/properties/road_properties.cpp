/*
 * Builds the single road definition; the root constructor fetches the SectionKey section and
 * delegates to the one that reads it.
 */
#include "src/buildings/properties/road_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

RoadProperties::RoadProperties(const IPropertyDictionary& dictionary) : GridTileProperties(dictionary, false) {}

RoadProperties::RoadProperties(const IPropertyDictionaryRoot& root)
    : RoadProperties(root.GetPropertyDictionary(SectionKey)) {}

}  // namespace isle
