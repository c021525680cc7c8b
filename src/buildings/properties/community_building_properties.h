// The definition of community buildings, which make the town happier.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/buildings/properties/happiness_building_properties.h"

namespace isle {

// Adds no data of its own. The happiness base has a protected constructor, and this class makes it
// usable by fixing the building type and multipliers that the base leaves open.
class CommunityBuildingProperties final : public HappinessBuildingProperties {
 public:
  // Appears in the not-found message when an amount list is read for this class, so it is separate
  // from the lowercase TypeName.
  static constexpr std::string_view ClassName = "CommunityBuildingProperties";
  static constexpr std::string_view TypeName = "community";

  CommunityBuildingProperties(const IPropertyDictionary& dictionary, const BuildingXpSourcesProperties& xpSources,
                              const MultiplierProperties& multipliers);

  static std::vector<std::unique_ptr<CommunityBuildingProperties>> CreateAll(
      const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
      const MultiplierProperties& multipliers);
  // Static and constexpr, so the multipliers can be had without a definition at hand.
  static constexpr BuildingPropertyMultipliers GetMultipliers() {
    return BuildingPropertyMultipliers::Block(MultiplierType::Community_TimedConstructionCostCash);
  }
};

}  // namespace isle
