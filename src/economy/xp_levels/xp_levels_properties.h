// The experience levels of the balance data: one entry per level from 0 up, each with the total
// experience at which it is reached and its reward. The last entry caps the wallet's experience.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/decimal.h"
#include "src/economy/currencies/currencies.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class BuildingProperties;
class BuildingPropertiesList;
class IPropertyDictionary;
class IPropertyDictionaryRoot;
class MultiplierProperties;

class XPLevelProperties {
 public:
  // buildings may be null: then no building unlocks at the level.
  XPLevelProperties(const IPropertyDictionary& dictionary, const MultiplierProperties& multipliers,
                    const BuildingPropertiesList* buildings);

  std::int32_t Level() const { return _level; }
  // Cumulative: the total experience at which this level is reached.
  std::int64_t XpNeeded() const { return _xpNeeded; }
  const Currencies& Reward() const { return _reward; }
  // The shop's buildings that unlock at this level, in catalogue order; found once.
  const std::vector<const BuildingProperties*>& Buildings() const;

 private:
  std::int32_t _level;
  std::int64_t _xpNeeded;
  Currencies _reward;
  const BuildingPropertiesList* _buildingPropertiesList;
  mutable std::optional<std::vector<const BuildingProperties*>> _buildings;
};

class XPLevelsProperties {
 public:
  static constexpr std::string_view SectionKey = "xpLevels";
  static constexpr std::string_view LevelType = "xpLevel";

  // Throws PropertiesException for a missing section or key, and when the levels do not run from 0
  // without a gap or a repeat (levels are looked up by position), or a level needs less experience
  // than the one before.
  XPLevelsProperties(const IPropertyDictionaryRoot& root, const MultiplierProperties& multipliers,
                     const BuildingPropertiesList* buildings = nullptr);

  std::int32_t MaxLevel() const { return _levels.back().Level(); }
  std::int64_t MaxXP() const { return _levels.back().XpNeeded(); }
  // Servers may switch the level-up bonus ad on and off while the game runs.
  const PersistentProperty<bool>& LevelUpBonusCashRewardAdEnabled() const { return _levelUpBonusCashRewardAdEnabled; }
  const engine::Decimal& LevelUpBonusCashRewardAdMultiplier() const { return _levelUpBonusCashRewardAdMultiplier; }

  // None for a level below 0 or beyond the last.
  const XPLevelProperties* GetLevelProperties(std::int32_t level) const;
  // The level is clamped into the known levels.
  std::int64_t GetXpRequiredForLevel(std::int32_t level) const;

 private:
  std::vector<XPLevelProperties> _levels;  // sorted by level; position == level
  PersistentProperty<bool> _levelUpBonusCashRewardAdEnabled;
  engine::Decimal _levelUpBonusCashRewardAdMultiplier;
};

}  // namespace isle
