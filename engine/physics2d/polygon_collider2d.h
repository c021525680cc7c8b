// A collider made of one or more closed paths of points (local units, around the offset). Paths
// that lie inside others cut holes.
#pragma once

#include <vector>

#include "engine/physics2d/collider2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  int pathCount() const { return static_cast<int>(_paths.size()); }
  // New paths start empty; a negative count counts as zero.
  void SetPathCount(int count);
  // Out of range gives an empty path and a logged error.
  std::vector<Vector2> GetPath(int index) const;
  // Out of range is refused and logged.
  void SetPath(int index, std::vector<Vector2> points);
  int GetTotalPointCount() const;

  // The first path.
  std::vector<Vector2> points() const { return _paths.empty() ? std::vector<Vector2>{} : _paths.front(); }
  void SetPoints(std::vector<Vector2> points);

  void BuildShape(detail::Shape2D& shape) const override;

 private:
  std::vector<std::vector<Vector2>> _paths;
};

}  // namespace engine
