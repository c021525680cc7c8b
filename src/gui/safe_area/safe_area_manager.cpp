/*
 * Converts the screen's safe area from pixels into canvas units and polls it for changes. Update
 * compares the current rectangle with the last one seen and fires the shared static event on a
 * difference.
 */
#include "src/gui/safe_area/safe_area_manager.h"

#include <cmath>
#include <limits>

#include "engine/render/screen.h"

namespace isle {

int RoundToEven(float value) {
  // Converting NaN or infinity to int is undefined, so both become 0; the two limits below do the
  // same job for values outside int's range.
  if (!std::isfinite(value)) return 0;
  const float rounded = std::nearbyint(value);  // the default rounding mode takes halves to even
  if (rounded >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (rounded <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

engine::Rect SafeAreaManager::GetSafeArea() { return engine::Screen::safeArea(); }

engine::RectOffset SafeAreaManager::GetAdjustedSafeAreaOffsets(CanvasSize canvasSize) {
  return GetAdjustedSafeAreaOffsets(canvasSize, GetSafeArea(), engine::Screen::width(), engine::Screen::height());
}

engine::RectOffset SafeAreaManager::GetAdjustedSafeAreaOffsets(CanvasSize canvasSize, engine::Rect safeArea,
                                                               int screenWidth, int screenHeight) {
  // Avoids dividing by a zero screen size.
  if (screenWidth <= 0 || screenHeight <= 0) return {};
  const float W = static_cast<float>(screenWidth);
  const float H = static_cast<float>(screenHeight);
  const float sx = static_cast<float>(canvasSize.width) / W;
  const float sy = static_cast<float>(canvasSize.height) / H;
  return {RoundToEven(sx * safeArea.x), RoundToEven(sx * (W - (safeArea.x + safeArea.width))),
          RoundToEven(sy * (H - (safeArea.y + safeArea.height))), RoundToEven(sy * safeArea.y)};
}

// Takes the starting area as the baseline, so only later changes fire.
void SafeAreaManager::Awake() { _lastSafeArea = GetSafeArea(); }

void SafeAreaManager::Update() {
  const engine::Rect area = GetSafeArea();
  if (area == _lastSafeArea) return;
  _lastSafeArea = area;
  FireSafeAreaChanged();
}

}  // namespace isle
