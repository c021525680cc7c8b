/*
 * Keeps one shared list of enabled colliders and answers world-space queries from a shape rebuilt
 * on each call. Enabling takes a slot, disabling or destruction gives it up, and a collider
 * without one has empty bounds and contains no point.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/shape2d.h"

namespace engine {

// Slots stay put while colliders come and go; emptied slots are squeezed out when the list is read.
struct ColliderRegistry {
  static std::vector<Collider2D*>& Slots() {
    static std::vector<Collider2D*> slots;
    return slots;
  }

  static void Add(Collider2D* collider) {
    if (collider->_slot != Collider2D::kNoSlot) return;
    collider->_slot = Slots().size();
    Slots().push_back(collider);
  }

  static void Remove(Collider2D* collider) {
    if (collider->_slot == Collider2D::kNoSlot) return;
    // Erasing instead would shift later entries and make their stored slots wrong.
    Slots()[collider->_slot] = nullptr;
    collider->_slot = Collider2D::kNoSlot;
  }

  // Slots holding A, null, B become A, B, and B's slot goes from 2 to 1. The caller gets a copy,
  // so enabling or disabling colliders does not disturb its iteration.
  static std::vector<Collider2D*> Compacted() {
    auto& slots = Slots();
    std::size_t kept = 0;
    for (Collider2D* collider : slots) {
      if (collider == nullptr) continue;
      collider->_slot = kept;
      slots[kept++] = collider;
    }
    slots.resize(kept);
    return slots;
  }
};

Collider2D::~Collider2D() { ColliderRegistry::Remove(this); }

void Collider2D::OnEnable() { ColliderRegistry::Add(this); }
void Collider2D::OnDisable() { ColliderRegistry::Remove(this); }

std::vector<Collider2D*> Collider2D::ActiveColliders() { return ColliderRegistry::Compacted(); }

Vector2 Collider2D::ToWorld(Vector2 local) const {
  return static_cast<Vector2>(transform()->TransformPoint(Vector3(local)));
}

float Collider2D::WorldRadiusScale() const {
  const Vector3 scale = transform()->lossyScale();
  // Absolute values keep a mirrored, negative scale from giving a negative radius.
  return std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Bounds Collider2D::bounds() const {
  if (_slot == kNoSlot) return {};
  detail::Shape2D shape;
  BuildShape(shape);
  Vector2 lo;
  Vector2 hi;
  if (!shape.Extent(&lo, &hi)) return {};
  const float z = transform()->position().z;
  return Bounds({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, z}, {hi.x - lo.x, hi.y - lo.y, 0});
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  if (_slot == kNoSlot) return false;
  detail::Shape2D shape;
  BuildShape(shape);
  return shape.Contains(worldPoint);
}

}  // namespace engine
