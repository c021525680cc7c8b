// The leagues of a leaderboard event island: ranges of 0-based ranks, each with its reward and the
// look it is shown with, and the score the event ranks its players by.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "src/economy/currencies/reward/reward.h"
#include "src/foundations/utilities/range.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

class IBuildingPropertiesList;
class IPropertyDictionary;

enum class EventLeaderboardScoreType : std::int32_t {
  Unknown = -1,
  Happiness = 0,
  Population = 1,
  Employees = 2,
  Currency_LEI_Cranes = 3,
  Currency_LEI_Cash = 4,
  Currency_LEI_Points = 5,
};

template <>
struct EnumNames<EventLeaderboardScoreType> {
  using E = EventLeaderboardScoreType;
  static constexpr std::string_view kTypeName = "EventLeaderboardScoreType";
  static constexpr std::array<EnumName<E>, 7> kValues{{{"Unknown", E::Unknown},
                                                       {"Happiness", E::Happiness},
                                                       {"Population", E::Population},
                                                       {"Employees", E::Employees},
                                                       {"Currency_LEI_Cranes", E::Currency_LEI_Cranes},
                                                       {"Currency_LEI_Cash", E::Currency_LEI_Cash},
                                                       {"Currency_LEI_Points", E::Currency_LEI_Points}}};
};

// Only the look of a league; the order of the leagues decides which is above which.
enum class LEILeagueType : std::int32_t { Diamond = 0, Gold = 1, Silver = 2, Bronze = 3 };

template <>
struct EnumNames<LEILeagueType> {
  using E = LEILeagueType;
  static constexpr std::string_view kTypeName = "LEILeagueType";
  static constexpr std::array<EnumName<E>, 4> kValues{
      {{"Diamond", E::Diamond}, {"Gold", E::Gold}, {"Silver", E::Silver}, {"Bronze", E::Bronze}}};
};

class LEILeagueProperties {
 public:
  static constexpr std::string_view TypeName = "leaderboardEventIslandEventLeague";
  static constexpr std::int64_t OpenEnd = std::numeric_limits<std::int64_t>::max();

  // Throws PropertiesException for a missing type or range or an unknown reward building; a maximum
  // of -1 is the open end.
  LEILeagueProperties(const IPropertyDictionary& dictionary, const IBuildingPropertiesList& mainList);

  const std::string& BaseKey() const { return _baseKey; }
  LEILeagueType LeagueType() const { return _leagueType; }
  const isle::Range<std::int64_t>& Range() const { return _range; }
  bool HasOpenEnd() const { return _range.Maximum == OpenEnd; }
  const isle::Reward& Reward() const { return _reward; }

 private:
  std::string _baseKey;
  LEILeagueType _leagueType;
  isle::Range<std::int64_t> _range;
  isle::Reward _reward;
};

class LEILeaguesProperties {
 public:
  LEILeaguesProperties() = default;
  // The leagues nested in the section, best ranks first.
  LEILeaguesProperties(const IPropertyDictionary& section, const IBuildingPropertiesList& mainList);

  const std::vector<LEILeagueProperties>& LeaguePropertiesList() const { return _leagues; }
  // The first league holding the rank, else the last one; null only without leagues.
  const LEILeagueProperties* GetLeagueProperties(std::int64_t rank) const;
  // The league just above; null for the first league or one not in the list.
  const LEILeagueProperties* GetSuperiorLeagueProperties(const LEILeagueProperties& league) const;

 private:
  std::vector<LEILeagueProperties> _leagues;
};

}  // namespace isle
