// A half-line from an origin along a direction (not necessarily of unit length).
#pragma once

#include "engine/base/vector.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
