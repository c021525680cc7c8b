/*
 * Builds landmark definitions from balance sections: the shared building base gets the section,
 * the XP sources and the multipliers, and the constructor adds the two per-level boost lists.
 */
#include "src/buildings/properties/landmark_building_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

// The base is built first and the lists after it, in the order the header declares them. Both
// lists come from the same section as the base's own figures.
LandmarkBuildingProperties::LandmarkBuildingProperties(const IPropertyDictionary& dictionary,
                                                       const BuildingXpSourcesProperties& xpSources,
                                                       const MultiplierProperties& multipliers)
    : BuildingProperties(dictionary, xpSources, multipliers, BuildingType::Landmark, GetMultipliers()),
      _boostPercentagePerLevel(dictionary.GetPropertyList<std::int32_t>("boostPercentage")),
      _boostTilesPerLevel(dictionary.GetPropertyList<std::int32_t>("boostTiles")) {}

std::vector<std::unique_ptr<LandmarkBuildingProperties>> LandmarkBuildingProperties::CreateAll(
    const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
    const MultiplierProperties& multipliers) {
  return CreateAllOfType<LandmarkBuildingProperties>(root, xpSources, multipliers);
}

}  // namespace isle
