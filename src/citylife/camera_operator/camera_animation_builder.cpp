/*
 * Collects the wishes for a camera movement in optional fields that are read when the animation is
 * created. Fixed position, follow target and velocity exclude one another: setting one clears the
 * other two, so the last call wins. Zoom and the finished callback are independent and combine
 * with any of them. The setters return the builder, so calls can be chained.
 */
#include "src/citylife/camera_operator/camera_animation_builder.h"

#include <utility>

#include "engine/core/transform.h"

namespace isle {

CameraAnimationBuilder& CameraAnimationBuilder::SetPosition(const ICameraPositionTarget& target, float yOffset,
                                                            std::optional<engine::AnimationCurve> curve) {
  const engine::Vector3 center = target.GetBounds().center;
  // A center of (4, 2) with a yOffset of 1.5 gives the destination (4, 3.5). The start is left
  // open, so the movement begins where the camera is.
  return SetPosition(std::nullopt, engine::Vector2{center.x, center.y + yOffset}, std::move(curve));
}

CameraAnimationBuilder& CameraAnimationBuilder::SetPosition(std::optional<engine::Vector2> from, engine::Vector2 to,
                                                            std::optional<engine::AnimationCurve> curve) {
  FromPosition = from;
  ToPosition = to;
  PositionAnimationCurve = std::move(curve);
  RemoveFollowTarget();
  RemoveVelocity();
  return *this;
}

CameraAnimationBuilder& CameraAnimationBuilder::SetFollowTarget(engine::Transform* target,
                                                                std::optional<engine::Vector2> offset) {
  // A null target leaves no movement at all, since position and velocity are cleared as well.
  FollowTarget = target != nullptr ? target->gameObject() : nullptr;
  FollowOffset = offset.value_or(engine::Vector2{});
  // This also clears FromPosition, which a follow animation would use as its start; following
  // therefore begins at the camera's own position unless that field is filled afterwards.
  RemovePosition();
  RemoveVelocity();
  return *this;
}

CameraAnimationBuilder& CameraAnimationBuilder::SetVelocity(engine::Vector2 velocity,
                                                            std::optional<engine::AnimationCurve> curve) {
  Velocity = velocity;
  VelocityAnimationCurve = std::move(curve);
  RemovePosition();
  RemoveFollowTarget();
  return *this;
}

CameraAnimationBuilder& CameraAnimationBuilder::SetZoom(std::optional<float> from, float to,
                                                        std::optional<engine::AnimationCurve> curve) {
  // An open start means the camera's zoom at the time the animation is created.
  FromZoom = from;
  ToZoom = to;
  ZoomAnimationCurve = std::move(curve);
  return *this;
}

CameraAnimationBuilder& CameraAnimationBuilder::SetFinishedCallback(AnimationFinishedDelegate callback) {
  FinishedCallback = std::move(callback);
  return *this;
}

void CameraAnimationBuilder::RemovePosition() {
  FromPosition.reset();
  ToPosition.reset();
  PositionAnimationCurve.reset();
}

void CameraAnimationBuilder::RemoveFollowTarget() {
  FollowTarget = nullptr;
  FollowOffset = {};
}

void CameraAnimationBuilder::RemoveVelocity() {
  Velocity.reset();
  VelocityAnimationCurve.reset();
}

}  // namespace isle
