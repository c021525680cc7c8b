// The game's scenes, registered by name: the first scene, the language selection, the welcome and
// game scenes, and the two loader scenes that cover a change of scene.
#pragma once

#include <string_view>

#include "engine/base/vector.h"

namespace isle {

struct GameScenes {
  static constexpr std::string_view Start = "Start";
  static constexpr std::string_view LanguageSelect = "LanguageSelect";
  static constexpr std::string_view Welcome = "Welcome";
  static constexpr std::string_view Game = "Game";
  static constexpr std::string_view Loading = "Loading";
  static constexpr std::string_view SplashKorvel = "SplashKorvel";

  // The loading screens sit far from the towns, so that only their own camera sees them.
  static constexpr engine::Vector3 LoaderOrigin{0, 10000, 0};

  // Registers every scene; the loading screens take their look from the style file as they are built.
  static void Register();
};

}  // namespace isle
