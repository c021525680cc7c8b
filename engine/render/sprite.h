// A sprite: a rectangle of a texture with a pivot, a scale (pixels per world unit) and a nine-slice
// border. A small value; copies share the texture. A default-constructed sprite is "none".
#pragma once

#include <memory>
#include <string>

#include "engine/base/vector.h"
#include "engine/render/rect.h"
#include "engine/render/vector4.h"

namespace engine {

class Texture;

class Sprite {
 public:
  Sprite() = default;

  // rect: texture pixels measured from the bottom-left corner; pivot: normalised within the rect;
  // border: left, bottom, right, top in pixels. Out-of-range values are corrected and logged.
  static Sprite Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100,
                       Vector4 border = {}, std::string name = {});
  // The whole texture.
  static Sprite Create(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

  explicit operator bool() const { return _texture != nullptr; }
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  const std::string& name() const { return _name; }
  Rect rect() const { return _rect; }
  Vector2 pivot() const { return {_pivot.x * _rect.width, _pivot.y * _rect.height}; }  // pixels
  Vector2 normalizedPivot() const { return _pivot; }
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  Vector4 border() const { return _border; }
  bool hasBorder() const { return _border.x > 0 || _border.y > 0 || _border.z > 0 || _border.w > 0; }
  // World units, relative to the pivot.
  Vector2 size() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }
  Rect bounds() const;

  friend bool operator==(const Sprite& a, const Sprite& b) {
    return a._texture == b._texture && a._rect == b._rect && a._pivot == b._pivot &&
           a._pixelsPerUnit == b._pixelsPerUnit && a._border == b._border;
  }

 private:
  std::shared_ptr<Texture> _texture;
  std::string _name;
  Rect _rect;
  Vector2 _pivot{0.5f, 0.5f};
  float _pixelsPerUnit = 100;
  Vector4 _border;
};

}  // namespace engine
