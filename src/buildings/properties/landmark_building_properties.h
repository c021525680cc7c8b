// The definition of landmarks, which boost the buildings around them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/buildings/properties/building_properties.h"

namespace isle {

class LandmarkBuildingProperties final : public BuildingProperties {
 public:
  static constexpr std::string_view ClassName = "LandmarkBuildingProperties";
  static constexpr std::string_view TypeName = "landmark";

  LandmarkBuildingProperties(const IPropertyDictionary& dictionary, const BuildingXpSourcesProperties& xpSources,
                             const MultiplierProperties& multipliers);

  static std::vector<std::unique_ptr<LandmarkBuildingProperties>> CreateAll(
      const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
      const MultiplierProperties& multipliers);
  static constexpr BuildingPropertyMultipliers GetMultipliers() {
    return BuildingPropertyMultipliers::Block(MultiplierType::Landmark_TimedConstructionCostCash);
  }
};

}  // namespace isle
