// The timing of a frame animation: a clock, the frame shown, and when the next frame is due. It
// raises AnimationCompletedEvent at the turning points its mode has (partial: the far end of a
// ping-pong).
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "src/foundations/sprite_animation/animation_mode.h"

namespace isle {

class SpriteAnimator {
 public:
  SpriteAnimator(std::vector<engine::Sprite> sprites, float framesPerSecond, AnimationMode mode,
                 float waitAtEndSeconds, bool hideWhenPaused);

  // Runs every frame step that has come due; a long step runs several in a row.
  void Update(float deltaTime);
  void SetAnimationTime(float animationTime);
  // Frame 0, clock 0, no direction, the next step one frame time away.
  void Reset();
  // Takes over the place and due time of previous (scaled to this frame count); returns itself.
  SpriteAnimator& TryCopyTiming(const SpriteAnimator* previous);

  // None when there are no frames.
  const engine::Sprite& CurrentSprite() const;
  float FrameTime() const;
  int SpriteIndex() const { return _spriteIndex; }
  float CurrentTime() const { return _currentTime; }
  bool HideWhenPaused() const { return _hideWhenPaused; }
  int FrameCount() const { return static_cast<int>(_sprites.size()); }

  engine::Event<bool> AnimationCompletedEvent;

 private:
  void Step();

  float _framesPerSecond;
  std::vector<engine::Sprite> _sprites;
  AnimationMode _animationMode;
  float _waitAtEndSeconds;
  bool _hideWhenPaused;
  int _spriteIndex = 0;
  float _currentTime = 0;
  float _nextFrameTime = 0;
  int _pingPongSign = 0;
};

}  // namespace isle
