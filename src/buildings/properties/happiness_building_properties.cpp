/*
 * Adds the happiness table to the common building definition, for the kinds that derive from it.
 */
#include "src/buildings/properties/happiness_building_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

// The building type and multipliers pass straight through to the base. The table is read after the
// base is built, and its numbers are stored as they stand in the section, with no multiplier
// applied here.
HappinessBuildingProperties::HappinessBuildingProperties(const IPropertyDictionary& dictionary,
                                                         const BuildingXpSourcesProperties& xpSources,
                                                         const MultiplierProperties& multipliers,
                                                         isle::BuildingType buildingType,
                                                         const BuildingPropertyMultipliers& kindMultipliers)
    : BuildingProperties(dictionary, xpSources, multipliers, buildingType, kindMultipliers),
      _happinessPerLevel(dictionary.GetPropertyList<std::int32_t>("happiness")) {}

}  // namespace isle
