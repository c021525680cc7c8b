/*
 * Builds residential definitions from balance sections: the shared building base gets the section,
 * the XP sources and the multipliers, and the constructor adds the per-level list of people.
 */
#include "src/buildings/properties/residential_building_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

// BuildingType::Residential is fixed here and not read from the section, so an object of this
// class reports that type whatever the section says.
ResidentialBuildingProperties::ResidentialBuildingProperties(const IPropertyDictionary& dictionary,
                                                             const BuildingXpSourcesProperties& xpSources,
                                                             const MultiplierProperties& multipliers)
    : BuildingProperties(dictionary, xpSources, multipliers, BuildingType::Residential, GetMultipliers()),
      _peoplePerLevel(dictionary.GetPropertyList<std::int32_t>("people")) {}

std::vector<std::unique_ptr<ResidentialBuildingProperties>> ResidentialBuildingProperties::CreateAll(
    const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
    const MultiplierProperties& multipliers) {
  return CreateAllOfType<ResidentialBuildingProperties>(root, xpSources, multipliers);
}

}  // namespace isle
