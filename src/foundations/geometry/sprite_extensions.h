// Sprite sizes at a reference pixel density: world sprites are measured at 1 pixel per unit,
// interface sprites at 100.
#pragma once

#include "engine/base/vector.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"

namespace isle {

struct SpriteExtensions {
  static constexpr float WorldReferencePPU = 1;
  static constexpr float UIReferencePPU = 100;

  static float GetAdjustedWidth(const engine::Sprite& sprite, float referencePPU) {
    return sprite.rect().width * referencePPU / sprite.pixelsPerUnit();
  }
  static float GetAdjustedHeight(const engine::Sprite& sprite, float referencePPU) {
    return sprite.rect().height * referencePPU / sprite.pixelsPerUnit();
  }
  static engine::Vector2 GetAdjustedSize(const engine::Sprite& sprite, float referencePPU) {
    return {GetAdjustedWidth(sprite, referencePPU), GetAdjustedHeight(sprite, referencePPU)};
  }
  // The sprite's pixel origin with the adjusted width and height.
  static engine::Rect GetAdjustedRect(const engine::Sprite& sprite, float referencePPU) {
    const engine::Rect rect = sprite.rect();
    return {rect.x, rect.y, GetAdjustedWidth(sprite, referencePPU), GetAdjustedHeight(sprite, referencePPU)};
  }
};

}  // namespace isle
