/*
 * Ties the shared happiness definition to the decoration kind: the constructor supplies the
 * building type and multipliers, while the happiness table is read by the base.
 */
#include "src/buildings/properties/decoration_building_properties.h"

namespace isle {

// The base arguments are evaluated before this object's own part exists, which works because
// GetMultipliers is static and uses no member.
DecorationBuildingProperties::DecorationBuildingProperties(const IPropertyDictionary& dictionary,
                                                           const BuildingXpSourcesProperties& xpSources,
                                                           const MultiplierProperties& multipliers)
    : HappinessBuildingProperties(dictionary, xpSources, multipliers, BuildingType::Decoration, GetMultipliers()) {}

std::vector<std::unique_ptr<DecorationBuildingProperties>> DecorationBuildingProperties::CreateAll(
    const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
    const MultiplierProperties& multipliers) {
  return CreateAllOfType<DecorationBuildingProperties>(root, xpSources, multipliers);
}

}  // namespace isle
