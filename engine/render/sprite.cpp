/*
 * Builds sprites from a texture and corrected values. The full Create checks the scale, fits the
 * rectangle to a real texture and replaces unusable pivot and border values; the shorter one
 * passes it the whole texture's rectangle. A created sprite therefore has a positive scale, which
 * size and bounds rely on when they divide by it.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
bool Finite(float v) { return std::isfinite(v); }

float NonNegative(float v) { return Finite(v) && v > 0 ? v : 0; }
}  // namespace

Sprite Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                      Vector4 border, std::string name) {
  Sprite sprite;
  if (texture == nullptr) {
    Log::ErrorFormat("Sprite '{0}': no texture", name);
    return sprite;
  }
  if (name.empty()) name = texture->name();
  if (!(Finite(pixelsPerUnit) && pixelsPerUnit > 0)) {
    Log::ErrorFormat("Sprite '{0}': pixels per unit must be positive, got {1}; using 100", name, pixelsPerUnit);
    pixelsPerUnit = 100;
  }
  // A placeholder stands in for a picture of unknown size, so the requested rect is kept as it is.
  if (!texture->isPlaceholder()) {
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    const Rect asked = rect;
    // Replaced before the clamping, because std::clamp lets NaN through.
    if (!(Finite(rect.x) && Finite(rect.y) && Finite(rect.width) && Finite(rect.height))) rect = {0, 0, w, h};
    rect.x = std::clamp(rect.x, 0.0f, w);
    rect.y = std::clamp(rect.y, 0.0f, h);
    // The size is limited by what is left beyond the corner: on a texture 100 wide, x 80 with
    // width 50 becomes width 20, and x 120 becomes x 100 with width 0.
    rect.width = std::clamp(rect.width, 0.0f, w - rect.x);
    rect.height = std::clamp(rect.height, 0.0f, h - rect.y);
    if (!(rect == asked)) {
      Log::ErrorFormat("Sprite '{0}': rect ({1}, {2}, {3}, {4}) is outside the {5}x{6} texture", name, asked.x,
                       asked.y, asked.width, asked.height, texture->width(), texture->height());
    }
  } else {
    rect.width = NonNegative(rect.width);
    rect.height = NonNegative(rect.height);
  }
  sprite._texture = std::move(texture);
  sprite._name = std::move(name);
  sprite._rect = rect;
  sprite._pivot = {Finite(pivot.x) ? pivot.x : 0.5f, Finite(pivot.y) ? pivot.y : 0.5f};
  sprite._pixelsPerUnit = pixelsPerUnit;
  sprite._border = {NonNegative(border.x), NonNegative(border.y), NonNegative(border.z), NonNegative(border.w)};
  return sprite;
}

Sprite Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit) {
  Rect rect;
  // A null texture has no size to read; the other overload logs it and returns none.
  if (texture != nullptr) rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Create(std::move(texture), rect, pivot, pixelsPerUnit);
}

Rect Sprite::bounds() const {
  const Vector2 s = size();
  // A 2x1 sprite with its pivot in the middle gives (-1, -0.5, 2, 1).
  return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

}  // namespace engine
