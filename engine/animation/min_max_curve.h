// A value that is a constant, a random pick between two constants, a curve, or a random blend
// between two curves; and the same for colours. Particle settings are made of them: each particle
// draws its blend factor once, so its value stays on one line between the two bounds.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animation_curve.h"
#include "engine/animation/gradient.h"

namespace engine {

enum class MinMaxCurveMode { Constant, TwoConstants, Curve, TwoCurves };

struct MinMaxCurve {
  MinMaxCurveMode mode = MinMaxCurveMode::Constant;
  float constantMin = 0;
  float constantMax = 0;  // the constant in Constant mode
  AnimationCurve curveMin;
  AnimationCurve curveMax;  // the curve in Curve mode
  float curveMultiplier = 1;

  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMax(constant) {}  // NOLINT: settings read like numbers
  static MinMaxCurve Between(float min, float max);
  static MinMaxCurve FromCurve(AnimationCurve curve, float multiplier = 1);

  // time: normalised (0..1) over what the curve spans; blend: the particle's draw, 0..1.
  float Evaluate(float time, float blend = 1) const;
  // The largest value it can take at any time (for how long an effect may last).
  float Max() const;

  // A number, [min, max], {"curve": ..., "multiplier"?} or {"min": curve, "max": curve,
  // "multiplier"?}.
  static std::optional<MinMaxCurve> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};

enum class MinMaxGradientMode { Color, TwoColors, Gradient, TwoGradients, RandomColor };

struct MinMaxGradient {
  MinMaxGradientMode mode = MinMaxGradientMode::Color;
  Color colorMin = Color::White();
  Color colorMax = Color::White();  // the colour in Color mode
  Gradient gradientMin;
  Gradient gradientMax;  // the gradient in Gradient and RandomColor modes

  MinMaxGradient() = default;
  MinMaxGradient(Color color) : colorMax(color) {}  // NOLINT
  MinMaxGradient(Gradient gradient)  // NOLINT
      : mode(MinMaxGradientMode::Gradient), gradientMax(std::move(gradient)) {}
  static MinMaxGradient Between(Color min, Color max);

  // RandomColor picks a point of the gradient by blend, whatever the time.
  Color Evaluate(float time, float blend = 1) const;

  // A colour, [colour, colour], a gradient object, {"min": gradient, "max": gradient}, or
  // {"random": gradient}.
  static std::optional<MinMaxGradient> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};

}  // namespace engine
