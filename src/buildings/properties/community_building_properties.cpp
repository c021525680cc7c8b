/*
 * Ties the shared happiness definition to the community kind: the constructor supplies the
 * building type and the multipliers, and the base classes do the reading.
 */
#include "src/buildings/properties/community_building_properties.h"

namespace isle {

// GetMultipliers is static, so it can be called here for a base argument, before this object's own
// part exists.
CommunityBuildingProperties::CommunityBuildingProperties(const IPropertyDictionary& dictionary,
                                                         const BuildingXpSourcesProperties& xpSources,
                                                         const MultiplierProperties& multipliers)
    : HappinessBuildingProperties(dictionary, xpSources, multipliers, BuildingType::Community, GetMultipliers()) {}

std::vector<std::unique_ptr<CommunityBuildingProperties>> CommunityBuildingProperties::CreateAll(
    const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
    const MultiplierProperties& multipliers) {
  return CreateAllOfType<CommunityBuildingProperties>(root, xpSources, multipliers);
}

}  // namespace isle
