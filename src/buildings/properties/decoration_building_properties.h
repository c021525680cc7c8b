// The definition of decorations, which make the town happier and are kept together in the warehouse.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/buildings/properties/happiness_building_properties.h"

namespace isle {

// Differs from the community kind only in its names, building type and construction cost
// multiplier; the happiness table and its accessor come from the base, so a change there affects
// both kinds.
class DecorationBuildingProperties final : public HappinessBuildingProperties {
 public:
  // Used as the kind's name in the not-found message of an amount list read for this class.
  static constexpr std::string_view ClassName = "DecorationBuildingProperties";
  static constexpr std::string_view TypeName = "decoration";

  DecorationBuildingProperties(const IPropertyDictionary& dictionary, const BuildingXpSourcesProperties& xpSources,
                               const MultiplierProperties& multipliers);

  static std::vector<std::unique_ptr<DecorationBuildingProperties>> CreateAll(
      const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
      const MultiplierProperties& multipliers);
  // The constructor passes this block to the base, so it must stay callable without an object.
  static constexpr BuildingPropertyMultipliers GetMultipliers() {
    return BuildingPropertyMultipliers::Block(MultiplierType::Decoration_TimedConstructionCostCash);
  }
};

}  // namespace isle
