#include "src/economy/xp_levels/xp_levels_properties.h"

#include <algorithm>
#include <string>

#include "src/core/feature_flags/multiplier_properties.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

XPLevelProperties::XPLevelProperties(const IPropertyDictionary& dictionary, const MultiplierProperties& multipliers)
    : _level(dictionary.GetProperty<std::int32_t>("level")),
      _xpNeeded(dictionary.GetProperty<std::int64_t>("xpNeeded")),
      _reward(multipliers.MultiplyProperty(dictionary.GetProperty<Currencies>("reward"), CurrencyType::Cash,
                                           MultiplierType::LevelUpCashReward)) {}

XPLevelsProperties::XPLevelsProperties(const IPropertyDictionaryRoot& root, const MultiplierProperties& multipliers) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(SectionKey);
  _levels = section.GetAllNestedPropertyDictionariesWithType(
      LevelType, [&](const IPropertyDictionary& entry) { return XPLevelProperties(entry, multipliers); });
  std::sort(_levels.begin(), _levels.end(),
            [](const XPLevelProperties& a, const XPLevelProperties& b) { return a.Level() < b.Level(); });
  if (_levels.empty()) throw PropertiesException("No experience levels in '" + std::string(SectionKey) + "'");
  for (std::size_t i = 0; i < _levels.size(); ++i) {
    if (_levels[i].Level() != static_cast<std::int32_t>(i)) {
      throw PropertiesException("Experience levels in '" + std::string(SectionKey) + "' must run from 0 without gaps; " +
                                "found level " + std::to_string(_levels[i].Level()) + " at position " +
                                std::to_string(i));
    }
  }
}

const XPLevelProperties* XPLevelsProperties::GetLevelProperties(std::int32_t level) const {
  if (level < 0 || static_cast<std::size_t>(level) >= _levels.size()) return nullptr;
  return &_levels[static_cast<std::size_t>(level)];
}

std::int64_t XPLevelsProperties::GetXpRequiredForLevel(std::int32_t level) const {
  const std::int32_t last = static_cast<std::int32_t>(_levels.size()) - 1;
  return _levels[static_cast<std::size_t>(std::clamp(level, 0, last))].XpNeeded();
}

}  // namespace isle
