// A curve of keyed values over time: cubic Hermite between keys (each key has its own in and out
// slope), and a wrap mode for times before the first key and after the last. Tweens, clips and
// particle settings evaluate them every frame, so evaluation allocates nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  // Slopes (value per second) arriving at and leaving the key; an infinite one holds the value
  // constant up to the next key.
  float inTangent = 0;
  float outTangent = 0;

  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// What a curve does outside its keys, or a clip after its end. Once and ClampForever both hold the
// end value; they differ only for clips (a Once clip's state may end).
enum class WrapMode { Once, Loop, PingPong, ClampForever };

std::optional<WrapMode> ParseWrapMode(std::string_view name);
std::string_view WrapModeName(WrapMode mode);

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys out of time order are sorted; keys at the same time keep the later one.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // From value v0 at t0 to v1 at t1, flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // With no keys 0; with one key its value.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return _keys; }
  int length() const { return static_cast<int>(_keys.size()); }
  // Index of the added key (a key at the same time is replaced).
  int AddKey(Keyframe key);
  void MoveKey(int index, Keyframe key);
  void RemoveKey(int index);

  WrapMode preWrapMode() const { return _preWrapMode; }
  void SetPreWrapMode(WrapMode mode) { _preWrapMode = mode; }
  WrapMode postWrapMode() const { return _postWrapMode; }
  void SetPostWrapMode(WrapMode mode) { _postWrapMode = mode; }

  // Parsed from {"keys": [[time, value, inTangent?, outTangent?] or {"time", "value", "inTangent",
  // "outTangent"}, ...], "preWrapMode": "ClampForever", "postWrapMode": "Loop"}, or from a preset
  // name: "linear", "easeInOut" (0 to 1 over 0 to 1), "constant" (1). None, with the reason in
  // error, for anything else.
  static std::optional<AnimationCurve> FromJson(const nlohmann::json& json, std::string* error = nullptr);
  nlohmann::json ToJson() const;

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  float Wrap(float time) const;
  void Sort();

  std::vector<Keyframe> _keys;
  WrapMode _preWrapMode = WrapMode::ClampForever;
  WrapMode _postWrapMode = WrapMode::ClampForever;
};

}  // namespace engine
