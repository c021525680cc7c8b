// The channels of a camera animation: an eased or followed position, a decaying velocity and an
// eased zoom, each read at the animation's progress.
#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/base/vector.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"

namespace engine {
class Transform;
}

namespace isle {

class BasePositionAnimationModule {
 public:
  virtual ~BasePositionAnimationModule() = default;
  virtual engine::Vector2 GetPosition(float progress) = 0;
};

class LerpPositionAnimationModule final : public BasePositionAnimationModule {
 public:
  LerpPositionAnimationModule(engine::Vector2 fromPosition, engine::Vector2 toPosition,
                              engine::AnimationCurve animationCurve);
  engine::Vector2 GetPosition(float progress) override;

 private:
  engine::Vector2 _fromPosition;
  engine::Vector2 _toPosition;
  engine::AnimationCurve _animationCurve;
};

// Closes a tenth of the gap to the followed object each call, whatever the frame time; once the
// object is gone it stays where it got to.
class FollowPositionAnimationModule final : public BasePositionAnimationModule {
 public:
  static constexpr float FollowFactor = 0.1f;

  FollowPositionAnimationModule(engine::Vector2 startPosition, engine::Transform* transform, engine::Vector2 offset);
  engine::Vector2 GetPosition(float progress) override;

 private:
  engine::ObjectRef<engine::GameObject> _transform;  // a transform lives and dies with its object
  engine::Vector2 _offset;
  engine::Vector2 _lerpedPosition;
};

class BaseVelocityAnimationModule {
 public:
  virtual ~BaseVelocityAnimationModule() = default;
  virtual engine::Vector2 GetVelocity(float progress) = 0;
};

class LerpVelocityAnimationModule final : public BaseVelocityAnimationModule {
 public:
  LerpVelocityAnimationModule(engine::Vector2 fromVelocity, engine::Vector2 toVelocity,
                              engine::AnimationCurve animationCurve);
  engine::Vector2 GetVelocity(float progress) override;

 private:
  engine::Vector2 _fromVelocity;
  engine::Vector2 _toVelocity;
  engine::AnimationCurve _animationCurve;
};

class BaseZoomAnimationModule {
 public:
  virtual ~BaseZoomAnimationModule() = default;
  virtual float GetZoom(float progress) = 0;
};

class LerpZoomAnimationModule final : public BaseZoomAnimationModule {
 public:
  LerpZoomAnimationModule(float fromZoom, float toZoom, engine::AnimationCurve animationCurve);
  float GetZoom(float progress) override;

 private:
  float _fromZoom;
  float _toZoom;
  engine::AnimationCurve _animationCurve;
};

}  // namespace isle
