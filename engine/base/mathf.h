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

  // Critically damped smoothing towards target over about smoothTime seconds; velocity carries the
  // state from one call to the next. A step that would pass the target stops on it, at rest.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                          float maxSpeed = std::numeric_limits<float>::infinity()) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float movedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float result = movedTarget + (change + temp) * e;
    if ((target - current > 0.0f) == (result > target)) {
      result = target;
      velocity = 0;
    }
    return result;
  }
};

}  // namespace engine
