/*
 * Advances a clock and turns it into a frame index by running one step for each due time the clock
 * has passed. Update drives this, while Step moves the index by the rules of the mode, pushes the
 * due time on and raises completions synchronously. The clock and the due time are on the same
 * scale, so code that replaces one has to consider the other.
 */
#include "src/foundations/sprite_animation/sprite_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace isle {

namespace {

// Steps one update may run; an absurd frame rate catches up instead of stalling the frame.
constexpr int kMostStepsPerUpdate = 10000;

}  // namespace

SpriteAnimator::SpriteAnimator(std::vector<engine::Sprite> sprites, float framesPerSecond, AnimationMode mode,
                               float waitAtEndSeconds, bool hideWhenPaused)
    : _framesPerSecond(framesPerSecond),
      _sprites(std::move(sprites)),
      _animationMode(mode),
      _waitAtEndSeconds(waitAtEndSeconds),
      _hideWhenPaused(hideWhenPaused) {
  _nextFrameTime = FrameTime();
}

// The absolute value keeps due times moving forward for a negative rate. A rate of 0 gives
// infinity, so no step ever comes due.
float SpriteAnimator::FrameTime() const { return std::fabs(1 / _framesPerSecond); }

const engine::Sprite& SpriteAnimator::CurrentSprite() const {
  // Static because the method returns a reference, which must stay valid after the call.
  static const engine::Sprite none;
  if (_spriteIndex < 0 || _spriteIndex >= FrameCount()) return none;
  return _sprites[static_cast<std::size_t>(_spriteIndex)];
}

void SpriteAnimator::Update(float deltaTime) {
  _currentTime += deltaTime;
  // The clock still runs without frames, but Step must not: it takes a remainder by the frame
  // count.
  if (_sprites.empty()) return;
  int steps = 0;
  while (_currentTime >= _nextFrameTime) {
    if (++steps > kMostStepsPerUpdate || !std::isfinite(_nextFrameTime)) {
      // Drops the remaining backlog and sets the next step one frame time from now.
      _nextFrameTime = _currentTime + FrameTime();
      break;
    }
    Step();
  }
}

void SpriteAnimator::Step() {
  // Added to the old due time, not to the clock, so late updates do not slow the animation. The
  // branches below fire their event last, when index and due time are settled.
  _nextFrameTime += FrameTime();
  const int count = FrameCount();
  const int last = count - 1;
  switch (_animationMode) {
    case AnimationMode::Loop:
      _spriteIndex = (_spriteIndex + 1) % count;
      // Completion comes on reaching the last frame, not on wrapping, and the wait lengthens that
      // frame.
      if (_spriteIndex == last) {
        _nextFrameTime += _waitAtEndSeconds;
        AnimationCompletedEvent.Fire(false);
      }
      break;
    case AnimationMode::PingEndPong:
    case AnimationMode::PingPongEnd: {
      const bool waitsAtLast = _animationMode == AnimationMode::PingEndPong;
      _spriteIndex += _pingPongSign;
      if (_spriteIndex >= last) {
        _spriteIndex = last;
        _pingPongSign = -1;
        if (waitsAtLast) {
          _nextFrameTime += _waitAtEndSeconds;
          AnimationCompletedEvent.Fire(true);
        }
      } else if (_spriteIndex <= 0) {
        _spriteIndex = 0;
        _pingPongSign = 1;
        _nextFrameTime += _waitAtEndSeconds;
        AnimationCompletedEvent.Fire(false);
      }
      break;
    }
    case AnimationMode::Random:
      _spriteIndex = engine::Random::Range(0, count);
      break;
    case AnimationMode::Single:
    case AnimationMode::SyncedLoop: {
      // Tested before the move, so it holds on arrival and at each later step. With 3 frames,
      // going from 1 to 2 completes, and so does staying on 2.
      const bool atEnd = _spriteIndex + 1 >= last;
      _spriteIndex = std::min(_spriteIndex + 1, last);
      if (atEnd) AnimationCompletedEvent.Fire(false);
      break;
    }
  }
}

void SpriteAnimator::SetAnimationTime(float animationTime) {
  _currentTime = animationTime;
  const int last = std::max(0, FrameCount() - 1);
  const float scaled = _framesPerSecond * animationTime;
  // A non-finite product must not reach the integer cast, whose result would be undefined.
  const float rounded = std::isfinite(scaled) ? std::nearbyint(scaled) : 0;  // halves to even
  _spriteIndex = static_cast<int>(std::clamp(rounded, 0.0f, static_cast<float>(last)));
  // The due time was left as it was, so steps it already owes run now, on top of the index just
  // set.
  Update(0);
}

void SpriteAnimator::Reset() {
  _nextFrameTime = FrameTime();
  _spriteIndex = 0;
  _currentTime = 0;
  _pingPongSign = 0;
}

// A Single animation keeps its own start instead of joining midway. The clock and due time are
// copied as a pair, so the new rate takes effect after the step already pending.
SpriteAnimator& SpriteAnimator::TryCopyTiming(const SpriteAnimator* previous) {
  if (previous == nullptr || _animationMode == AnimationMode::Single) return *this;
  const int count = FrameCount();
  const int previousCount = previous->FrameCount();
  int index = previousCount > 0 ? static_cast<int>(std::floor(static_cast<float>(previous->_spriteIndex) /
                                                               static_cast<float>(previousCount) *
                                                               static_cast<float>(count)))
                                : 0;
  _spriteIndex = std::clamp(index, 0, std::max(0, count - 1));
  _currentTime = previous->_currentTime;
  _nextFrameTime = previous->_nextFrameTime;
  _pingPongSign = previous->_pingPongSign;
  return *this;
}

}  // namespace isle
