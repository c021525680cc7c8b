// Float helpers with the engine's tolerance rules.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
  // The smallest positive float (a denormal).
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  // Equal within a millionth of the larger magnitude (at least 1), or within 8 Epsilon near 0.
  static bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max({std::fabs(a), std::fabs(b), 1.0f}), Epsilon * 8);
  }

  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
};

}  // namespace engine
