// The kinds of currency. A currency names its kind by the kind's name, as the balance data and
// saves write it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class CurrencyType : std::int32_t {
  Unknown = -1,
  Cash = 0,
  Gold = 1,
  XP = 2,
  SilverKey = 3,
  GoldKey = 4,
  Token = 5,
  Crane = 6,
  LeaderboardEventIsland_Crane = 7,
  LeaderboardEventIsland_Cash = 8,
  LeaderboardEventIsland_Points = 9,
  LevelUp = 10,
  WoodenTreasureChest = 13,
  SilverTreasureChest = 14,
  GoldTreasureChest = 15,
  DiamondTreasureChest = 16,
  DiamondKey = 17,
  WeeklyChallengeEventScore = 18,
  LevelPercentage = 27,
  Crane12h = 32,
  Crane18h = 33,
  Crane24h = 34,
  Crane48h = 35,
  Crane72h = 36,
  EventIsland_Crane = 38,
  EventIsland_Currency1 = 39,
};

template <>
struct EnumNames<CurrencyType> {
  using E = CurrencyType;
  static constexpr std::string_view kTypeName = "CurrencyType";
  static constexpr std::array<EnumName<E>, 26> kValues{{
      {"Unknown", E::Unknown},
      {"Cash", E::Cash},
      {"Gold", E::Gold},
      {"XP", E::XP},
      {"SilverKey", E::SilverKey},
      {"GoldKey", E::GoldKey},
      {"Token", E::Token},
      {"Crane", E::Crane},
      {"LeaderboardEventIsland_Crane", E::LeaderboardEventIsland_Crane},
      {"LeaderboardEventIsland_Cash", E::LeaderboardEventIsland_Cash},
      {"LeaderboardEventIsland_Points", E::LeaderboardEventIsland_Points},
      {"LevelUp", E::LevelUp},
      {"WoodenTreasureChest", E::WoodenTreasureChest},
      {"SilverTreasureChest", E::SilverTreasureChest},
      {"GoldTreasureChest", E::GoldTreasureChest},
      {"DiamondTreasureChest", E::DiamondTreasureChest},
      {"DiamondKey", E::DiamondKey},
      {"WeeklyChallengeEventScore", E::WeeklyChallengeEventScore},
      {"LevelPercentage", E::LevelPercentage},
      {"Crane12h", E::Crane12h},
      {"Crane18h", E::Crane18h},
      {"Crane24h", E::Crane24h},
      {"Crane48h", E::Crane48h},
      {"Crane72h", E::Crane72h},
      {"EventIsland_Crane", E::EventIsland_Crane},
      {"EventIsland_Currency1", E::EventIsland_Currency1},
  }};
};

struct CurrencyEnumExtensions {
  // The kind's name, the name a currency of that kind carries; the digits of a number no kind has.
  static std::string ToCurrencyString(CurrencyType type);
  // The kind named exactly so, white space around the name ignored; "Invalid" gives Unknown, and any
  // other unknown name Unknown with a warning in the log.
  static CurrencyType ToCurrencyType(std::string_view name);
  // The cranes that last a number of hours.
  static bool IsTemporaryCrane(CurrencyType type);
};

}  // namespace isle
