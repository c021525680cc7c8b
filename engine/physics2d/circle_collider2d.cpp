/*
 * Adds a single world-space circle, its centre moved by the full transform and its radius by one
 * scale factor.
 */
#include "engine/physics2d/circle_collider2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics2d/shape2d.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) { _radius = std::max(radius, 0.0f); }

void CircleCollider2D::BuildShape(detail::Shape2D& shape) const {
  shape.z = transform()->position().z;
  shape.AddCircle(ToWorld(offset()), _radius * WorldRadiusScale());
}

}  // namespace engine
