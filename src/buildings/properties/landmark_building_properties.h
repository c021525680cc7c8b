// The definition of landmarks, which boost the buildings around them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "src/buildings/properties/building_properties.h"

namespace isle {

// The constructor keeps the lists as they are read, so their length is up to the balance file. The
// shipped balance test expects MaximumLevel() + 1 entries in each, so a landmark with a maximum
// level of 3 needs four.
class LandmarkBuildingProperties final : public BuildingProperties, public ILandmarkBuildingProperties {
 public:
  static constexpr std::string_view ClassName = "LandmarkBuildingProperties";
  // The text a landmark's section carries in its type key, as in "type = landmark". Change it only
  // together with the balance data.
  static constexpr std::string_view TypeName = "landmark";

  LandmarkBuildingProperties(const IPropertyDictionary& dictionary, const BuildingXpSourcesProperties& xpSources,
                             const MultiplierProperties& multipliers);

  static std::vector<std::unique_ptr<LandmarkBuildingProperties>> CreateAll(
      const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
      const MultiplierProperties& multipliers);
  // Static, so that the constructor can pass the result to the base before this object's own
  // members exist.
  static constexpr BuildingPropertyMultipliers GetMultipliers() {
    return BuildingPropertyMultipliers::Block(MultiplierType::Landmark_TimedConstructionCostCash);
  }

  const std::vector<std::int32_t>& BoostPercentagePerLevel() const override { return _boostPercentagePerLevel; }
  const std::vector<std::int32_t>& BoostTilesPerLevel() const override { return _boostTilesPerLevel; }

 private:
  std::vector<std::int32_t> _boostPercentagePerLevel;
  std::vector<std::int32_t> _boostTilesPerLevel;
};

}  // namespace isle
