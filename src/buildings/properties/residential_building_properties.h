// The definition of residential houses, where the town's people live.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "src/buildings/properties/building_properties.h"

namespace isle {

// The people list is kept as read. The shipped balance test expects one entry for each level from
// 0 up to MaximumLevel(), so a house with a maximum level of 2 needs three.
class ResidentialBuildingProperties final : public BuildingProperties, public IResidentialBuildingProperties {
 public:
  static constexpr std::string_view ClassName = "ResidentialBuildingProperties";
  static constexpr std::string_view TypeName = "residential";

  ResidentialBuildingProperties(const IPropertyDictionary& dictionary, const BuildingXpSourcesProperties& xpSources,
                                const MultiplierProperties& multipliers);

  static std::vector<std::unique_ptr<ResidentialBuildingProperties>> CreateAll(
      const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
      const MultiplierProperties& multipliers);
  // Needs no instance, because the constructor calls it for an argument of the base, before
  // _peoplePerLevel is built.
  static constexpr BuildingPropertyMultipliers GetMultipliers() {
    return BuildingPropertyMultipliers::Block(MultiplierType::Residential_TimedConstructionCostCash);
  }

  // Refers to the list inside this definition, so the reference must not outlive it.
  const std::vector<std::int32_t>& PeoplePerLevel() const override { return _peoplePerLevel; }

 private:
  std::vector<std::int32_t> _peoplePerLevel;
};

}  // namespace isle
