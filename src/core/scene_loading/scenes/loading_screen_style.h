// The look of the two loading screens (the splash one also covers the town after a long absence),
// read from "ui/loading_screens.json" so that it changes without a rebuild. A missing or malformed
// file, or a bad value, keeps the built-in look (logged).
#pragma once

#include <string_view>

#include "engine/render/color.h"

namespace isle {

struct LoadingScreenStyle {
  static constexpr std::string_view AssetPath = "ui/loading_screens.json";

  struct Loading {
    engine::Color backdrop{0.11f, 0.21f, 0.34f, 1};
    engine::Color overlay{0, 0, 0, 1};
    engine::Color barTrack{0.04f, 0.10f, 0.18f, 1};
    engine::Color barFill{0.96f, 0.77f, 0.26f, 1};
    float fadeSeconds = 0.5f;
  } loading;

  struct Splash {
    engine::Color backdrop{0.23f, 0.53f, 0.78f, 1};
    engine::Color emblem{0.48f, 0.79f, 0.44f, 1};
    engine::Color emblemShore{0.95f, 0.87f, 0.63f, 1};
    engine::Color barTrack{0.12f, 0.31f, 0.48f, 1};
    engine::Color barFill{1, 1, 1, 1};
    float introSeconds = 0.6f;
    float outroSeconds = 0.6f;
  } splash;

  static LoadingScreenStyle Load();
  // The style of the text, on top of the built-in one.
  static LoadingScreenStyle Parse(std::string_view json);
};

}  // namespace isle
