// The definition of a regular building: its tile part and the whole economy of the building read
// from its balance section. Global multipliers are applied while reading, each kind with its own
// set, so the rest of the game sees final values; later changes of a multiplier do not change a
// definition already built.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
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
  // What GetNextUnlockLevel gives when no later level unlocks another copy.
  static constexpr std::int32_t NoNextUnlockLevel = std::numeric_limits<std::int32_t>::max();

  GameContext Context() const override { return GameContext::Default; }
  const LocalizedString& LocalizedName() const override { return _localizedName; }
  isle::BuildingType BuildingType() const override { return _buildingType; }
  isle::BuildingRarity BuildingRarity() const override { return _buildingRarity; }
  BuildingAvailability Availability() const { return _availability; }

  const Currency& ConstructionReward() const override { return _constructionReward; }
  const Currency& BaseConstructionCost() const override { return _baseConstructionCost; }
  std::int64_t ConstructionInstantGoldCost() const override { return _constructionInstantGoldCost; }
  std::int32_t ConstructionDurationSeconds() const override { return _constructionDurationSeconds; }
  std::int32_t ConstructionCranes() const { return _constructionCranes; }
  std::int64_t GoldCostAtMax() const override { return _goldCostAtMax; }
  std::int32_t DemolishDurationSeconds() const { return _demolishDurationSeconds; }
  std::int32_t DemolishCranes() const { return _demolishCranes; }
  bool CheckForRoad() const override { return _checkForRoad; }
  bool Movable() const { return _movable; }
  bool Destructible() const { return _destructible; }

  // Per level from the first upgrade on; their count is the maximum level.
  const std::vector<Currency>& TimedUpgradeCosts() const { return _timedUpgradeCosts; }
  const std::vector<Currency>& TimedUpgradeRewards() const override { return _timedUpgradeRewards; }
  const std::vector<std::int32_t>& TimedUpgradeDurationsSeconds() const { return _timedUpgradeDurationsSeconds; }
  std::int32_t TimedUpgradeCranes() const { return _timedUpgradeCranes; }
  const std::vector<Currency>& InstantUpgradeCosts() const { return _instantUpgradeCosts; }
  const std::vector<Currency>& InstantUpgradeRewards() const override { return _instantUpgradeRewards; }
  std::int32_t MaximumLevel() const override { return static_cast<std::int32_t>(_timedUpgradeCosts.size()); }

  // The levels at which one more copy may be bought, in balance order.
  const std::vector<std::int32_t>& UnlockLevels() const { return _unlockLevels; }
  const Currency& SilverKeysConstructionCost() const { return _silverKeysConstructionCost; }
  const Currency& GoldKeysConstructionCost() const { return _goldKeysConstructionCost; }
  std::int64_t GoldCostIncrement() const { return _goldCostIncrement; }
  std::int64_t GoldCostMaxIncrementValue() const { return _goldCostMaxIncrementValue; }
  const std::vector<std::string>& Tags() const { return _tags; }
  bool HasStoep() const override { return _hasStoep; }
  bool GroupInWarehouse() const override { return _buildingType == isle::BuildingType::Decoration; }

  // Only a positive reward; experience only from the ways of obtaining that award it.
  bool CanReceiveConstructionReward(BuildingObtainSource obtainSource) const override;
  bool IsUnlocked(std::int32_t level) const;
  // The first unlock level above level, in list order; NoNextUnlockLevel when there is none.
  std::int32_t GetNextUnlockLevel(std::int32_t level) const;
  BuildingObtainSource GetShopObtainSource() const;
  // Common buildings cost silver keys in a key deal, the rarer ones gold keys.
  const Currency& GetKeyDealCost() const;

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
  // Declared in the order the keys are read.
  isle::BuildingType _buildingType;
  Currency _constructionReward;
  Currency _baseConstructionCost;
  std::int64_t _constructionInstantGoldCost;
  std::int32_t _constructionDurationSeconds;
  std::int32_t _constructionCranes;
  std::int64_t _goldCostAtMax;
  std::int32_t _demolishDurationSeconds;
  std::int32_t _demolishCranes;
  bool _checkForRoad;
  bool _movable;
  bool _destructible;
  LocalizedString _localizedName;
  std::vector<Currency> _timedUpgradeCosts;
  std::vector<Currency> _timedUpgradeRewards;
  std::vector<std::int32_t> _timedUpgradeDurationsSeconds;
  std::int32_t _timedUpgradeCranes;
  std::vector<Currency> _instantUpgradeCosts;
  std::vector<Currency> _instantUpgradeRewards;
  std::vector<std::int32_t> _unlockLevels;
  Currency _silverKeysConstructionCost;
  Currency _goldKeysConstructionCost;
  BuildingAvailability _availability;
  isle::BuildingRarity _buildingRarity;
  std::int64_t _goldCostIncrement;
  std::int64_t _goldCostMaxIncrementValue;
  std::vector<std::string> _tags;
  bool _hasStoep;
  const BuildingXpSourcesProperties* _xpSources;
};

}  // namespace isle
