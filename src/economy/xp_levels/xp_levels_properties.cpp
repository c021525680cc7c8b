/*
 * Turns the balance data's level entries into a sorted list, checks it once while loading, and
 * answers later lookups by index. The checks in the constructor are what allow the other methods
 * to use a level as a position and to read the last entry without testing for an empty list. The
 * buildings of a level are searched for separately, when they are first asked for.
 */
#include "src/economy/xp_levels/xp_levels_properties.h"

#include <algorithm>
#include <string>

#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// The cash multiplier is applied here, so Reward() already holds the final amounts: with 1.5, a
// reward of 100 cash and 2 gold becomes 150 cash and 2 gold.
XPLevelProperties::XPLevelProperties(const IPropertyDictionary& dictionary, const MultiplierProperties& multipliers,
                                     const BuildingPropertiesList* buildings)
    : _level(dictionary.GetProperty<std::int32_t>("level")),
      _xpNeeded(dictionary.GetProperty<std::int64_t>("xpNeeded")),
      _reward(multipliers.MultiplyProperty(dictionary.GetProperty<Currencies>("reward"), CurrencyType::Cash,
                                           MultiplierType::LevelUpCashReward)),
      _buildingPropertiesList(buildings) {}

const std::vector<const BuildingProperties*>& XPLevelProperties::Buildings() const {
  // The optional tells "not searched yet" from "searched, none found", so an empty result is not
  // searched for again. The building list is read on the first call, not in the constructor, and
  // must still exist then.
  if (!_buildings) {
    _buildings.emplace();
    if (_buildingPropertiesList != nullptr) {
      *_buildings = _buildingPropertiesList->GetBuildings(
          BuildingAvailability::Shop, BuildingType::All, [this](const BuildingProperties& building) {
            // A building can have several unlock levels and is listed under each of them.
            const std::vector<std::int32_t>& levels = building.UnlockLevels();
            return std::find(levels.begin(), levels.end(), _level) != levels.end();
          });
    }
  }
  return *_buildings;
}

// Without their keys the bonus ad is off and its multiplier is one.
XPLevelsProperties::XPLevelsProperties(const IPropertyDictionaryRoot& root, const MultiplierProperties& multipliers,
                                       const BuildingPropertiesList* buildings)
    : _levelUpBonusCashRewardAdEnabled(root.GetPropertyDictionary(SectionKey), "levelUpBonusCashRewardAdEnabled", false),
      _levelUpBonusCashRewardAdMultiplier(root.GetPropertyDictionary(SectionKey).GetOptionalProperty<engine::Decimal>(
          "levelUpBonusCashRewardAdMultiplier", engine::Decimal::One)) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(SectionKey);
  _levels = section.GetAllNestedPropertyDictionariesWithType(LevelType, [&](const IPropertyDictionary& entry) {
    return XPLevelProperties(entry, multipliers, buildings);
  });
  // Sorting has to come before the checks below, which compare each entry with its position and
  // its predecessor.
  std::sort(_levels.begin(), _levels.end(),
            [](const XPLevelProperties& a, const XPLevelProperties& b) { return a.Level() < b.Level(); });
  const std::string where = "'" + std::string(SectionKey) + "'";
  if (_levels.empty()) throw PropertiesException("No experience levels in " + where);
  for (std::size_t i = 0; i < _levels.size(); ++i) {
    // One comparison finds both gaps and repeats: levels 0, 2 fail at position 1, and levels 0, 1,
    // 1 fail at position 2.
    if (_levels[i].Level() != static_cast<std::int32_t>(i)) {
      throw PropertiesException("Experience levels in " + where + " must run from 0 without gaps or repeats; found level " +
                                std::to_string(_levels[i].Level()) + " at position " + std::to_string(i));
    }
    // Only a fall is rejected; two neighbouring levels may share a threshold.
    if (i > 0 && _levels[i].XpNeeded() < _levels[i - 1].XpNeeded()) {
      throw PropertiesException("Experience level " + std::to_string(i) + " in " + where + " needs " +
                                std::to_string(_levels[i].XpNeeded()) + " experience, less than level " +
                                std::to_string(i - 1) + " (" + std::to_string(_levels[i - 1].XpNeeded()) + ")");
    }
  }
}

const XPLevelProperties* XPLevelsProperties::GetLevelProperties(std::int32_t level) const {
  // The list does not change after construction, so the returned pointer stays usable as long as
  // this object lives.
  if (level < 0 || static_cast<std::size_t>(level) >= _levels.size()) return nullptr;
  return &_levels[static_cast<std::size_t>(level)];
}

std::int64_t XPLevelsProperties::GetXpRequiredForLevel(std::int32_t level) const {
  // At least 0, because the constructor rejects an empty list; std::clamp needs its lower bound
  // not to exceed the upper. With levels 0 to 2, level -5 gives the threshold of level 0 and level
  // 9 that of level 2.
  const std::int32_t last = static_cast<std::int32_t>(_levels.size()) - 1;
  return _levels[static_cast<std::size_t>(std::clamp(level, 0, last))].XpNeeded();
}

}  // namespace isle
