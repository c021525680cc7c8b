/*
 * Turns the league sections of an event into a list ordered by lowest rank and answers lookups on
 * it. Each league parses its own range and reward; the list is then sorted once, and both lookups
 * rely on that order. The pointers they return point into the list, so they last no longer than it
 * does.
 */
#include "src/eventislands/properties/lei_leagues_properties.h"

#include <algorithm>

#include "src/buildings/properties/building_property_dictionary_extensions.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

LEILeagueProperties::LEILeagueProperties(const IPropertyDictionary& dictionary, const IBuildingPropertiesList& mainList)
    : _baseKey(dictionary.BaseKey()),
      _leagueType(dictionary.GetProperty<LEILeagueType>("leagueType")),
      _range(dictionary.GetProperty<isle::Range<std::int64_t>>("range")) {
  // A range of 10 to -1 becomes 10 to the largest 64-bit value, so rank 5000 falls inside it.
  // HasOpenEnd() compares with that same value.
  if (_range.Maximum == -1) _range.Maximum = OpenEnd;
  const std::vector<const IBuildingProperties*> buildings =
      dictionary.HasProperty("buildingRewards")
          ? BuildingPropertyDictionaryExtensions::GetIBuildingPropertiesAmountList(dictionary, mainList,
                                                                                  "buildingRewards")
          : std::vector<const IBuildingProperties*>{};
  _reward = isle::Reward(dictionary.GetOptionalProperty<isle::Currencies>("currencyRewards", isle::Currencies()),
                         buildings, {});
}

LEILeaguesProperties::LEILeaguesProperties(const IPropertyDictionary& section, const IBuildingPropertiesList& mainList)
    : _leagues(section.GetAllNestedPropertyDictionariesWithType(
          LEILeagueProperties::TypeName,
          [&mainList](const IPropertyDictionary& league) { return LEILeagueProperties(league, mainList); })) {
  // Stable, so leagues that start at the same rank keep the order they were read in, which decides
  // the match when ranges overlap.
  std::stable_sort(_leagues.begin(), _leagues.end(), [](const LEILeagueProperties& a, const LEILeagueProperties& b) {
    return a.Range().Minimum < b.Range().Minimum;
  });
}

const LEILeagueProperties* LEILeaguesProperties::GetLeagueProperties(std::int64_t rank) const {
  if (_leagues.empty()) return nullptr;
  for (const LEILeagueProperties& league : _leagues) {
    if (league.Range().ContainsValue(rank)) return &league;
  }
  // With leagues 0 to 9 and 10 to 99, rank 250 gets the second one; a rank in a gap between ranges
  // also ends here.
  return &_leagues.back();
}

const LEILeagueProperties* LEILeaguesProperties::GetSuperiorLeagueProperties(const LEILeagueProperties& league) const {
  for (std::size_t i = 1; i < _leagues.size(); ++i) {
    // Compares addresses, so the argument must be the list's own element: an equal copy gives
    // null. Counting starts at 1 because the first league has none above it.
    if (&_leagues[i] == &league) return &_leagues[i - 1];
  }
  return nullptr;
}

}  // namespace isle
