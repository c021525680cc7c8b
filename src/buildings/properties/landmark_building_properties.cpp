#include "src/buildings/properties/landmark_building_properties.h"

namespace isle {

LandmarkBuildingProperties::LandmarkBuildingProperties(const IPropertyDictionary& dictionary,
                                                       const BuildingXpSourcesProperties& xpSources,
                                                       const MultiplierProperties& multipliers)
    : BuildingProperties(dictionary, xpSources, multipliers, BuildingType::Landmark, GetMultipliers()) {}

std::vector<std::unique_ptr<LandmarkBuildingProperties>> LandmarkBuildingProperties::CreateAll(
    const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
    const MultiplierProperties& multipliers) {
  return CreateAllOfType<LandmarkBuildingProperties>(root, xpSources, multipliers);
}

}  // namespace isle
