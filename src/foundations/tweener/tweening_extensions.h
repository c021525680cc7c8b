// Reading a property, replacing one part of it and writing it back: one axis of a position, scale,
// angle or size, or the alpha of a colour.
#pragma once

#include "engine/render/color.h"

namespace engine {
class Graphic;
class RectTransform;
class Shadow;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace isle::tweening {

struct Extensions {
  static void UpdatePositionX(engine::Transform& transform, float x);
  static void UpdatePositionY(engine::Transform& transform, float y);
  static void UpdatePositionZ(engine::Transform& transform, float z);
  static void UpdateLocalPositionX(engine::Transform& transform, float x);
  static void UpdateLocalPositionY(engine::Transform& transform, float y);
  static void UpdateLocalScaleX(engine::Transform& transform, float x);
  static void UpdateLocalScaleY(engine::Transform& transform, float y);
  static void UpdateLocalScaleZ(engine::Transform& transform, float z);
  static void UpdateLocalEulerAnglesX(engine::Transform& transform, float x);
  static void UpdateLocalEulerAnglesY(engine::Transform& transform, float y);
  static void UpdateLocalEulerAnglesZ(engine::Transform& transform, float z);
  // The anchored position with the object's local z as its third part.
  static void UpdateAnchoredPositionX(engine::RectTransform& rect, float x);
  static void UpdateAnchoredPositionY(engine::RectTransform& rect, float y);
  static void UpdateAnchoredPositionZ(engine::RectTransform& rect, float z);
  static void UpdateSizeDeltaX(engine::RectTransform& rect, float x);
  static void UpdateSizeDeltaY(engine::RectTransform& rect, float y);
  static void UpdateColorAlpha(engine::SpriteRenderer& renderer, float alpha);
  // Images and texts.
  static void UpdateColorAlpha(engine::Graphic& graphic, float alpha);
  // Outlines and shadows: their effect colour.
  static void UpdateColorAlpha(engine::Shadow& effect, float alpha);

  static engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
  }
};

}  // namespace isle::tweening
