// The base of the 2D colliders: an outline in its object's plane that point and ray queries find
// (Physics2D), offset from the object's position. Only colliders enabled on active objects take part.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"

namespace engine {

namespace detail {
struct Shape2D;
}

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // Local units, before the object's rotation and scale.
  Vector2 offset() const { return _offset; }
  void SetOffset(Vector2 offset) { _offset = offset; }

  // The world box around the outline (no depth, at the object's z) while the collider takes part;
  // an empty box at the origin otherwise.
  Bounds bounds() const;
  bool OverlapPoint(Vector2 worldPoint) const;

  // The outline in world space.
  virtual void BuildShape(detail::Shape2D& shape) const = 0;

  // Colliders enabled on active objects, in the order they were enabled.
  static std::vector<Collider2D*> ActiveColliders();

 protected:
  // Subclasses that override these call them too.
  void OnEnable() override;
  void OnDisable() override;

  // A local point (offset included by the caller) in world space, in the plane.
  Vector2 ToWorld(Vector2 local) const;
  // The largest of the object's world x and y scales, for round outlines.
  float WorldRadiusScale() const;

 private:
  Vector2 _offset;
  std::size_t _slot = kNoSlot;

  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  friend struct ColliderRegistry;
};

}  // namespace engine
