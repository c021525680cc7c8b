// Sizes and bounds of 2D colliders, also while a collider is switched off (when the engine reports
// no bounds for it): then the size comes from its shape, with a depth of 1.
#pragma once

#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/vector.h"

namespace engine {
class BoxCollider2D;
class CapsuleCollider2D;
class CircleCollider2D;
class Collider2D;
class PolygonCollider2D;
}  // namespace engine

namespace isle {

struct ColliderExtensions {
  static engine::Bounds CalculateBounds(const engine::Collider2D& collider);

  // By the collider's kind; an unknown kind is logged and gives zero.
  static engine::Vector3 CalculateSize(const engine::Collider2D& collider);
  // The box around its points; zero without points.
  static engine::Vector3 CalculateSize(const engine::PolygonCollider2D& collider);
  static engine::Vector3 CalculateSize(const engine::BoxCollider2D& collider);
  // The radius (not the diameter) as width and height.
  static engine::Vector3 CalculateSize(const engine::CircleCollider2D& collider);
  static engine::Vector3 CalculateSize(const engine::CapsuleCollider2D& collider);
  static engine::Vector3 CalculateSizeFallback(const engine::Collider2D& collider);
  // The object's world position plus the offset, raised by half the height; z is 0.
  static engine::Vector3 CalculateCenter(const engine::Collider2D& collider, engine::Vector3 size);

  // As many paths as the list has, path i being element i.
  static void CopyPathsFrom(engine::PolygonCollider2D& collider, const std::vector<std::vector<engine::Vector2>>& paths);
};

}  // namespace isle
