// A rectangle with rounded ends: as wide and high as its size, the ends round along its direction.
#pragma once

#include "engine/physics2d/collider2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
 public:
  Vector2 size() const { return _size; }
  // Negative sides count as zero.
  void SetSize(Vector2 size);
  CapsuleDirection2D direction() const { return _direction; }
  void SetDirection(CapsuleDirection2D direction) { _direction = direction; }

  void BuildShape(detail::Shape2D& shape) const override;

 private:
  Vector2 _size{0.5f, 1};
  CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
