/*
 * Builds scenery definitions, one from each section whose type is TypeName, each with a float
 * weight read on top of the grid tile base.
 */
#include "src/buildings/properties/scenery_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

SceneryProperties::SceneryProperties(const IPropertyDictionary& dictionary)
    : GridTileProperties(dictionary, true), _weight(dictionary.GetProperty<float>("weight")) {}

std::vector<std::unique_ptr<SceneryProperties>> SceneryProperties::CreateAll(const IPropertyDictionaryRoot& root) {
  return root.GetPropertyDictionariesWithType(
      TypeName, [](const IPropertyDictionary& section) { return std::make_unique<SceneryProperties>(section); });
}

}  // namespace isle
