// The definition of a building that makes the town happier, by a table per level.
#pragma once

#include <cstdint>
#include <vector>

#include "src/buildings/properties/building_properties.h"

namespace isle {

class HappinessBuildingProperties : public BuildingProperties, public IHappinessBuildingProperties {
 public:
  const std::vector<std::int32_t>& HappinessPerLevel() const override { return _happinessPerLevel; }

 protected:
  HappinessBuildingProperties(const IPropertyDictionary& dictionary, const BuildingXpSourcesProperties& xpSources,
                              const MultiplierProperties& multipliers, isle::BuildingType buildingType,
                              const BuildingPropertyMultipliers& kindMultipliers);

 private:
  std::vector<std::int32_t> _happinessPerLevel;
};

}  // namespace isle
