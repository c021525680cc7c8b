/*
 * Walks the active colliders afresh on each query: those off the mask are skipped, the others
 * build a world-space outline that is tested and then dropped. The list-returning queries do the
 * work and the sorting, and the single-result ones run the same query and take its front entry, so
 * they cost as much. The sorts are stable and start from the enable order, which therefore decides
 * ties.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/shape2d.h"

namespace engine {

namespace {
bool OnMask(const Collider2D* collider, LayerMask mask) { return mask.Contains(collider->gameObject()->layer()); }

// Zero and infinity pass; negative values and NaN do not.
bool ValidDistance(float distance) { return distance >= 0 && !std::isnan(distance); }

// An unbounded or zero-length query gives 0, which also keeps the division away from zero and
// infinity.
float Fraction(float at, float distance) { return std::isfinite(distance) && distance > 0 ? at / distance : 0; }
}  // namespace

Transform* RaycastHit2D::transform() const { return collider != nullptr ? collider->transform() : nullptr; }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
  struct Found {
    Collider2D* collider;
    float z;
  };
  std::vector<Found> found;
  for (Collider2D* collider : Collider2D::ActiveColliders()) {
    if (!OnMask(collider, mask)) continue;
    detail::Shape2D shape;
    collider->BuildShape(shape);
    if (shape.Contains(point)) found.push_back({collider, shape.z});
  }
  // Smaller z comes first. Stability matters here: colliders at the same z must stay in enable
  // order.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.z < b.z; });
  std::vector<Collider2D*> result;
  result.reserve(found.size());
  for (const Found& f : found) result.push_back(f.collider);
  return result;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
  std::vector<Collider2D*> all = OverlapPointAll(point, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  std::vector<RaycastHit2D> hits;
  const float length = direction.magnitude();
  // Written as a negated comparison so that a NaN length is turned away along with zero.
  if (!(length > 0) || !ValidDistance(distance)) return hits;
  // The outline test needs a unit direction, and it makes distances world units: direction {5, 0}
  // towards an edge 9 away reports 9, not 1.8.
  const Vector2 unit = direction / length;
  for (Collider2D* collider : Collider2D::ActiveColliders()) {
    if (!OnMask(collider, mask)) continue;
    detail::Shape2D shape;
    collider->BuildShape(shape);
    detail::RayHit2D hit;
    if (!shape.Raycast(origin, unit, distance, &hit)) continue;
    hits.push_back({collider, origin + unit * hit.distance, hit.normal, hit.distance, Fraction(hit.distance, distance)});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  std::vector<RaycastHit2D> all = RaycastAll(origin, direction, distance, mask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(Ray ray, float distance, LayerMask mask) {
  std::vector<RaycastHit2D> hits;
  if (!ValidDistance(distance)) return hits;
  for (Collider2D* collider : Collider2D::ActiveColliders()) {
    if (!OnMask(collider, mask)) continue;
    detail::Shape2D shape;
    collider->BuildShape(shape);
    Vector2 point;
    float at = 0;
    if (std::fabs(ray.direction.z) > 1e-12f) {
      // Solves origin.z + at * direction.z = shape.z. From z -10 with direction z 1, the plane at
      // z 2 is reached at 12. A negative result lies behind the origin.
      at = (shape.z - ray.origin.z) / ray.direction.z;
      if (at < 0 || at > distance) continue;
      point = static_cast<Vector2>(ray.GetPoint(at));
    } else if (std::fabs(ray.origin.z - shape.z) < 1e-6f) {
      // A ray lying in the collider's plane: the plane's own ray query.
      const Vector2 dir = static_cast<Vector2>(ray.direction);
      const float length = dir.magnitude();
      if (!(length > 0)) continue;
      detail::RayHit2D hit;
      // The outline test works in world units, so the limit is multiplied by the direction's
      // length and the result divided by it. With length 2 and distance 5 it searches 10 units,
      // and a hit 6 units away becomes 3.
      if (!shape.Raycast(static_cast<Vector2>(ray.origin), dir / length, distance * length, &hit)) continue;
      at = hit.distance / length;
      point = static_cast<Vector2>(ray.GetPoint(at));
      hits.push_back({collider, point, hit.normal, at, Fraction(at, distance)});
      continue;
    } else {
      continue;
    }
    // Reaching the plane is not enough; the crossing point must also lie inside the outline.
    if (!shape.Contains(point)) continue;
    hits.push_back({collider, point, {}, at, Fraction(at, distance)});  // crossing the plane: no edge normal
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(Ray ray, float distance, LayerMask mask) {
  std::vector<RaycastHit2D> all = GetRayIntersectionAll(ray, distance, mask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace engine
