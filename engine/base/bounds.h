// An axis-aligned box: its centre and half its size.
#pragma once

#include "engine/base/vector.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  // Takes the full size but stores half: size (2, 4, 6) gives extents (1, 2, 3).
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  // Points on a face count as inside. A negative extent puts lo above hi on that axis, so the box
  // then contains nothing.
  constexpr bool Contains(Vector3 p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }

  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
