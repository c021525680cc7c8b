/*
 * Keeps the outline as local paths and converts them to world-space rings whenever a shape is
 * asked for, so edits to the paths show in the next shape built. Indexed access is checked against
 * the current path count.
 */
#include "engine/physics2d/polygon_collider2d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/shape2d.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) { _paths.resize(static_cast<size_t>(std::max(count, 0))); }

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) {
    Log::ErrorFormat("PolygonCollider2D.GetPath({0}): it has {1} paths", index, pathCount());
    return {};
  }
  return _paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0 || index >= pathCount()) {
    Log::ErrorFormat("PolygonCollider2D.SetPath({0}): it has {1} paths", index, pathCount());
    return;
  }
  _paths[static_cast<size_t>(index)] = std::move(points);
}

int PolygonCollider2D::GetTotalPointCount() const {
  size_t total = 0;
  for (const auto& path : _paths) total += path.size();
  return static_cast<int>(total);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  // With no paths yet, one is made to receive the points; any further paths, such as holes, are
  // left alone.
  if (_paths.empty()) _paths.emplace_back();
  _paths.front() = std::move(points);
}

void PolygonCollider2D::BuildShape(detail::Shape2D& shape) const {
  shape.z = transform()->position().z;
  // All paths share one part, since holes are cut only within a part; separate parts would be
  // united and fill them.
  detail::ShapePart part;
  for (const auto& path : _paths) {
    std::vector<Vector2> ring;
    ring.reserve(path.size());
    // The offset is added in local units, before the conversion to world space.
    for (Vector2 p : path) ring.push_back(ToWorld(p + offset()));
    part.rings.push_back(std::move(ring));
  }
  shape.parts.push_back(std::move(part));
}

}  // namespace engine
