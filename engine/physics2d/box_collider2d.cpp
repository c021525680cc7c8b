/*
 * Turns the box into one four-cornered ring in world space.
 */
#include "engine/physics2d/box_collider2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics2d/shape2d.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) { _size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)}; }

void BoxCollider2D::BuildShape(detail::Shape2D& shape) const {
  const Vector2 half = _size * 0.5f;
  const Vector2 c = offset();
  shape.z = transform()->position().z;
  // Each corner is transformed by itself, so rotation and uneven scale carry over. Size 2 by 1
  // gives local corners at 1 and 0.5 from the centre.
  shape.AddRing({ToWorld(c + Vector2{-half.x, -half.y}), ToWorld(c + Vector2{half.x, -half.y}),
                 ToWorld(c + Vector2{half.x, half.y}), ToWorld(c + Vector2{-half.x, half.y})});
}

}  // namespace engine
