// A 2D affine map (linear part and translation), how world placement reaches the draw list.
#pragma once

#include "engine/base/vector.h"
#include "engine/render/rect.h"

namespace engine {

struct Affine2D {
  // x' = a x + c y + tx, y' = b x + d y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translation, rotation in degrees counter-clockwise, then scale: the order a transform applies them.
  static Affine2D FromTRS(Vector2 position, float rotationDegrees, Vector2 scale);
  static Affine2D Translation(Vector2 position) { return {1, 0, 0, 1, position.x, position.y}; }

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyLinear(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // The axis-aligned rectangle that holds the mapped corners of local.
  Rect Bounds(const Rect& local) const;

  friend Affine2D operator*(const Affine2D& m, const Affine2D& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
};

}  // namespace engine
