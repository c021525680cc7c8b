// A clip: keyed tracks, each driving one property of the animated object or of an object under it
// (found by a path of child names), and events that fire when playback passes their time. Clips
// are data (data/animations/clips/*.json) and shared between the animators that play them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animation_curve.h"
#include "engine/render/sprite.h"

namespace engine {

struct FloatProperty;
struct SpriteProperty;

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

// Components that receive the events of clips played by an Animator on their object.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

struct FloatTrack {
  std::string path;  // "" for the animated object itself; "Body/Icon" for a grandchild
  const FloatProperty* property = nullptr;
  AnimationCurve curve;
};

struct SpriteKey {
  float time = 0;
  Sprite sprite;
};

// Sprites swap at their keys' times; before the first key the first sprite shows.
struct SpriteTrack {
  std::string path;
  const SpriteProperty* property = nullptr;
  std::vector<SpriteKey> keys;

  const Sprite& SpriteAt(float time) const;
};

// Finds a picture by its key; a missing one gives a "none" sprite.
using SpriteResolver = std::function<Sprite(std::string_view key)>;

class AnimationClip {
 public:
  std::string name;
  float frameRate = 60;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<FloatTrack> floatTracks;
  std::vector<SpriteTrack> spriteTracks;
  std::vector<AnimationEvent> events;  // by time

  // The given length, or the time of the last key or event.
  float length() const { return _length; }
  void SetLength(float length) { _length = length; }
  // The length from the tracks and events as they are now.
  void RecalculateLength();
  bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

  // The clip's own time for a time since the clip started: wrapped for looping clips, held at the
  // ends otherwise.
  float LocalTime(float time) const;

  // {"name", "length"?, "frameRate"?, "wrapMode"?, "tracks": [{"path"?, "component", "property",
  // "curve"} or {"path"?, "component", "property": "sprite", "sprites": [[time, key], ...]}],
  // "events": [{"time", "function", "string"?, "float"?, "int"?}]}. Unknown properties, malformed
  // curves and negative times are refused, with the reason in error.
  static std::optional<AnimationClip> FromJson(const nlohmann::json& json, const SpriteResolver& sprites,
                                               std::string* error = nullptr);

 private:
  float _length = 0;
};

}  // namespace engine
