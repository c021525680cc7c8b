#include "engine/render/affine2d.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::FromTRS(Vector2 position, float rotationDegrees, Vector2 scale) {
  const double radians = static_cast<double>(rotationDegrees) * std::numbers::pi / 180.0;
  const float cs = static_cast<float>(std::cos(radians));
  const float sn = static_cast<float>(std::sin(radians));
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

}  // namespace engine
