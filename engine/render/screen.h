// The screen the game draws on: its size in pixels, its density and the part of it that no notch,
// rounded corner or gesture bar covers, as of the last frame. Desktop windows have no such insets;
// tests and the --safe-area flag simulate a phone's.
#pragma once

#include <optional>

#include "engine/render/rect.h"

namespace engine {

struct ScreenInsets {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

class Screen {
 public:
  static constexpr float kFallbackDpi = 96;

  static int width();
  static int height();
  // kFallbackDpi when the platform reports none.
  static float dpi();
  // Pixels from the bottom-left: the whole screen less the simulated insets (never negative).
  static Rect safeArea();

  // The renderer keeps these current; a density that is not positive counts as none.
  static void Set(int width, int height, float dpi);
  // Insets to take off the safe area from now on; nullopt goes back to the whole screen.
  static void SimulateSafeAreaInsets(std::optional<ScreenInsets> insets);

  // NeverSleep keeps the desktop's screen saver off while the game runs; any other value hands the
  // screen back to the system's own setting.
  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);
};

}  // namespace engine
