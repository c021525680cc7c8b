// Colour over a normalised time: colour keys and alpha keys, blended linearly (or held, in Fixed
// mode). Particle colour over lifetime and start colours use it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/color.h"

namespace engine {

struct GradientColorKey {
  Color color;  // its alpha is ignored
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
 public:
  Gradient() = default;
  // Keys out of order are sorted; times are clamped to 0..1.
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
           GradientMode mode = GradientMode::Blend);

  // Opaque white without keys.
  Color Evaluate(float time) const;

  const std::vector<GradientColorKey>& colorKeys() const { return _colors; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphas; }
  GradientMode mode() const { return _mode; }

  // {"colors": [[time, "#rrggbb" or [r, g, b]], ...], "alphas": [[time, alpha], ...], "mode"?:
  // "Blend"|"Fixed"}.
  static std::optional<Gradient> FromJson(const nlohmann::json& json, std::string* error = nullptr);

 private:
  std::vector<GradientColorKey> _colors;
  std::vector<GradientAlphaKey> _alphas;
  GradientMode _mode = GradientMode::Blend;
};

// A colour from JSON: "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
std::optional<Color> ColorFromJson(const nlohmann::json& json);

}  // namespace engine
