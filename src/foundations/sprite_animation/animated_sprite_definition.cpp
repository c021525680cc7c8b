/*
 * Keeps the settings of a frame animation, derives its repeat count and duration, and reads it
 * from JSON. FromJson starts from the default values, checks each key before storing it and gives
 * up at the first bad one, so a caller gets a complete definition or none. Optional keys that are
 * absent keep their defaults.
 */
#include "src/foundations/sprite_animation/animated_sprite_definition.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "src/foundations/korv_linq/i_random_provider.h"
#include "src/foundations/utilities/enum_by_name.h"

namespace isle {

namespace {

// Returning nullopt lets a caller set the message and fail in one return statement. The message is
// dropped when error is null.
std::nullopt_t Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return std::nullopt;
}

}  // namespace

AnimatedSpriteDefinition::AnimatedSpriteDefinition(std::vector<engine::Sprite> sprites, float framesPerSecond,
                                                   AnimationMode mode, float waitAtEndSeconds, bool hideWhenPaused)
    : _sprites(std::move(sprites)),
      _framesPerSecond(framesPerSecond),
      _animationMode(mode),
      _waitAtEndSeconds(waitAtEndSeconds),
      _hideWhenPaused(hideWhenPaused) {}

// Takes the bounds unchecked; a maximum at or below the minimum makes GetRandomRepeatCount return
// the minimum.
void AnimatedSpriteDefinition::SetRepeatTimes(int min, int max) {
  _repeatTimesMin = min;
  _repeatTimesMax = max;
}

int AnimatedSpriteDefinition::GetRandomRepeatCount(IRandomProvider& random) const {
  switch (_animationMode) {
    case AnimationMode::Loop:
    case AnimationMode::PingEndPong:
    case AnimationMode::PingPongEnd:
      // Bounds 2 and 5 give 2, 3 or 4; 3 and 3 give 3 without a draw, so Range is not asked for an
      // empty span. The default bounds give 0.
      return _repeatTimesMax <= _repeatTimesMin ? _repeatTimesMin : random.Range(_repeatTimesMin, _repeatTimesMax);
    default:
      return 1;
  }
}

float AnimatedSpriteDefinition::GetAnimationDuration() const {
  // 24 frames at 12 per second last 2 seconds, or 4 in a ping-pong mode. The rate must not be 0:
  // FromJson refuses that, while the constructor stores what it is given.
  const float duration = static_cast<float>(_sprites.size()) / _framesPerSecond;
  const bool pingPong = _animationMode == AnimationMode::PingEndPong || _animationMode == AnimationMode::PingPongEnd;
  return pingPong ? duration * 2 : duration;
}

std::optional<AnimatedSpriteDefinition> AnimatedSpriteDefinition::FromJson(const nlohmann::json& json,
                                                                           const engine::SpriteResolver& sprites,
                                                                           std::string* error) {
  if (!json.is_object()) return Fail(error, "a sprite animation is an object");
  AnimatedSpriteDefinition definition;
  const auto frames = json.find("sprites");
  if (frames == json.end() || !frames->is_array()) return Fail(error, "a sprite animation needs \"sprites\"");
  for (const nlohmann::json& key : *frames) {
    if (!key.is_string()) return Fail(error, "\"sprites\" lists picture keys");
    // Without a resolver each key still adds an empty sprite, so the frame count and the duration
    // stay right.
    definition._sprites.push_back(sprites ? sprites(key.get<std::string>()) : engine::Sprite());
  }
  if (const auto it = json.find("fps"); it != json.end()) {
    // The type test comes first because get<double> throws on a string, for instance. Zero is
    // refused since the rate is a divisor; a negative rate passes.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() == 0) {
      return Fail(error, "\"fps\" is a non-zero number");
    }
    definition._framesPerSecond = it->get<float>();
  }
  if (const auto it = json.find("mode"); it != json.end()) {
    // get_ref throws on another type, so a mode that is not a string becomes nullopt and ends in
    // the same error as an unknown name.
    const std::optional<AnimationMode> mode =
        it->is_string() ? EnumByName<AnimationMode>(it->get_ref<const std::string&>()) : std::nullopt;
    if (!mode) return Fail(error, "\"mode\" is an AnimationMode name");
    definition._animationMode = *mode;
  }
  if (const auto it = json.find("waitAtEndSeconds"); it != json.end()) {
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0) {
      return Fail(error, "\"waitAtEndSeconds\" is 0 or more");
    }
    definition._waitAtEndSeconds = it->get<float>();
  }
  if (const auto it = json.find("hideWhenPaused"); it != json.end()) {
    if (!it->is_boolean()) return Fail(error, "\"hideWhenPaused\" is true or false");
    definition._hideWhenPaused = it->get<bool>();
  }
  // Pairs each key with the member it fills, so both bounds share one check. They are not compared
  // with each other here.
  for (const auto& [field, target] : {std::pair{"repeatTimesMin", &definition._repeatTimesMin},
                                      std::pair{"repeatTimesMax", &definition._repeatTimesMax}}) {
    if (const auto it = json.find(field); it != json.end()) {
      // 2.0 is refused as well, since the JSON library holds it as a floating-point number. The
      // upper limit keeps the value within int.
      if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 1'000'000) {
        return Fail(error, std::string("\"") + field + "\" is a whole number from 0 to 1000000");
      }
      *target = it->get<int>();
    }
  }
  return definition;
}

}  // namespace isle
