// Tracks of renderers' materials (each renderer's own values), of the mesh alpha helper, of trails
// and of animated sprites' frame rates.
#pragma once

#include "engine/base/vector.h"
#include "engine/render/color.h"
#include "engine/render/renderer_component.h"
#include "engine/render/trail_renderer.h"
#include "src/foundations/renderer/mesh_renderer_alpha.h"
#include "src/foundations/sprite_animation/animated_sprite_base.h"
#include "src/foundations/tweener/tweener_track.h"

namespace isle {

class MaterialColorTweenerTrack : public TweenerTrack<engine::RendererComponent, engine::Color, engine::Color> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class MaterialOffsetTweenerTrack : public TweenerTrack<engine::RendererComponent, engine::Vector2, engine::Vector2> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Its start is always 1.
class MeshRendererAlphaTweenerTrack : public TweenerTrack<MeshRendererAlpha, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override { _from = 1; }
};

// Clears the trail when the curve reaches 1; its dynamic start clears it too.
class TrailRendererClearTweenerTrack : public TweenerTrack<engine::TrailRenderer, bool> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Every sample builds the sprite's animator anew; its timing carries over.
class AnimatedSpriteFrameRateTweenerTrack : public TweenerTrack<AnimatedSpriteBase, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

}  // namespace isle
