/*
 * Stores keyframes and evaluates a smooth or stepped curve through them, with conversion from and
 * to JSON. The constructor, AddKey and MoveKey keep the keys in strictly rising time order, with
 * no two at the same time. Evaluate depends on that order: it first lets Wrap bring the time into
 * the keyed range, then finds the two surrounding keys by binary search and blends between them.
 * The JSON reader builds curves through the same constructor, so loaded keys obey the same order.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Serves both directions, parsing and writing, so each mode needs exactly one row here.
constexpr std::array<std::pair<std::string_view, WrapMode>, 4> kWrapModes{{
    {"Once", WrapMode::Once},
    {"Loop", WrapMode::Loop},
    {"PingPong", WrapMode::PingPong},
    {"ClampForever", WrapMode::ClampForever},
}};

// Returns false so that a bool function can report and leave in one statement. Functions returning
// an optional call it and then return nullopt themselves.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// JSON has no infinity, so a stepped tangent is written "Infinity" or "-Infinity".
bool ReadNumber(const nlohmann::json& json, float& out) {
  if (json.is_string()) {
    const std::string& text = json.get_ref<const std::string&>();
    if (text != "Infinity" && text != "-Infinity") return false;
    // Only the two accepted spellings get this far, so the first character is enough to tell the
    // sign.
    out = text[0] == '-' ? -INFINITY : INFINITY;
    return true;
  }
  if (!json.is_number()) return false;
  out = static_cast<float>(json.get<double>());
  return true;
}

// The counterpart of ReadNumber: the JSON library would write an infinite number as null, and the
// stepped tangent would be lost on reloading.
nlohmann::json WriteNumber(float value) {
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return value;
}

bool ReadKey(const nlohmann::json& json, Keyframe& key, std::string* error) {
  if (json.is_array()) {
    // Three elements are refused, because tangents are given as a pair or not at all. Omitted ones
    // keep the defaults of Keyframe.
    if (json.size() != 2 && json.size() != 4) return Fail(error, "a key is [time, value] or [time, value, in, out]");
    float* fields[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
    for (std::size_t i = 0; i < json.size(); ++i) {
      if (!ReadNumber(json[i], *fields[i])) return Fail(error, "a key holds numbers only");
    }
  } else if (json.is_object()) {
    const std::pair<const char*, float*> fields[] = {
        {"time", &key.time}, {"value", &key.value}, {"inTangent", &key.inTangent}, {"outTangent", &key.outTangent}};
    for (const auto& [name, field] : fields) {
      const auto it = json.find(name);
      if (it == json.end()) {
        // Comparing field addresses picks out the two required entries; the tangents may be
        // absent.
        if (field == &key.time || field == &key.value) return Fail(error, std::string("a key needs \"") + name + "\"");
        continue;
      }
      if (!ReadNumber(*it, *field)) return Fail(error, std::string("key field \"") + name + "\" is not a number");
    }
  } else {
    return Fail(error, "a key is an array or an object");
  }
  // ReadNumber lets infinity through for every field, which only tangents may use. An infinite
  // time or value would spoil the interpolation arithmetic.
  if (!std::isfinite(key.time) || !std::isfinite(key.value)) return Fail(error, "a key's time and value are finite");
  return true;
}

}  // namespace

std::optional<WrapMode> ParseWrapMode(std::string_view name) {
  for (const auto& [text, mode] : kWrapModes) {
    if (text == name) return mode;
  }
  return std::nullopt;
}

std::string_view WrapModeName(WrapMode mode) {
  for (const auto& [text, value] : kWrapModes) {
    if (value == mode) return text;
  }
  // Reached only for a value without a row in the table.
  return "ClampForever";
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { Sort(); }

// Zero tangents at both keys make the curve start and stop flat. Equal times leave a single key
// with the end value.
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0, 0}});
  return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

// The equal-time case returns first because the slope would divide by zero. From (0, 0) to (2, 6)
// the slope is 3, and using it on both inner tangents makes the blend a straight line. The outer
// tangents are not used by Evaluate.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0, 0}});
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, value, 0, 0}});
  return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

// Restores the rule that times strictly rise, which gives Evaluate a nonzero distance between
// neighbouring keys.
void AnimationCurve::Sort() {
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // Of keys at one time the last given wins.
  std::vector<Keyframe> unique;
  unique.reserve(_keys.size());
  for (const Keyframe& key : _keys) {
    // The stable sort left keys of equal time in their given order, so overwriting the previous
    // one keeps the last.
    if (!unique.empty() && unique.back().time == key.time) {
      unique.back() = key;
    } else {
      unique.push_back(key);
    }
  }
  _keys = std::move(unique);
}

// Returns the index of the key. A key already at that time is replaced, so the count does not
// always grow, while inserting shifts the indices of later keys.
int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                   [](const Keyframe& k, float time) { return k.time < time; });
  if (at != _keys.end() && at->time == key.time) {
    *at = key;
    return static_cast<int>(at - _keys.begin());
  }
  return static_cast<int>(_keys.insert(at, key) - _keys.begin());
}

// Sorting may put the key at another index, or merge it with one at the same time, so indices held
// by the caller can be stale afterwards. An index out of range is ignored.
void AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || index >= length()) return;
  _keys[static_cast<std::size_t>(index)] = key;
  Sort();
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  _keys.erase(_keys.begin() + index);
}

// Needs at least one key, which Evaluate checks before calling.
float AnimationCurve::Wrap(float time) const {
  const float first = _keys.front().time;
  const float last = _keys.back().time;
  const float span = last - first;
  const bool before = time < first;
  if (!before && time <= last) return time;
  const WrapMode mode = before ? _preWrapMode : _postWrapMode;
  // A zero span or an infinite time would make the remainder not a number, so the time is held at
  // an end. A time that is itself not a number fails both comparisons above and ends up at last.
  if (span <= 0 || !std::isfinite(time)) return before ? first : last;
  switch (mode) {
    // With keys from 1 to 3, time 6 is 5 past the first key, leaves 1 and gives 2. The remainder
    // keeps the sign of its input, so time 0 leaves -1, becomes 1 and also gives 2.
    case WrapMode::Loop: {
      float offset = std::fmod(time - first, span);
      if (offset < 0) offset += span;
      return first + offset;
    }
    // The cycle is twice the span. With keys from 1 to 3, time 4 has offset 3, which folds back to
    // 1 and gives 2.
    case WrapMode::PingPong: {
      float offset = std::fmod(time - first, 2 * span);
      if (offset < 0) offset += 2 * span;
      return first + (offset <= span ? offset : 2 * span - offset);
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return before ? first : last;
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (_keys.size() == 1) return _keys.front().value;
  const float t = Wrap(time);
  // These two returns leave t strictly between the first and last key, so the search below always
  // finds a key with another before it.
  if (t <= _keys.front().time) return _keys.front().value;
  if (t >= _keys.back().time) return _keys.back().value;
  // The first key after t.
  const auto next = std::upper_bound(_keys.begin(), _keys.end(), t,
                                     [](float value, const Keyframe& k) { return value < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  // An infinite tangent on either side of the segment means a step: the earlier value holds until
  // the next key's time.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float dt = b.time - a.time;
  // Position within the segment from 0 to 1. It cannot divide by zero, since key times are
  // distinct.
  const float s = (t - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // The cubic Hermite weights. Halfway, at s = 0.5, they are 0.5, 0.125, 0.5 and -0.125. For an
  // ease from 0 to 1 with flat tangents, s = 0.25 gives 0.15625, well below the linear 0.25.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time while the weights work in s, so each is scaled by dt.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& json, std::string* error) {
  if (json.is_string()) {
    const std::string& preset = json.get_ref<const std::string&>();
    // The presets run over times 0 to 1, and "constant" holds the value 1.
    if (preset == "linear") return Linear(0, 0, 1, 1);
    if (preset == "easeInOut") return EaseInOut(0, 0, 1, 1);
    if (preset == "constant") return Constant(0, 1, 1);
    Fail(error, "unknown curve preset \"" + preset + "\"");
    return std::nullopt;
  }
  if (!json.is_object()) {
    Fail(error, "a curve is an object or a preset name");
    return std::nullopt;
  }
  const auto keys = json.find("keys");
  if (keys == json.end() || !keys->is_array()) {
    Fail(error, "a curve needs a \"keys\" array");
    return std::nullopt;
  }
  // An empty "keys" array is accepted and gives a curve that evaluates to 0.
  std::vector<Keyframe> parsed;
  parsed.reserve(keys->size());
  for (const nlohmann::json& entry : *keys) {
    Keyframe key;
    if (!ReadKey(entry, key, error)) return std::nullopt;
    parsed.push_back(key);
  }
  AnimationCurve curve(std::move(parsed));
  // Handles both optional wrap fields with one loop by pairing each name with its setter. An
  // absent field keeps the curve's default, while an unknown name fails the whole curve.
  for (const auto& [field, setter] :
       {std::pair{"preWrapMode", &AnimationCurve::SetPreWrapMode}, std::pair{"postWrapMode", &AnimationCurve::SetPostWrapMode}}) {
    const auto it = json.find(field);
    if (it == json.end()) continue;
    const std::optional<WrapMode> mode = it->is_string() ? ParseWrapMode(it->get_ref<const std::string&>()) : std::nullopt;
    if (!mode) {
      Fail(error, std::string("\"") + field + "\" is one of Once, Loop, PingPong, ClampForever");
      return std::nullopt;
    }
    (curve.*setter)(*mode);
  }
  return curve;
}

// Writes every key in the four-element form that ReadKey accepts, so the result can be read back
// by FromJson. A curve made from a preset is written as plain keys, without the preset's name.
nlohmann::json AnimationCurve::ToJson() const {
  nlohmann::json keys = nlohmann::json::array();
  for (const Keyframe& key : _keys) {
    keys.push_back({key.time, key.value, WriteNumber(key.inTangent), WriteNumber(key.outTangent)});
  }
  return {{"keys", keys},
          {"preWrapMode", std::string(WrapModeName(_preWrapMode))},
          {"postWrapMode", std::string(WrapModeName(_postWrapMode))}};
}

}  // namespace engine
