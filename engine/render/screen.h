// The screen the game draws on: its size in pixels and its density, as of the last frame.
#pragma once

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();

  // The renderer keeps these current.
  static void Set(int width, int height, float dpi);
};

}  // namespace engine
