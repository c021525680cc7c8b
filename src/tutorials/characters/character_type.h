// The game's characters who speak to the player in balloons.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Gives each speaking character a fixed number and, through the EnumNames specialisation, the text
// name paired with it. The number 2 is unused.
enum class CharacterType : std::int32_t {
  Rudo = 0,
  WheelOfFortune = 1,
  WeeklyChallengesEvent = 3,
  CurrencyTrader = 4,
  EventIslandEvent = 5,
  LeaderboardEventIslandEvent = 6,
};

template <>
struct EnumNames<CharacterType> {
  using E = CharacterType;
  static constexpr std::string_view kTypeName = "CharacterType";
  // Look entries up by their value, not by position: CurrencyTrader has value 4 but sits at index
  // 3. A new enumerator needs its own entry here and a larger array size.
  static constexpr std::array<EnumName<E>, 6> kValues{{{"Rudo", E::Rudo},
                                                       {"WheelOfFortune", E::WheelOfFortune},
                                                       {"WeeklyChallengesEvent", E::WeeklyChallengesEvent},
                                                       {"CurrencyTrader", E::CurrencyTrader},
                                                       {"EventIslandEvent", E::EventIslandEvent},
                                                       {"LeaderboardEventIslandEvent", E::LeaderboardEventIslandEvent}}};
};

}  // namespace isle
