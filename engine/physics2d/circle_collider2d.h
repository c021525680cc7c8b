// A round collider around its offset. Under an uneven scale it stays round, sized by the larger
// of the x and y scales.
#pragma once

#include "engine/physics2d/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return _radius; }
  // Negative counts as zero.
  void SetRadius(float radius);

  void BuildShape(detail::Shape2D& shape) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
