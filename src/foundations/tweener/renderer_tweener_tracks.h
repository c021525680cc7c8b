// Tracks of sprite renderers and cameras.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "src/foundations/tweener/tweener_track.h"

namespace isle {

engine::Color Blend(engine::Color from, engine::Color to, float v);
// Each of x, y, width and height, unclamped.
engine::Rect LerpRectUnclamped(const engine::Rect& from, const engine::Rect& to, float v);

class SpriteRendererAlphaTweenerTrack : public TweenerTrack<engine::SpriteRenderer, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class SpriteRendererColorTweenerTrack : public TweenerTrack<engine::SpriteRenderer, engine::Color> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Writes To when the curve reaches 1, nothing otherwise: resetting does not bring From back.
class SpriteRendererSpriteTweenerTrack : public TweenerTrack<engine::SpriteRenderer, engine::Sprite> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class CameraOrthographicSizeTweenerTrack : public TweenerTrack<engine::Camera, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class CameraViewPortRectTweenerTrack : public TweenerTrack<engine::Camera, engine::Rect> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

}  // namespace isle
