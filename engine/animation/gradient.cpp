/*
 * Evaluates a gradient whose colours and alphas are two separate lists of keys, and loads one from
 * JSON. FromJson checks the keys and hands them to the constructor, which clamps and sorts them;
 * Evaluate then runs Locate on each list and blends the pair it finds. Locate relies on that
 * sorting, so keys must not change order or time after construction.
 */
#include "engine/animation/gradient.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/json_fields.h"

namespace engine {

namespace {

using json_fields::Fail;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Where time falls among keys with times: the pair around it and the blend between them.
template <class Key>
void Locate(const std::vector<Key>& keys, float time, GradientMode mode, const Key*& a, const Key*& b, float& t) {
  a = &keys.front();
  b = a;
  t = 0;
  if (time <= keys.front().time) return;
  if (time >= keys.back().time) {
    a = b = &keys.back();
    return;
  }
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Takes the first key at or after time. With keys at 0.2 and 0.6, time 0.3 gives t = 0.1 / 0.4
    // = 0.25. Two keys at the same time make a hard edge: the first rules up to and including that
    // time, the second just after it.
    if (time <= keys[i].time) {
      a = &keys[i - 1];
      b = &keys[i];
      const float span = b->time - a->time;
      t = span > 0 ? (time - a->time) / span : 1;
      // Fixed: each key's value holds from the previous key up to its own time.
      if (mode == GradientMode::Fixed) {
        a = b;
        t = 0;
      }
      return;
    }
  }
}

}  // namespace

// Takes a hex string or three or four numbers; with three, alpha stays 1. Numbers are not limited
// to 0 to 1 here.
std::optional<Color> ColorFromJson(const nlohmann::json& json) {
  if (json.is_string()) return ParseHexColor(json.get_ref<const std::string&>());
  if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < json.size(); ++i) {
      if (!json[i].is_number()) return std::nullopt;
      const double value = json[i].get<double>();
      if (!std::isfinite(value)) return std::nullopt;
      channels[i] = static_cast<float>(value);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
  }
  return std::nullopt;
}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, GradientMode mode)
    : _colors(std::move(colors)), _alphas(std::move(alphas)), _mode(mode) {
  // Clamping comes before sorting, so keys at 1.5 and 1.2 both become 1 and, as the sort is
  // stable, keep the order they were given in.
  for (auto& key : _colors) key.time = std::clamp(key.time, 0.0f, 1.0f);
  for (auto& key : _alphas) key.time = std::clamp(key.time, 0.0f, 1.0f);
  std::stable_sort(_colors.begin(), _colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(_alphas.begin(), _alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
  // An empty list leaves the matching channels of white as they are. Alpha is taken from the alpha
  // keys only; an alpha inside a colour key has no effect.
  Color result = Color::White();
  if (!_colors.empty()) {
    const GradientColorKey* a;
    const GradientColorKey* b;
    float t;
    Locate(_colors, time, _mode, a, b, t);
    result.r = Lerp(a->color.r, b->color.r, t);
    result.g = Lerp(a->color.g, b->color.g, t);
    result.b = Lerp(a->color.b, b->color.b, t);
  }
  if (!_alphas.empty()) {
    const GradientAlphaKey* a;
    const GradientAlphaKey* b;
    float t;
    Locate(_alphas, time, _mode, a, b, t);
    result.a = Lerp(a->alpha, b->alpha, t);
  }
  return result;
}

std::optional<Gradient> Gradient::FromJson(const nlohmann::json& json, std::string* error) {
  if (!json.is_object()) return Fail(error, "a gradient is an object");
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  if (const auto it = json.find("colors"); it != json.end()) {
    if (!it->is_array()) return Fail(error, "\"colors\" is an array");
    for (const nlohmann::json& key : *it) {
      std::optional<Color> color;
      // The order of the tests matters: the key must be known to be a pair before its elements are
      // read.
      if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !(color = ColorFromJson(key[1]))) {
        return Fail(error, "a colour key is [time, colour]");
      }
      // The JSON has the time first, the key struct has it last.
      colors.push_back({*color, key[0].get<float>()});
    }
  }
  if (const auto it = json.find("alphas"); it != json.end()) {
    if (!it->is_array()) return Fail(error, "\"alphas\" is an array");
    for (const nlohmann::json& key : *it) {
      if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
        return Fail(error, "an alpha key is [time, alpha]");
      }
      alphas.push_back({key[1].get<float>(), key[0].get<float>()});
    }
  }
  GradientMode mode = GradientMode::Blend;
  if (const auto it = json.find("mode"); it != json.end()) {
    // A mode that is not a string equals neither name and is refused too.
    if (*it == "Fixed") {
      mode = GradientMode::Fixed;
    } else if (*it != "Blend") {
      return Fail(error, "\"mode\" is Blend or Fixed");
    }
  }
  // Checked after narrowing to float, since a number such as 1e39 is finite as a double but not as
  // a float. Clamping would otherwise quietly turn an infinite time into 0 or 1.
  for (const auto& key : colors) {
    if (!std::isfinite(key.time)) return Fail(error, "key times are numbers");
  }
  for (const auto& key : alphas) {
    if (!std::isfinite(key.time) || !std::isfinite(key.alpha)) return Fail(error, "key times are numbers");
  }
  return Gradient(std::move(colors), std::move(alphas), mode);
}

}  // namespace engine
