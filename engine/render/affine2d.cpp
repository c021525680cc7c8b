/*
 * Builds affine maps from position, rotation and scale, and finds the upright rectangle around a
 * mapped one.
 */
#include "engine/render/affine2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::FromTRS(Vector2 position, float rotationDegrees, Vector2 scale) {
  const double radians = static_cast<double>(rotationDegrees) * std::numbers::pi / 180.0;
  const float cs = static_cast<float>(std::cos(radians));
  const float sn = static_cast<float>(std::sin(radians));
  // The columns are the scaled, turned axes: at 90° with scale (2, 1), local (1, 0) lands at (0,
  // 2) from the position.
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Rect Affine2D::Bounds(const Rect& local) const {
  // Under rotation any corner can be the extreme one, so all four are mapped.
  const Vector2 corners[4] = {Apply({local.x, local.y}), Apply({local.x, local.yMax()}), Apply({local.xMax(), local.yMax()}),
                              Apply({local.xMax(), local.y})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vector2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
