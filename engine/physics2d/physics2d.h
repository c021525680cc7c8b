// Queries over the 2D colliders that take part (enabled, on active objects, on a layer of the
// mask): which contain a point, what a ray in the plane meets first, and what a ray through the
// planes (a camera's) passes through. Main thread only.
#pragma once

#include <limits>
#include <vector>

#include "engine/base/ray.h"
#include "engine/base/vector.h"
#include "engine/core/layer_mask.h"

namespace engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;  // along the ray, in the ray's units
  float fraction = 0;  // of the query's distance, when it was finite

  explicit operator bool() const { return collider != nullptr; }
  Transform* transform() const;
};

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The colliders containing the point, front first (the smallest z), then in enable order.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = LayerMask::Everything());
  static Collider2D* OverlapPoint(Vector2 point, LayerMask mask = LayerMask::Everything());

  // A ray in the plane. A collider the origin lies in is hit at distance 0. A zero direction or a
  // negative or non-finite distance other than infinity finds nothing.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                              LayerMask mask = LayerMask::Everything());
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              LayerMask mask = LayerMask::Everything());

  // A ray through space: every collider whose outline it crosses in the collider's plane, nearest
  // along the ray first. Distances are in units of the ray's direction.
  static std::vector<RaycastHit2D> GetRayIntersectionAll(Ray ray, float distance = kInfinity,
                                                         LayerMask mask = LayerMask::Everything());
  static RaycastHit2D GetRayIntersection(Ray ray, float distance = kInfinity,
                                         LayerMask mask = LayerMask::Everything());
};

}  // namespace engine
