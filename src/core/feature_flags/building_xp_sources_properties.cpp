/*
 * Reads one flag for each listed way of obtaining a building when constructed, and answers later
 * questions from that map without going back to the dictionary. A missing key becomes a stored
 * true, whereas a source missing from the map gives false.
 */
#include "src/core/feature_flags/building_xp_sources_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

BuildingXpSourcesProperties::BuildingXpSourcesProperties(const IPropertyDictionaryRoot& root) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(SectionKey);
  for (const auto& entry : EnumNames<BuildingObtainSource>::kValues) {
    _sources.emplace(entry.value, section.GetOptionalProperty<bool>(entry.name, true));
  }
}

bool BuildingXpSourcesProperties::ShouldAwardXP(BuildingObtainSource source) const {
  const auto found = _sources.find(source);
  return found != _sources.end() && found->second;
}

}  // namespace isle
