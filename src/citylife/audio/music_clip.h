// The pieces of music the game plays; a scene requests one.
#pragma once

#include <cstdint>

namespace isle {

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

}  // namespace isle
