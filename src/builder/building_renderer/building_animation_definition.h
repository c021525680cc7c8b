// The frame animation a building's picture plays, as its view template defines it; an animated
// sprite copies it.
#pragma once

#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "src/foundations/sprite_animation/animation_mode.h"

namespace isle {

// Has no setters: a different animation means a new definition. Values are stored as given,
// without range checks.
class BuildingAnimationDefinition {
 public:
  // The frames are taken by value and moved in, so a caller can hand over a temporary list without
  // a copy.
  BuildingAnimationDefinition(std::vector<engine::Sprite> sprites, float fps, AnimationMode mode,
                              float waitAtEndSeconds, bool hideWhenPaused)
      : _sprites(std::move(sprites)),
        _fps(fps),
        _animationMode(mode),
        _waitAtEndSeconds(waitAtEndSeconds),
        _hideWhenPaused(hideWhenPaused) {}

  // Returned by reference because BuildingImageChild::Initialize takes the list's address to
  // measure its first frame.
  const std::vector<engine::Sprite>& Sprites() const { return _sprites; }
  float FPS() const { return _fps; }
  AnimationMode GetAnimationMode() const { return _animationMode; }
  float WaitAtEndSeconds() const { return _waitAtEndSeconds; }
  bool HideWhenPaused() const { return _hideWhenPaused; }

 private:
  std::vector<engine::Sprite> _sprites;
  float _fps;
  AnimationMode _animationMode;
  float _waitAtEndSeconds;
  bool _hideWhenPaused;
};

}  // namespace isle
