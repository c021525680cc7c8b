/*
 * Turns a progress value supplied by the caller into a camera position, a displacement or a zoom.
 * The eased channels share one path: the curve is evaluated, held to 0..1 and used to mix two
 * fixed end values, so they keep no state between reads. The follow channel ignores progress and
 * advances its own stored position on each read, so two reads in one frame move it twice.
 */
#include "src/citylife/camera_operator/camera_animation_modules.h"

#include <algorithm>
#include <utility>

#include "engine/core/transform.h"

namespace isle {

namespace {
// Curves that overshoot are held to the ends, so an eased move never passes its end points.
float Eased(const engine::AnimationCurve& curve, float progress) {
  return std::clamp(curve.Evaluate(progress), 0.0f, 1.0f);
}
// Does not limit t itself: a t of 1.5 between 0 and 10 would give 15, so callers pass it through
// Eased first.
engine::Vector2 Lerp(engine::Vector2 from, engine::Vector2 to, float t) { return from + (to - from) * t; }
}  // namespace

LerpPositionAnimationModule::LerpPositionAnimationModule(engine::Vector2 fromPosition, engine::Vector2 toPosition,
                                                         engine::AnimationCurve animationCurve)
    : _fromPosition(fromPosition), _toPosition(toPosition), _animationCurve(std::move(animationCurve)) {}

engine::Vector2 LerpPositionAnimationModule::GetPosition(float progress) {
  return Lerp(_fromPosition, _toPosition, Eased(_animationCurve, progress));
}

// A null transform leaves nothing to follow, and GetPosition then keeps returning startPosition.
FollowPositionAnimationModule::FollowPositionAnimationModule(engine::Vector2 startPosition,
                                                             engine::Transform* transform, engine::Vector2 offset)
    : _transform(transform != nullptr ? transform->gameObject() : nullptr),
      _offset(offset),
      _lerpedPosition(startPosition) {}

engine::Vector2 FollowPositionAnimationModule::GetPosition(float /*progress*/) {
  // Looked up on each call, because the object can be destroyed while the animation still runs.
  if (engine::GameObject* object = _transform.get()) {
    const engine::Vector3 position = object->transform()->position();
    const engine::Vector2 target = engine::Vector2{position.x, position.y} + _offset;
    _lerpedPosition += (target - _lerpedPosition) * FollowFactor;
  }
  return _lerpedPosition;
}

LerpVelocityAnimationModule::LerpVelocityAnimationModule(engine::Vector2 fromVelocity, engine::Vector2 toVelocity,
                                                         engine::AnimationCurve animationCurve)
    : _fromVelocity(fromVelocity), _toVelocity(toVelocity), _animationCurve(std::move(animationCurve)) {}

engine::Vector2 LerpVelocityAnimationModule::GetVelocity(float progress) {
  return Lerp(_fromVelocity, _toVelocity, Eased(_animationCurve, progress));
}

LerpZoomAnimationModule::LerpZoomAnimationModule(float fromZoom, float toZoom, engine::AnimationCurve animationCurve)
    : _fromZoom(fromZoom), _toZoom(toZoom), _animationCurve(std::move(animationCurve)) {}

float LerpZoomAnimationModule::GetZoom(float progress) {
  return _fromZoom + (_toZoom - _fromZoom) * Eased(_animationCurve, progress);
}

}  // namespace isle
