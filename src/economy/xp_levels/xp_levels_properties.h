// The experience levels of the balance data: one entry per level from 0 up, each with the total
// experience at which it is reached and its reward. The last entry caps the wallet's experience.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "src/economy/currencies/currencies.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;
class MultiplierProperties;

class XPLevelProperties {
 public:
  XPLevelProperties(const IPropertyDictionary& dictionary, const MultiplierProperties& multipliers);

  std::int32_t Level() const { return _level; }
  // Cumulative: the total experience at which this level is reached.
  std::int64_t XpNeeded() const { return _xpNeeded; }
  const Currencies& Reward() const { return _reward; }

 private:
  std::int32_t _level;
  std::int64_t _xpNeeded;
  Currencies _reward;
};

class XPLevelsProperties {
 public:
  static constexpr std::string_view SectionKey = "xpLevels";
  static constexpr std::string_view LevelType = "xpLevel";

  // Throws PropertiesException for a missing section or key, and when the levels do not run from 0
  // without a gap (levels are looked up by position).
  XPLevelsProperties(const IPropertyDictionaryRoot& root, const MultiplierProperties& multipliers);

  std::int32_t MaxLevel() const { return _levels.back().Level(); }
  std::int64_t MaxXP() const { return _levels.back().XpNeeded(); }

  // None for a level below 0 or beyond the last.
  const XPLevelProperties* GetLevelProperties(std::int32_t level) const;
  // The level is clamped into the known levels.
  std::int64_t GetXpRequiredForLevel(std::int32_t level) const;

 private:
  std::vector<XPLevelProperties> _levels;  // sorted by level; position == level
};

}  // namespace isle
