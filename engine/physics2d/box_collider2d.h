// A rectangle collider, centred on its offset.
#pragma once

#include "engine/physics2d/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return _size; }
  // Negative sides count as zero.
  void SetSize(Vector2 size);

  void BuildShape(detail::Shape2D& shape) const override;

 private:
  Vector2 _size{1, 1};
};

}  // namespace engine
