// Internal: a collider's outline in world space, as the queries test it. A shape is a union of
// parts; a part is a circle or a set of rings filled by the even-odd rule (so inner rings are holes).
#pragma once

#include <vector>

#include "engine/base/vector.h"

namespace engine::detail {

struct ShapePart {
  std::vector<std::vector<Vector2>> rings;
  Vector2 center;
  float radius = -1;  // a circle when not negative

  bool isCircle() const { return radius >= 0; }
};

struct RayHit2D {
  float distance = 0;
  Vector2 normal;
};

struct Shape2D {
  std::vector<ShapePart> parts;
  float z = 0;  // the plane it lies in

  void AddRing(std::vector<Vector2> ring);
  void AddCircle(Vector2 center, float radius);

  bool Contains(Vector2 point) const;
  // The first point where the ray (direction of unit length) meets the outline within maxDistance.
  // A ray that starts inside hits at once, facing back along the ray.
  bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, RayHit2D* hit) const;
  // The box around the shape; false when it is empty.
  bool Extent(Vector2* min, Vector2* max) const;
};

}  // namespace engine::detail
