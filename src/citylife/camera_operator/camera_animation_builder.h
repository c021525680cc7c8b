// The description of one camera movement: a duration, up to three channels (an eased move or a
// follow or a velocity; and a zoom), their curves and a finished callback. A camera view turns it
// into a CameraAnimation when the movement starts, so open start values are read then.
#pragma once

#include <functional>
#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/base/bounds.h"
#include "engine/base/vector.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"

namespace engine {
class Transform;
}

namespace isle {

// Anything a camera can be pointed at.
class ICameraPositionTarget {
 public:
  virtual ~ICameraPositionTarget() = default;
  // World space.
  virtual engine::Bounds GetBounds() const = 0;
};

// Called once when the animation ends; completed says whether it ran to its end.
using AnimationFinishedDelegate = std::function<void(bool completed)>;

class CameraAnimationBuilder {
 public:
  // Without a duration the animation never advances: it ends only when its camera stops it.
  explicit CameraAnimationBuilder(std::optional<float> duration = std::nullopt) : Duration(duration) {}

  // An eased move to the centre of the target's bounds, raised by yOffset, from wherever the camera is.
  CameraAnimationBuilder& SetPosition(const ICameraPositionTarget& target, float yOffset,
                                      std::optional<engine::AnimationCurve> curve);
  // An eased move; without from it starts where the camera is. Clears a follow and a velocity.
  CameraAnimationBuilder& SetPosition(std::optional<engine::Vector2> from, engine::Vector2 to,
                                      std::optional<engine::AnimationCurve> curve);
  // Clears an eased move and a velocity.
  CameraAnimationBuilder& SetFollowTarget(engine::Transform* target, std::optional<engine::Vector2> offset);
  // A pan that eases from velocity to rest. Clears an eased move and a follow.
  CameraAnimationBuilder& SetVelocity(engine::Vector2 velocity, std::optional<engine::AnimationCurve> curve);
  // Combines with any of the others.
  CameraAnimationBuilder& SetZoom(std::optional<float> from, float to, std::optional<engine::AnimationCurve> curve);
  CameraAnimationBuilder& SetFinishedCallback(AnimationFinishedDelegate callback);

  void RemovePosition();
  void RemoveFollowTarget();
  void RemoveVelocity();

  std::optional<float> Duration;
  std::optional<engine::Vector2> FromPosition;
  std::optional<engine::Vector2> ToPosition;
  std::optional<engine::AnimationCurve> PositionAnimationCurve;  // none: the camera's default
  engine::ObjectRef<engine::GameObject> FollowTarget;            // the followed transform's object
  engine::Vector2 FollowOffset;
  std::optional<engine::Vector2> Velocity;
  std::optional<engine::AnimationCurve> VelocityAnimationCurve;
  std::optional<float> FromZoom;
  std::optional<float> ToZoom;
  std::optional<engine::AnimationCurve> ZoomAnimationCurve;
  AnimationFinishedDelegate FinishedCallback;
};

}  // namespace isle
