// The pieces of music the game plays; a scene requests one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Gives each piece of music a fixed number and, through the EnumNames specialization below, the
// text that names it. The numbers are written out, with a gap before 20, so a piece can be added
// without moving the others.
enum class MusicClip : std::int32_t {
  None = 0,
  WelcomeScreen = 1,
  WorldMap = 2,
  BeachIsland = 3,
  GrassIsland = 4,
  WaterIsland = 5,
  SnowIsland = 6,
  RockIsland = 7,
  CatchingCrooks = 20,
};

// A new member needs a row here and a larger array size. The compiler rejects more rows than the
// size allows, but a member without a row goes unnoticed.
template <>
struct EnumNames<MusicClip> {
  using E = MusicClip;
  static constexpr std::string_view kTypeName = "MusicClip";
  static constexpr std::array<EnumName<E>, 9> kValues{{{"None", E::None},
                                                       {"WelcomeScreen", E::WelcomeScreen},
                                                       {"WorldMap", E::WorldMap},
                                                       {"BeachIsland", E::BeachIsland},
                                                       {"GrassIsland", E::GrassIsland},
                                                       {"WaterIsland", E::WaterIsland},
                                                       {"SnowIsland", E::SnowIsland},
                                                       {"RockIsland", E::RockIsland},
                                                       {"CatchingCrooks", E::CatchingCrooks}}};
};

}  // namespace isle
