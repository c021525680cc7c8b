// A frame animation as designers keep it: frames, rate, mode, wait at the end, whether it hides
// while paused, and how many times a group plays it in a row. Assets of them are data
// (data/sprite_animations/*.json).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/render/sprite.h"
#include "src/foundations/sprite_animation/animation_mode.h"

namespace isle {

class IRandomProvider;

class AnimatedSpriteDefinition {
 public:
  AnimatedSpriteDefinition() = default;
  // The repeat bounds stay 0.
  AnimatedSpriteDefinition(std::vector<engine::Sprite> sprites, float framesPerSecond, AnimationMode mode,
                           float waitAtEndSeconds, bool hideWhenPaused);

  const std::vector<engine::Sprite>& Sprites() const { return _sprites; }
  float FPS() const { return _framesPerSecond; }
  AnimationMode GetAnimationMode() const { return _animationMode; }
  float WaitAtEndSeconds() const { return _waitAtEndSeconds; }
  bool HideWhenPaused() const { return _hideWhenPaused; }
  int RepeatTimesMin() const { return _repeatTimesMin; }
  int RepeatTimesMax() const { return _repeatTimesMax; }
  void SetRepeatTimes(int min, int max);

  // Looping and ping-pong modes: from the minimum up to (not including) the maximum; others 1.
  int GetRandomRepeatCount(IRandomProvider& random) const;
  // Frames over the rate, twice for the ping-pong modes; waits are not counted.
  float GetAnimationDuration() const;

  // {"sprites": [picture keys], "fps"?, "mode"?, "waitAtEndSeconds"?, "hideWhenPaused"?,
  // "repeatTimesMin"?, "repeatTimesMax"?}.
  static std::optional<AnimatedSpriteDefinition> FromJson(const nlohmann::json& json,
                                                          const engine::SpriteResolver& sprites,
                                                          std::string* error = nullptr);

 private:
  std::vector<engine::Sprite> _sprites;
  float _framesPerSecond = 12;
  AnimationMode _animationMode = AnimationMode::Loop;
  float _waitAtEndSeconds = 0;
  bool _hideWhenPaused = false;
  int _repeatTimesMin = 0;
  int _repeatTimesMax = 0;
};

// A named, shared definition: what groups list and popups hand to their sprites.
class AnimatedSpriteDefinitionAsset {
 public:
  AnimatedSpriteDefinitionAsset(std::string name, AnimatedSpriteDefinition definition)
      : _name(std::move(name)), _animatedSpriteDefinition(std::move(definition)) {}

  const std::string& name() const { return _name; }
  const AnimatedSpriteDefinition& GetAnimatedSpriteDefinition() const { return _animatedSpriteDefinition; }

 private:
  std::string _name;
  AnimatedSpriteDefinition _animatedSpriteDefinition;
};

}  // namespace isle
