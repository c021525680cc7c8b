// One track of a tweener's timeline: after its delay it drives one property over its duration,
// along its curve. Subclasses say how a curve value becomes the property's value and what the
// start looks like.
#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"

namespace isle {

class Tweener;

class TweenerTrackBase : public engine::Component {
 public:
  TweenerTrackBase();

  float Delay() const { return _delay; }
  float Duration() const { return _duration; }
  const engine::AnimationCurve& Curve() const { return _curve; }
  float EndTime() const { return _delay + _duration; }

  // Replaces the delay (groups stagger their elements with it).
  void SetDelay(float delayOverride) { _delay = delayOverride; }
  // Scene data, set by the builder that makes the track.
  void SetDuration(float duration) { _duration = duration; }
  void SetCurve(engine::AnimationCurve curve) { _curve = std::move(curve); }

  // Applies the value for a curve value (which may leave 0..1).
  virtual void UpdateComponentValue(float evaluatedTime) = 0;
  virtual void ResetComponentValue() = 0;
  // Whether everything the track drives and reads still exists. A tweener does not touch a track
  // whose target is gone; it stops instead.
  virtual bool IsTargetAlive() const = 0;

  void ResetTrack();
  void InitializeTrack();

 private:
  friend class Tweener;

  float _delay = 0;
  float _duration = 0;
  engine::AnimationCurve _curve;
  bool _initialized = false;
};

}  // namespace isle
