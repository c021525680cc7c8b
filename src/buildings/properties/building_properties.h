// The definition of a regular building: its tile part, kind, rarity, availability and the rewards
// the catalogue lists. Global multipliers are applied while reading, each kind with its own set,
// so the rest of the game sees final values.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/buildings/properties/building_obtain_source.h"
#include "src/buildings/properties/grid_tile_properties.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/core/feature_flags/multiplier_type.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

class BuildingXpSourcesProperties;
class MultiplierProperties;

// A kind's ten multipliers, a consecutive block of MultiplierType.
struct BuildingPropertyMultipliers {
  MultiplierType TimedConstructionCostCash;
  MultiplierType TimedConstructionCostGold;
  MultiplierType TimedConstructionCostSilverKeys;
  MultiplierType TimedConstructionCostGoldKeys;
  MultiplierType TimedConstructionDuration;
  MultiplierType TimedUpgradeCost;
  MultiplierType TimedUpgradeReward;
  MultiplierType TimedUpgradeDuration;
  MultiplierType InstantUpgradeCost;
  MultiplierType InstantUpgradeReward;

  // The block that starts at first.
  static constexpr BuildingPropertyMultipliers Block(MultiplierType first) {
    const auto at = [first](int offset) { return static_cast<MultiplierType>(static_cast<int>(first) + offset); };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)};
  }
};

class BuildingProperties : public GridTileProperties, public IBuildingProperties {
 public:
  static constexpr std::string_view ClassName = "BuildingProperties";

  isle::BuildingType BuildingType() const override { return _buildingType; }
  isle::BuildingRarity BuildingRarity() const override { return _buildingRarity; }
  BuildingAvailability Availability() const { return _availability; }
  const Currency& ConstructionReward() const override { return _constructionReward; }
  const std::vector<Currency>& TimedUpgradeRewards() const override { return _timedUpgradeRewards; }
  const std::vector<Currency>& InstantUpgradeRewards() const override { return _instantUpgradeRewards; }

  // Only a positive reward; experience only from the ways of obtaining that award it.
  bool CanReceiveConstructionReward(BuildingObtainSource obtainSource) const;

 protected:
  // One definition of kind T per section of the kind's type, in file order.
  template <class T>
  static std::vector<std::unique_ptr<T>> CreateAllOfType(const IPropertyDictionaryRoot& root,
                                                         const BuildingXpSourcesProperties& xpSources,
                                                         const MultiplierProperties& multipliers) {
    return root.GetPropertyDictionariesWithType(T::TypeName, [&](const IPropertyDictionary& section) {
      return std::make_unique<T>(section, xpSources, multipliers);
    });
  }

  // xpSources outlives the definition.
  BuildingProperties(const IPropertyDictionary& dictionary, const BuildingXpSourcesProperties& xpSources,
                     const MultiplierProperties& multipliers, isle::BuildingType buildingType,
                     const BuildingPropertyMultipliers& kindMultipliers);

 private:
  isle::BuildingType _buildingType;
  Currency _constructionReward;
  std::vector<Currency> _timedUpgradeRewards;
  std::vector<Currency> _instantUpgradeRewards;
  BuildingAvailability _availability;
  isle::BuildingRarity _buildingRarity;
  const BuildingXpSourcesProperties* _xpSources;
};

}  // namespace isle
