// Rules that changed during the game's life and apply by the version a town was started with.
#pragma once

#include "src/core/version/lumo_game_version.h"

namespace isle {

class LegacyFeatureFlags {
 public:
  static inline const LumoGameVersion WaterBuildingsRequireRoadsVersion{1, 3, 0};

  explicit LegacyFeatureFlags(const LumoGameVersion& firstVersion);

  // Towns started before 1.3.0 keep water buildings that need no road.
  bool WaterBuildingsRequireRoads() const { return _waterBuildingsRequireRoads; }

 private:
  bool _waterBuildingsRequireRoads;
};

}  // namespace isle
