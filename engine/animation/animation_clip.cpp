/*
 * Loads animation clips from JSON and answers timing questions about them during playback.
 * FromJson checks the data field by field, resolves each track's property through the binding
 * tables, and returns either a complete clip or an error. It leaves sprite keys and events sorted
 * by time, and both the length calculation and the sprite lookup depend on sorted keys. LocalTime
 * then turns time since the start into a time within the clip, at which tracks can be sampled.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/animation_bindings.h"
#include "engine/animation/json_fields.h"

namespace engine {

namespace {

using json_fields::Fail;
using json_fields::StringField;

// Checks the value as a double before narrowing it, and leaves out untouched on failure, so
// defaults survive.
bool NonNegativeNumber(const nlohmann::json& json, float& out) {
  if (!json.is_number()) return false;
  const double value = json.get<double>();
  if (!std::isfinite(value) || value < 0) return false;
  out = static_cast<float>(value);
  return true;
}

}  // namespace

const Sprite& SpriteTrack::SpriteAt(float time) const {
  // The function returns a reference, so the empty case needs an object that outlives the call.
  static const Sprite none;
  if (keys.empty()) return none;
  // Finds the first key later than time, and the one before it is showing. With keys at 0, 0.5 and
  // 1, time 0.5 already gives the second sprite. The keys must be sorted.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const SpriteKey& key) { return t < key.time; });
  return next == keys.begin() ? keys.front().sprite : (next - 1)->sprite;
}

// Reads only the last key of each track, which is the latest because keys are in time order. It
// replaces any length given through SetLength, so call it first when both are used.
void AnimationClip::RecalculateLength() {
  float end = 0;
  for (const FloatTrack& track : floatTracks) {
    if (!track.curve.keys().empty()) end = std::max(end, track.curve.keys().back().time);
  }
  for (const SpriteTrack& track : spriteTracks) {
    if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
  }
  for (const AnimationEvent& e : events) end = std::max(end, e.time);
  _length = end;
}

float AnimationClip::LocalTime(float time) const {
  // Also keeps the wrapping below from taking a remainder by zero.
  if (_length <= 0) return 0;
  switch (wrapMode) {
    // With length 2, time 5 gives 1 and time -0.5 gives 1.5. Time 2 gives 0, so the exact end of a
    // loop is already the start of the next round.
    case WrapMode::Loop: {
      float t = std::fmod(time, _length);
      return t < 0 ? t + _length : t;
    }
    // One full cycle runs forward and back, twice the length. With length 2, time 3 is on the way
    // back and gives 1.
    case WrapMode::PingPong: {
      float t = std::fmod(time, 2 * _length);
      if (t < 0) t += 2 * _length;
      return t <= _length ? t : 2 * _length - t;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return std::clamp(time, 0.0f, _length);
}

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const SpriteResolver& sprites,
                                                     std::string* error) {
  if (!json.is_object()) return Fail(error, "a clip is an object");
  AnimationClip clip;
  clip.name = StringField(json, "name");
  if (clip.name.empty()) return Fail(error, "a clip needs a \"name\"");
  if (const auto it = json.find("frameRate"); it != json.end()) {
    // Zero passes the helper, so it is refused separately.
    if (!NonNegativeNumber(*it, clip.frameRate) || clip.frameRate == 0) {
      return Fail(error, "\"frameRate\" is a positive number");
    }
  }
  if (const auto it = json.find("wrapMode"); it != json.end()) {
    const auto mode = it->is_string() ? ParseWrapMode(it->get_ref<const std::string&>()) : std::nullopt;
    if (!mode) return Fail(error, "\"wrapMode\" is one of Once, Loop, PingPong, ClampForever");
    clip.wrapMode = *mode;
  }

  const auto tracks = json.find("tracks");
  if (tracks != json.end()) {
    if (!tracks->is_array()) return Fail(error, "\"tracks\" is an array");
    for (const nlohmann::json& track : *tracks) {
      if (!track.is_object()) return Fail(error, "a track is an object");
      const std::string path = StringField(track, "path");
      const std::string component = StringField(track, "component");
      const std::string property = StringField(track, "property");
      const std::string where = "track " + component + "." + property + " of \"" + path + "\": ";
      // The presence of "sprites" decides the kind of track, and a "curve" beside it is not read.
      if (const auto keys = track.find("sprites"); keys != track.end()) {
        const SpriteProperty* target = FindSpriteProperty(component, property);
        if (target == nullptr) return Fail(error, where + "no such sprite property");
        if (!keys->is_array()) return Fail(error, where + "\"sprites\" is an array");
        SpriteTrack sprite{path, target, {}};
        for (const nlohmann::json& key : *keys) {
          float time = 0;
          // The order of tests matters: the array and its size are checked before its elements are
          // indexed.
          if (!key.is_array() || key.size() != 2 || !NonNegativeNumber(key[0], time) || !key[1].is_string()) {
            return Fail(error, where + "a sprite key is [time, picture key]");
          }
          // An empty resolver is allowed and gives default sprites, so a clip can be loaded
          // without pictures.
          sprite.keys.push_back({time, sprites ? sprites(key[1].get<std::string>()) : Sprite()});
        }
        // A stable sort keeps file order among keys with equal times, and SpriteAt then shows the
        // last of them.
        std::stable_sort(sprite.keys.begin(), sprite.keys.end(),
                         [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
        clip.spriteTracks.push_back(std::move(sprite));
        continue;
      }
      const FloatProperty* target = FindFloatProperty(component, property);
      if (target == nullptr) return Fail(error, where + "no such property");
      const auto curveJson = track.find("curve");
      if (curveJson == track.end()) return Fail(error, where + "needs a \"curve\"");
      std::string curveError;
      std::optional<AnimationCurve> curve = AnimationCurve::FromJson(*curveJson, &curveError);
      if (!curve) return Fail(error, where + curveError);
      // The curve parser accepts negative key times, but a clip starts at 0, so they are refused
      // here.
      for (const Keyframe& key : curve->keys()) {
        if (key.time < 0) return Fail(error, where + "keys start at time 0 or later");
      }
      clip.floatTracks.push_back({path, target, std::move(*curve)});
    }
  }

  const auto events = json.find("events");
  if (events != json.end()) {
    if (!events->is_array()) return Fail(error, "\"events\" is an array");
    for (const nlohmann::json& entry : *events) {
      AnimationEvent e;
      const auto time = entry.is_object() ? entry.find("time") : entry.end();
      if (!entry.is_object() || time == entry.end() || !NonNegativeNumber(*time, e.time)) {
        return Fail(error, "an event is an object with a \"time\" of 0 or more");
      }
      e.functionName = StringField(entry, "function");
      if (e.functionName.empty()) return Fail(error, "an event needs a \"function\"");
      e.stringParameter = StringField(entry, "string");
      // Optional parameters of the wrong type are skipped and keep their default of 0; they do not
      // fail the clip.
      if (const auto it = entry.find("float"); it != entry.end() && it->is_number()) {
        e.floatParameter = it->get<float>();
      }
      if (const auto it = entry.find("int"); it != entry.end() && it->is_number_integer()) {
        // Read as 64 bits so that a value outside the int range is seen before it is narrowed.
        const auto value = it->get<std::int64_t>();
        if (value < INT32_MIN || value > INT32_MAX) return Fail(error, "an event's \"int\" fits 32 bits");
        e.intParameter = static_cast<int>(value);
      }
      clip.events.push_back(std::move(e));
    }
    // Events with the same time stay in the order they were written.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }

  // Runs once tracks and events are in place. An explicit "length" then overrides the result: keys
  // ending at 1.2 with a length of 2 leave 0.8 at the end where the last values hold.
  clip.RecalculateLength();
  if (const auto it = json.find("length"); it != json.end()) {
    float length = 0;
    if (!NonNegativeNumber(*it, length)) return Fail(error, "\"length\" is a number of 0 or more");
    clip.SetLength(length);
  }
  return clip;
}

}  // namespace engine
