/*
 * Tests points and rays against outlines already in world space. Shape2D goes through its parts
 * and hands each to the circle or the ring routine according to its radius; the parts form a
 * union, while the rings within one part cancel by the even-odd rule. A ray is first checked for
 * starting inside, and the routines for single parts rely on that.
 */
#include "engine/physics2d/shape2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Counts edges to the right of the point across all rings; an odd count means inside. With squares
// reaching 5 and 2 from the origin, (0, 0) passes two edges and is outside, while (3.5, 0) passes
// one and is inside.
bool RingsContain(const std::vector<std::vector<Vector2>>& rings, Vector2 p) {
  bool inside = false;
  for (const auto& ring : rings) {
    const size_t n = ring.size();
    if (n < 3) continue;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Vector2 a = ring[i];
      const Vector2 b = ring[j];
      // The y test treats an endpoint level with the point as below the line, so a shared corner
      // is not counted twice. It also rules out horizontal edges, which keeps the divisor from
      // being zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
  }
  return inside;
}

bool CircleContains(const ShapePart& part, Vector2 p) {
  const Vector2 d = p - part.center;
  // Compares squares to avoid a root; a point exactly on the rim is inside.
  return Dot(d, d) <= part.radius * part.radius;
}

bool PartContains(const ShapePart& part, Vector2 p) {
  return part.isCircle() ? CircleContains(part, p) : RingsContain(part.rings, p);
}

// The nearest crossing of the ray with any edge of the rings.
bool RaycastRings(const ShapePart& part, Vector2 origin, Vector2 dir, float maxDistance, RayHit2D* hit) {
  bool found = false;
  float best = maxDistance;
  for (const auto& ring : part.rings) {
    const size_t n = ring.size();
    if (n < 2) continue;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Vector2 a = ring[j];
      const Vector2 edge = ring[i] - a;
      const float denom = Cross(dir, edge);
      if (std::fabs(denom) < 1e-12f) continue;  // parallel
      const Vector2 ao = a - origin;
      // Solves origin + dir * t = a + edge * u. From (0, 0) along (1, 0), the edge from (9, 1) to
      // (9, -1) gives denom -2, t 9 and u 0.5. The hit counts when u is within 0 to 1.
      const float t = Cross(ao, edge) / denom;
      const float u = Cross(ao, dir) / denom;
      if (t < 0 || t > best || u < 0 || u > 1) continue;
      best = t;
      found = true;
      Vector2 normal{edge.y, -edge.x};
      // Turned to face the ray, so the direction in which a ring is wound does not matter.
      if (Dot(normal, dir) > 0) normal = -normal;
      const float length = normal.magnitude();
      hit->normal = length > 0 ? normal / length : -dir;
      hit->distance = t;
    }
  }
  return found;
}

bool RaycastCircle(const ShapePart& part, Vector2 origin, Vector2 dir, float maxDistance, RayHit2D* hit) {
  const Vector2 oc = origin - part.center;
  const float b = Dot(oc, dir);
  const float c = Dot(oc, oc) - part.radius * part.radius;
  // Relies on a unit dir. A circle of radius 2 centred 20 ahead gives b -20, c 396 and disc 4, so
  // t is 20 - 2 = 18.
  const float disc = b * b - c;
  if (disc < 0) return false;
  // Only the nearer root is used, because the caller has already dealt with origins inside the
  // circle.
  const float t = -b - std::sqrt(disc);
  if (t < 0 || t > maxDistance) return false;
  const Vector2 at = origin + dir * t;
  const Vector2 n = at - part.center;
  const float length = n.magnitude();
  hit->distance = t;
  hit->normal = length > 0 ? n / length : -dir;
  return true;
}
}  // namespace

void Shape2D::AddRing(std::vector<Vector2> ring) {
  ShapePart part;
  part.rings.push_back(std::move(ring));
  parts.push_back(std::move(part));
}

void Shape2D::AddCircle(Vector2 center, float radius) {
  ShapePart part;
  part.center = center;
  // A negative radius would mark the part as rings, so it is raised to 0 and the part stays a
  // circle.
  part.radius = std::max(radius, 0.0f);
  parts.push_back(std::move(part));
}

bool Shape2D::Contains(Vector2 point) const {
  return std::any_of(parts.begin(), parts.end(), [&](const ShapePart& part) { return PartContains(part, point); });
}

bool Shape2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, RayHit2D* hit) const {
  if (Contains(origin)) {
    hit->distance = 0;
    hit->normal = -direction;
    return true;
  }
  // Outside every part, the first outline crossed is where the union begins.
  bool found = false;
  RayHit2D best;
  best.distance = maxDistance;
  for (const ShapePart& part : parts) {
    RayHit2D candidate;
    // The best distance so far is the limit for the next part, so farther outlines are rejected
    // early.
    const bool met = part.isCircle() ? RaycastCircle(part, origin, direction, best.distance, &candidate)
                                     : RaycastRings(part, origin, direction, best.distance, &candidate);
    if (met && candidate.distance <= best.distance) {
      best = candidate;
      found = true;
    }
  }
  if (found) *hit = best;
  return found;
}

bool Shape2D::Extent(Vector2* min, Vector2* max) const {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  Vector2 lo{kInf, kInf};
  Vector2 hi{-kInf, -kInf};
  auto add = [&](Vector2 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  };
  for (const ShapePart& part : parts) {
    if (part.isCircle()) {
      add(part.center - Vector2{part.radius, part.radius});
      add(part.center + Vector2{part.radius, part.radius});
    } else {
      for (const auto& ring : part.rings) {
        for (Vector2 p : ring) add(p);
      }
    }
  }
  // If no point was added, lo is still infinite; min and max are then left untouched.
  if (lo.x > hi.x) return false;
  *min = lo;
  *max = hi;
  return true;
}

}  // namespace engine::detail
