/*
 * Works out a scale factor and writes it to the canvas on the same object. Handle picks the mode's
 * method, and all three end in ApplyScaleFactor, which drops a factor that is not finite and
 * positive. The setters only store checked values, so a change reaches the canvas at the next
 * Handle.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
// Refuses zero, negatives, infinity and NaN, so the stored values can be divided by.
bool Positive(float v) { return std::isfinite(v) && v > 0; }
}  // namespace

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  if (!Positive(resolution.x) || !Positive(resolution.y)) {
    Log::ErrorFormat("CanvasScaler '{0}': the reference resolution must be positive", name());
    return;
  }
  _referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  if (std::isnan(match)) return;
  _matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
}

void CanvasScaler::SetScaleFactor(float factor) {
  if (!Positive(factor)) {
    Log::ErrorFormat("CanvasScaler '{0}': the scale factor must be positive, got {1}", name(), factor);
    return;
  }
  _scaleFactor = factor;
}

void CanvasScaler::SetReferencePixelsPerUnit(float value) {
  if (Positive(value)) _referencePixelsPerUnit = value;
}

void CanvasScaler::SetFallbackScreenDPI(float dpi) {
  if (Positive(dpi)) _fallbackScreenDPI = dpi;
}

void CanvasScaler::SetDefaultSpriteDPI(float dpi) {
  if (Positive(dpi)) _defaultSpriteDPI = dpi;
}

Canvas* CanvasScaler::canvas() const { return GetComponent<Canvas>(); }

void CanvasScaler::Handle() {
  Canvas* target = canvas();
  // A nested canvas is left alone, and so is one in world space, whose size does not come from the
  // screen.
  if (target == nullptr || !target->isRootCanvas() || target->renderMode() == RenderMode::WorldSpace) return;
  switch (_uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      HandleConstantPixelSize();
      break;
    case ScaleMode::ScaleWithScreenSize:
      HandleScaleWithScreenSize();
      break;
    case ScaleMode::ConstantPhysicalSize:
      HandleConstantPhysicalSize();
      break;
  }
  target->SetReferencePixelsPerUnit(_referencePixelsPerUnit);
}

void CanvasScaler::HandleConstantPixelSize() { ApplyScaleFactor(_scaleFactor); }

void CanvasScaler::HandleScaleWithScreenSize() {
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  if (!(width > 0 && height > 0)) return;  // no screen yet
  const float wide = width / _referenceResolution.x;
  const float tall = height / _referenceResolution.y;
  float factor = 1;
  switch (_screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight:
      // Blended in log space, so matching halfway between a twice-as-wide and a half-as-tall
      // screen gives 1, not 1.25.
      factor = std::pow(2.0f, std::log2(wide) + (std::log2(tall) - std::log2(wide)) * _matchWidthOrHeight);
      break;
    case ScreenMatchMode::Expand:
      // On 1920x720 the ratios are 1.5 and 1. Expand takes 1, so the whole reference layout fits
      // with width to spare; Shrink takes 1.5, leaving 1280x480 units.
      factor = std::min(wide, tall);
      break;
    case ScreenMatchMode::Shrink:
      factor = std::max(wide, tall);
      break;
  }
  ApplyScaleFactor(factor);
}

void CanvasScaler::HandleConstantPhysicalSize() {
  float dpi = Screen::dpi();
  if (!Positive(dpi)) dpi = _fallbackScreenDPI;
  // A 192 dpi screen with art for 96 dpi gives 2, so the art keeps its physical size; the plain
  // factor multiplies that.
  ApplyScaleFactor(dpi / _defaultSpriteDPI * _scaleFactor);
}

void CanvasScaler::ApplyScaleFactor(float factor) {
  if (Canvas* target = canvas(); target != nullptr && Positive(factor)) target->SetScaleFactor(factor);
}

// Puts the factor back to 1, as the last one computed would otherwise stay on the canvas.
void CanvasScaler::OnDisable() {
  if (Canvas* target = canvas()) target->SetScaleFactor(1);
}

}  // namespace engine
