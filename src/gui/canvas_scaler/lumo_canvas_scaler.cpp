/*
 * Works out a scale factor for a root canvas from the screen's size, its DPI or a fixed value, and
 * writes it to the canvas together with the reference pixels per unit. Handle picks the formula by
 * scale mode and passes the result to Apply, which touches the canvas only when a value differs
 * from the last one written. Disabling the scaler puts fixed defaults back through the same path.
 */
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "src/foundations/utilities/lumo_game_constants.h"

namespace isle {

LumoCanvasScaler* LumoCanvasScaler::AddScreenSizeScaler(engine::GameObject& canvasObject,
                                                        engine::Vector2 referenceResolution, float matchWidthOrHeight,
                                                        float referencePixelsPerUnit) {
  auto* scaler = canvasObject.AddComponent<LumoCanvasScaler>();
  scaler->SetUIScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(referenceResolution);
  scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
  scaler->SetReferencePixelsPerUnit(referencePixelsPerUnit);
  return scaler;
}

// A canvas set explicitly wins over the one on the scaler's own object; the result can be null
// when there is neither.
engine::Canvas* LumoCanvasScaler::target() const {
  return _canvas != nullptr ? _canvas : GetComponent<engine::Canvas>();
}

float LumoCanvasScaler::CanvasScaleFactor() const {
  engine::Canvas* canvas = target();
  return canvas != nullptr ? canvas->scaleFactor() : 1;
}

void LumoCanvasScaler::OnEnable() {
  engine::CanvasScaler::OnEnable();
  Handle();
}

void LumoCanvasScaler::OnDisable() {
  // Going through Apply also updates the remembered values, so the next OnEnable sees a difference
  // and writes the real factor again.
  Apply(1, 100);
  engine::CanvasScaler::OnDisable();
}

// Blends the width and height ratios as logarithms, so twice the width and half the height cancel
// out. At a match of 0.5 the ratios 2 and 0.5 give 1, where a plain average would give 1.25. Both
// screen sides must be above zero, which Handle checks first.
float LumoCanvasScaler::CalculateScreenSizeScaleFactor() const {
  const double width = engine::Screen::width();
  const double height = engine::Screen::height();
  const double m = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
  const double a = std::log(width / _referenceResolution.x) / std::log(double{LogBase});
  const double b = std::log(height / _referenceResolution.y) / std::log(double{LogBase});
  return static_cast<float>(std::pow(double{LogBase}, a + (b - a) * m));
}

float LumoCanvasScaler::HandleScaleWithDPIScreenSize() const {
  const float factor = CalculateScreenSizeScaleFactor();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  const float m = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
  // The match value picks the side that is measured: 0 takes the width, 1 the height, and values
  // between blend the two.
  const float inches = (width + (height - width) * m) / LumoGameConstants::CurrentDPI(engine::Screen::dpi());
  float damping = 1;
  if (inches > _largeScreenThresholdInches) {
    // Each inch above the threshold takes off a fixed share. With a threshold of 7 and a dampening
    // factor of 0.1, 9 inches give 1 - 2 * 0.1 = 0.8. On a very large screen this can fall below
    // zero, and the minimum scale then takes over.
    damping = 1 - (inches - _largeScreenThresholdInches) * _largeScreenDampeningFactor;
  }
  return std::max(factor * damping, _minimumCanvasScale);
}

void LumoCanvasScaler::Handle() {
  engine::Canvas* canvas = target();
  // Nested and world-space canvases are left alone.
  if (canvas == nullptr || !canvas->isRootCanvas() || canvas->renderMode() == engine::RenderMode::WorldSpace) return;
  // Before the first frame there is no screen to measure: the factor stays, the pixels per unit are
  // set all the same, so pictures laid out before then are not sized for the wrong reference.
  const bool measured = engine::Screen::width() > 0 && engine::Screen::height() > 0;
  // Starting from the last factor means that an unmeasured screen gives Apply nothing new to
  // write.
  float factor = _prevScaleFactor;
  switch (_uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      factor = _scaleFactor;
      break;
    case ScaleMode::ScaleWithScreenSize:
      if (measured) factor = CalculateScreenSizeScaleFactor();
      break;
    case ScaleMode::ConstantPhysicalSize:
      // Needs no screen size, so it is not held back by measured. A DPI of twice the reference
      // doubles _scaleFactor.
      factor = LumoGameConstants::CurrentDPI(engine::Screen::dpi()) / _referenceDPI * _scaleFactor;
      break;
    case ScaleMode::ScaleWithDPIScreenSize:
      if (measured) factor = HandleScaleWithDPIScreenSize();
      break;
    default:
      return;
  }
  Apply(factor, _referencePixelsPerUnit);
}

void LumoCanvasScaler::Apply(float scaleFactor, float referencePixelsPerUnit) {
  engine::Canvas* canvas = target();
  if (canvas == nullptr) return;
  // A factor that is not a positive number would collapse or flip the whole interface.
  if (scaleFactor != _prevScaleFactor && std::isfinite(scaleFactor) && scaleFactor > 0) {
    canvas->SetScaleFactor(scaleFactor);
    _prevScaleFactor = scaleFactor;
  }
  if (referencePixelsPerUnit != _prevReferencePixelsPerUnit) {
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
    _prevReferencePixelsPerUnit = referencePixelsPerUnit;
  }
}

}  // namespace isle
