/*
 * Keeps the screen's size, density, simulated insets and sleep timeout in variables shared by
 * static accessors. safeArea works out its rectangle at each call, so a new size or inset shows at
 * once.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace engine {

namespace {
int g_width = 0;
int g_height = 0;
float g_dpi = Screen::kFallbackDpi;
std::optional<ScreenInsets> g_insets;
int g_sleepTimeout = SleepTimeout::SystemSetting;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
float Screen::dpi() { return g_dpi; }

Rect Screen::safeArea() {
  const ScreenInsets insets = g_insets.value_or(ScreenInsets{});
  // Left and bottom are clamped first and the opposite sides get what remains: at width 100,
  // insets 70 and 50 give left 70, right 30 and a width of 0.
  const int left = std::clamp(insets.left, 0, g_width);
  const int right = std::clamp(insets.right, 0, g_width - left);
  const int bottom = std::clamp(insets.bottom, 0, g_height);
  const int top = std::clamp(insets.top, 0, g_height - bottom);
  return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(g_width - left - right),
          static_cast<float>(g_height - bottom - top)};
}

void Screen::Set(int width, int height, float dpi) {
  g_width = std::max(width, 0);
  g_height = std::max(height, 0);
  g_dpi = std::isfinite(dpi) && dpi > 0 ? dpi : kFallbackDpi;
}

void Screen::SimulateSafeAreaInsets(std::optional<ScreenInsets> insets) { g_insets = insets; }

int Screen::sleepTimeout() { return g_sleepTimeout; }

void Screen::SetSleepTimeout(int timeout) {
  // Stored before the video check, so the getter returns it even while SDL video is not running.
  g_sleepTimeout = timeout;
  // Without a window there is no screen to keep awake.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (timeout == SleepTimeout::NeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace engine
