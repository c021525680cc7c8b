// Sets a root canvas's scale factor from the screen: a fixed factor, the screen's size against the
// layout's reference resolution, or the screen's density. The canvas pass asks it every frame
// before layout, so a resized window is scaled before it is laid out. Subclasses may add modes by
// overriding Handle.
#pragma once

#include "engine/base/vector.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Canvas;

class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return _uiScaleMode; }
  void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
  Vector2 referenceResolution() const { return _referenceResolution; }
  // Both sides positive; anything else is refused and logged.
  void SetReferenceResolution(Vector2 resolution);
  ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
  // 0 matches the width, 1 the height; clamped.
  float matchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match);
  float scaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value);
  // Density used when the screen reports none, and the density the art was drawn for.
  float fallbackScreenDPI() const { return _fallbackScreenDPI; }
  void SetFallbackScreenDPI(float dpi);
  float defaultSpriteDPI() const { return _defaultSpriteDPI; }
  void SetDefaultSpriteDPI(float dpi);

  // Applies the mode to the canvas on this object (root canvases only).
  virtual void Handle();

 protected:
  void OnDisable() override;

  virtual void HandleConstantPixelSize();
  virtual void HandleScaleWithScreenSize();
  virtual void HandleConstantPhysicalSize();
  // Writes the factor to the canvas.
  void ApplyScaleFactor(float factor);
  Canvas* canvas() const;

 private:
  ScaleMode _uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 _referenceResolution{1280, 720};
  ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float _matchWidthOrHeight = 0;
  float _scaleFactor = 1;
  float _referencePixelsPerUnit = 100;
  float _fallbackScreenDPI = 96;
  float _defaultSpriteDPI = 96;
};

}  // namespace engine
