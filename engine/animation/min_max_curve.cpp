/*
 * Turns a time and a blend factor into a number or a colour, according to a mode that says which
 * of the stored constants, curves or gradients are in use. FromJson picks the mode from the shape
 * of the JSON, and Evaluate then reads only the fields of that mode. Modes with a single value
 * keep it in the max field; modes with two bounds mix from the min field to the max field by
 * blend. A refused value gives nullopt, with the reason written for a caller that passed an error
 * string.
 */
#include "engine/animation/min_max_curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/json_fields.h"

namespace engine {

namespace {

using json_fields::Fail;

// t is not clamped here: 0 gives a, and 0.25 between 2 and 6 gives 2 + 4 * 0.25 = 3.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

float CurveMax(const AnimationCurve& curve) {
  if (curve.keys().empty()) return 0;
  float highest = curve.Evaluate(curve.keys().front().time);
  // Between keys a Hermite segment may overshoot; sampling finds what a setting could reach.
  const float start = curve.keys().front().time;
  // The first key is sampled above, then 64 even steps follow, the last of which lands on the last
  // key. Keys at 0 and 2 give steps of 2 / 64 = 0.03125. A single key has a span of 0, so the
  // steps evaluate the same time again.
  const float span = curve.keys().back().time - start;
  for (int i = 1; i <= 64; ++i) highest = std::max(highest, curve.Evaluate(start + span * static_cast<float>(i) / 64));
  return highest;
}

}  // namespace

MinMaxCurve MinMaxCurve::Between(float min, float max) {
  MinMaxCurve curve;
  curve.mode = MinMaxCurveMode::TwoConstants;
  curve.constantMin = min;
  curve.constantMax = max;
  return curve;
}

MinMaxCurve MinMaxCurve::FromCurve(AnimationCurve curve, float multiplier) {
  MinMaxCurve result;
  result.mode = MinMaxCurveMode::Curve;
  result.curveMax = std::move(curve);
  result.curveMultiplier = multiplier;
  return result;
}

float MinMaxCurve::Evaluate(float time, float blend) const {
  switch (mode) {
    case MinMaxCurveMode::Constant:
      return constantMax;
    case MinMaxCurveMode::TwoConstants:
      return Lerp(constantMin, constantMax, blend);
    case MinMaxCurveMode::Curve:
      return curveMax.Evaluate(time) * curveMultiplier;
    case MinMaxCurveMode::TwoCurves:
      // The multiplier scales the mixed value: curves at 1 and 3 with blend 0.25 and multiplier 2
      // give (1 + 2 * 0.25) * 2 = 3.
      return Lerp(curveMin.Evaluate(time), curveMax.Evaluate(time), blend) * curveMultiplier;
  }
  // Reached only when mode holds a value outside the enum.
  return 0;
}

float MinMaxCurve::Max() const {
  switch (mode) {
    case MinMaxCurveMode::Constant:
      return constantMax;
    case MinMaxCurveMode::TwoConstants:
      // Between stores its bounds as given, so constantMin may be the larger one.
      return std::max(constantMin, constantMax);
    case MinMaxCurveMode::Curve:
      return CurveMax(curveMax) * curveMultiplier;
    case MinMaxCurveMode::TwoCurves:
      return std::max(CurveMax(curveMin), CurveMax(curveMax)) * curveMultiplier;
  }
  return 0;
}

std::optional<MinMaxCurve> MinMaxCurve::FromJson(const nlohmann::json& json, std::string* error) {
  const auto number = [](const nlohmann::json& j) -> std::optional<float> {
    if (!j.is_number() || !std::isfinite(j.get<double>())) return std::nullopt;
    return j.get<float>();
  };
  if (json.is_number()) {
    const auto value = number(json);
    if (!value) return Fail(error, "not a finite number");
    return MinMaxCurve(*value);
  }
  if (json.is_array()) {
    std::optional<float> min, max;
    // The size is tested first, so both elements exist when they are read, and passing the whole
    // condition means min and max are both set. The order of the bounds is not checked.
    if (json.size() != 2 || !(min = number(json[0])) || !(max = number(json[1]))) {
      return Fail(error, "a range is [min, max]");
    }
    return Between(*min, *max);
  }
  if (!json.is_object()) return Fail(error, "a value is a number, [min, max] or a curve object");
  MinMaxCurve result;
  // Read before the curves, so it applies to both object forms; a plain number or a range has
  // returned by now and keeps the multiplier of 1.
  if (const auto it = json.find("multiplier"); it != json.end()) {
    const auto value = number(*it);
    if (!value) return Fail(error, "\"multiplier\" is a number");
    result.curveMultiplier = *value;
  }
  std::string reason;
  // "curve" wins: when it is present, "min" and "max" are not looked at.
  if (const auto it = json.find("curve"); it != json.end()) {
    auto curve = AnimationCurve::FromJson(*it, &reason);
    if (!curve) return Fail(error, reason);
    result.mode = MinMaxCurveMode::Curve;
    result.curveMax = std::move(*curve);
    return result;
  }
  const auto min = json.find("min");
  const auto max = json.find("max");
  if (min == json.end() || max == json.end()) return Fail(error, "a curve value has \"curve\" or \"min\" and \"max\"");
  auto low = AnimationCurve::FromJson(*min, &reason);
  if (!low) return Fail(error, reason);
  auto high = AnimationCurve::FromJson(*max, &reason);
  if (!high) return Fail(error, reason);
  result.mode = MinMaxCurveMode::TwoCurves;
  result.curveMin = std::move(*low);
  result.curveMax = std::move(*high);
  return result;
}

MinMaxGradient MinMaxGradient::Between(Color min, Color max) {
  MinMaxGradient gradient;
  gradient.mode = MinMaxGradientMode::TwoColors;
  gradient.colorMin = min;
  gradient.colorMax = max;
  return gradient;
}

Color MinMaxGradient::Evaluate(float time, float blend) const {
  switch (mode) {
    case MinMaxGradientMode::Color:
      return colorMax;
    case MinMaxGradientMode::TwoColors:
      return Lerp(colorMin, colorMax, blend);
    case MinMaxGradientMode::Gradient:
      return gradientMax.Evaluate(time);
    case MinMaxGradientMode::TwoGradients:
      return Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), blend);
    case MinMaxGradientMode::RandomColor:
      // Here blend serves as the position in the gradient: a draw of 0.25 gives the colour at time
      // 0.25 for good.
      return gradientMax.Evaluate(blend);
  }
  return Color::White();
}

std::optional<MinMaxGradient> MinMaxGradient::FromJson(const nlohmann::json& json, std::string* error) {
  // Colours are tried first, so [1, 0, 0] is one colour, while ["#ff0000", "#0000ff"] goes on to
  // the pair below. A pair with an entry that is no colour is refused after that, as an array is
  // not an object.
  if (auto color = ColorFromJson(json)) return MinMaxGradient(*color);
  if (json.is_array() && json.size() == 2) {
    auto min = ColorFromJson(json[0]);
    auto max = ColorFromJson(json[1]);
    if (min && max) return Between(*min, *max);
  }
  if (!json.is_object()) return Fail(error, "a colour value is a colour, [colour, colour] or a gradient");
  std::string reason;
  MinMaxGradient result;
  if (const auto it = json.find("random"); it != json.end()) {
    auto gradient = Gradient::FromJson(*it, &reason);
    if (!gradient) return Fail(error, reason);
    result.mode = MinMaxGradientMode::RandomColor;
    result.gradientMax = std::move(*gradient);
    return result;
  }
  const auto min = json.find("min");
  const auto max = json.find("max");
  // With only one of the two present, the whole object is read as a plain gradient instead.
  if (min != json.end() && max != json.end()) {
    auto low = Gradient::FromJson(*min, &reason);
    if (!low) return Fail(error, reason);
    auto high = Gradient::FromJson(*max, &reason);
    if (!high) return Fail(error, reason);
    result.mode = MinMaxGradientMode::TwoGradients;
    result.gradientMin = std::move(*low);
    result.gradientMax = std::move(*high);
    return result;
  }
  auto gradient = Gradient::FromJson(json, &reason);
  if (!gradient) return Fail(error, reason);
  result.mode = MinMaxGradientMode::Gradient;
  result.gradientMax = std::move(*gradient);
  return result;
}

}  // namespace engine
