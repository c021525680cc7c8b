// The game's scaler of root canvases. Besides the engine's three modes it has its own default: scale
// with the screen's size against the 1280x720 layout, but shrink gently on physically large screens
// (by a share per inch above a threshold), never below a floor. The canvas pass asks it every frame;
// values are written to the canvas only when they change.
#pragma once

#include <cstdint>

#include "engine/base/vector.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {
class GameObject;
}

namespace isle {

class LumoCanvasScaler : public engine::CanvasScaler {
 public:
  enum class ScaleMode : std::int32_t {
    ConstantPixelSize = 0,
    ScaleWithScreenSize = 1,
    ConstantPhysicalSize = 2,
    ScaleWithDPIScreenSize = 99,
  };
  static constexpr float LogBase = 2;

  // The scaler of the game's screen canvases: the screen's size against the layout, blended halfway
  // between width and height by default so both orientations fit. Pictures are drawn at twice their
  // shown size, hence one reference pixel per unit: at 100 a sliced picture's corners would swell over
  // the whole picture. Screen-size scaling rather than the density mode, because a desktop window at
  // 96 dots per inch counts as a large screen and the whole interface would shrink.
  static LumoCanvasScaler* AddScreenSizeScaler(engine::GameObject& canvasObject,
                                               engine::Vector2 referenceResolution = {1280, 720},
                                               float matchWidthOrHeight = 0.5f, float referencePixelsPerUnit = 1);

  // The canvas to scale; the one on this object when none is set.
  void SetCanvas(engine::Canvas* canvas) { _canvas = canvas; }

  ScaleMode UIScaleMode() const { return _uiScaleMode; }
  void SetUIScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
  float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }
  engine::Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(engine::Vector2 resolution) { _referenceResolution = resolution; }
  float ReferenceDPI() const { return _referenceDPI; }
  void SetReferenceDPI(float dpi) { _referenceDPI = dpi; }
  float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor) { _scaleFactor = factor; }
  float LargeScreenMatchWidthOrHeight() const { return _largeScreenMatchWidthOrHeight; }
  void SetLargeScreenMatchWidthOrHeight(float match) { _largeScreenMatchWidthOrHeight = match; }
  float LargeScreenThresholdInches() const { return _largeScreenThresholdInches; }
  void SetLargeScreenThresholdInches(float inches) { _largeScreenThresholdInches = inches; }
  float LargeScreenDampeningFactor() const { return _largeScreenDampeningFactor; }
  void SetLargeScreenDampeningFactor(float factor) { _largeScreenDampeningFactor = factor; }
  float MinimumCanvasScale() const { return _minimumCanvasScale; }
  void SetMinimumCanvasScale(float scale) { _minimumCanvasScale = scale; }
  float CanvasScaleFactor() const;

  // The screen's size against the reference resolution, blended geometrically by the match.
  float CalculateScreenSizeScaleFactor() const;

  void Handle() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Canvas* target() const;
  float HandleScaleWithDPIScreenSize() const;
  void Apply(float scaleFactor, float referencePixelsPerUnit);

  engine::Canvas* _canvas = nullptr;
  ScaleMode _uiScaleMode = ScaleMode::ScaleWithDPIScreenSize;
  float _referencePixelsPerUnit = 100;
  engine::Vector2 _referenceResolution{1280, 720};
  float _referenceDPI = 96;
  float _matchWidthOrHeight = 1;
  float _scaleFactor = 1;
  float _largeScreenMatchWidthOrHeight = 1;
  float _largeScreenThresholdInches = 2.69f;
  float _largeScreenDampeningFactor = 0.025f;
  float _minimumCanvasScale = 0.25f;
  float _prevScaleFactor = 1;
  float _prevReferencePixelsPerUnit = 100;
};

}  // namespace isle
