/*
 * Builds a capsule in world space from two end circles and, when they lie apart, a ring that fills
 * the space between them.
 */
#include "engine/physics2d/capsule_collider2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics2d/shape2d.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) { _size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)}; }

void CapsuleCollider2D::BuildShape(detail::Shape2D& shape) const {
  shape.z = transform()->position().z;
  const bool vertical = _direction == CapsuleDirection2D::Vertical;
  // The ends are half circles of the short side; a capsule shorter along its direction is a circle.
  const float radius = (vertical ? _size.x : _size.y) * 0.5f;
  // Distance from the centre to each circle's centre: size 0.5 by 1, vertical, gives radius 0.25
  // and reach 0.25. Without the clamp, a 2 by 1 size would give -0.5.
  const float reach = std::max((vertical ? _size.y : _size.x) * 0.5f - radius, 0.0f);
  const Vector2 axis = vertical ? Vector2{0, reach} : Vector2{reach, 0};
  const Vector2 across = vertical ? Vector2{radius, 0} : Vector2{0, radius};
  const Vector2 c = offset();
  const float scale = WorldRadiusScale();
  shape.AddCircle(ToWorld(c + axis), radius * scale);
  shape.AddCircle(ToWorld(c - axis), radius * scale);
  // At zero reach both circles coincide and the ring would have no area.
  if (reach > 0) {
    shape.AddRing({ToWorld(c - axis - across), ToWorld(c - axis + across), ToWorld(c + axis + across),
                   ToWorld(c + axis - across)});
  }
}

}  // namespace engine
