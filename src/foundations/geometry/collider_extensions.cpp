/*
 * Measures 2D colliders, from the engine where it has live bounds and from the shape's own data
 * otherwise. CalculateBounds makes that choice; for the shape it first gets a size from the
 * overload for the collider's kind, then derives the centre from that size. CopyPathsFrom is
 * separate and replaces a polygon's outline.
 */
#include "src/foundations/geometry/collider_extensions.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "src/foundations/utilities/extensions.h"

namespace isle {

engine::Bounds ColliderExtensions::CalculateBounds(const engine::Collider2D& collider) {
  // Both conditions matter: an enabled collider under an inactive object has no live bounds
  // either.
  if (collider.enabled() && collider.gameObject()->activeInHierarchy()) return collider.bounds();
  const engine::Vector3 size = CalculateSize(collider);
  return engine::Bounds(CalculateCenter(collider, size), size);
}

engine::Vector3 ColliderExtensions::CalculateSize(const engine::Collider2D& collider) {
  // Each cast picks the overload for the concrete type. A new kind needs its own line here, or it
  // ends in the fallback with an error and a zero size.
  if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&collider)) return CalculateSize(*polygon);
  if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&collider)) return CalculateSize(*box);
  if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&collider)) return CalculateSize(*circle);
  if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider2D*>(&collider)) return CalculateSize(*capsule);
  return CalculateSizeFallback(collider);
}

engine::Vector3 ColliderExtensions::CalculateSize(const engine::PolygonCollider2D& collider) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Starts inverted, so the first point sets both corners whatever its sign. Points (2, 3) and (4,
  // 8) give lo (2, 3), hi (4, 8) and the size 2 by 5.
  engine::Vector2 lo{kInf, kInf};
  engine::Vector2 hi{-kInf, -kInf};
  for (int i = 0; i < collider.pathCount(); ++i) {
    for (engine::Vector2 p : collider.GetPath(i)) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  }
  // The corners are still inverted only if no path had a point; subtracting them would give minus
  // infinity. A single point passes this test and gives zero width and height.
  if (lo.x > hi.x) return {0, 0, 1};
  return {hi.x - lo.x, hi.y - lo.y, 1};
}

engine::Vector3 ColliderExtensions::CalculateSize(const engine::BoxCollider2D& collider) {
  return {collider.size().x, collider.size().y, 1};
}

engine::Vector3 ColliderExtensions::CalculateSize(const engine::CircleCollider2D& collider) {
  return {collider.radius(), collider.radius(), 1};
}

engine::Vector3 ColliderExtensions::CalculateSize(const engine::CapsuleCollider2D& collider) {
  return {collider.size().x, collider.size().y, 1};
}

engine::Vector3 ColliderExtensions::CalculateSizeFallback(const engine::Collider2D& collider) {
  // typeid on a reference to a polymorphic object gives its runtime type, so the message names the
  // actual class and not Collider2D.
  engine::Log::Error("Cannot calculate size for collider of type " + Extensions::FriendlyName(typeid(collider)));
  return {};
}

engine::Vector3 ColliderExtensions::CalculateCenter(const engine::Collider2D& collider, engine::Vector3 size) {
  const engine::Vector3 position = collider.transform()->position();
  const engine::Vector2 offset = collider.offset();
  return {position.x + offset.x, position.y + offset.y + size.y * 0.5f, 0};
}

void ColliderExtensions::CopyPathsFrom(engine::PolygonCollider2D& collider,
                                       const std::vector<std::vector<engine::Vector2>>& paths) {
  // The count comes first so that each index exists when its path is set; an empty list leaves the
  // polygon without paths.
  collider.SetPathCount(static_cast<int>(paths.size()));
  for (size_t i = 0; i < paths.size(); ++i) collider.SetPath(static_cast<int>(i), paths[i]);
}

}  // namespace isle
