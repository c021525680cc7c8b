/*
 * Turns a builder into up to three independent modules for position, velocity and zoom, and asks
 * them for values at the present progress. Create picks the modules and fills in what the builder
 * left open; the constructor takes the start time, so progress counts from that moment. A getter
 * without its module returns nothing, which tells the caller to leave that part of the camera
 * alone. The Timing is held by reference and has to outlive the animation.
 */
#include "src/citylife/camera_operator/camera_animation.h"

#include <utility>

#include "src/foundations/timing/timing.h"

namespace isle {

CameraAnimation::CameraAnimation(const Timing& timing, std::optional<float> duration,
                                 std::unique_ptr<BasePositionAnimationModule> positionAnimationModule,
                                 std::unique_ptr<BaseVelocityAnimationModule> velocityAnimationModule,
                                 std::unique_ptr<BaseZoomAnimationModule> zoomAnimationModule,
                                 AnimationFinishedDelegate finishedCallback)
    : _timing(timing),
      _duration(duration),
      _startTime(timing.AnimationTime()),
      _positionAnimationModule(std::move(positionAnimationModule)),
      _velocityAnimationModule(std::move(velocityAnimationModule)),
      _zoomAnimationModule(std::move(zoomAnimationModule)),
      _finishedCallback(std::move(finishedCallback)) {}

std::unique_ptr<CameraAnimation> CameraAnimation::Create(const Timing& timing, const CameraAnimationBuilder* builder,
                                                         engine::Vector2 cameraPosition, float cameraZoom,
                                                         const CameraAnimationDefaults& defaults) {
  if (builder == nullptr) return nullptr;
  std::unique_ptr<BasePositionAnimationModule> position;
  // A live follow target wins over a fixed destination. If the target is gone and no destination
  // is set, the animation has no position module.
  if (engine::GameObject* follow = builder->FollowTarget.get()) {
    position = std::make_unique<FollowPositionAnimationModule>(builder->FromPosition.value_or(cameraPosition),
                                                               follow->transform(), builder->FollowOffset);
  } else if (builder->ToPosition) {
    position = std::make_unique<LerpPositionAnimationModule>(builder->FromPosition.value_or(cameraPosition),
                                                             *builder->ToPosition,
                                                             builder->PositionAnimationCurve.value_or(defaults.position));
  }
  std::unique_ptr<BaseVelocityAnimationModule> velocity;
  if (builder->Velocity) {
    // The velocity runs between the builder's value and zero along the curve.
    velocity = std::make_unique<LerpVelocityAnimationModule>(
        *builder->Velocity, engine::Vector2{}, builder->VelocityAnimationCurve.value_or(defaults.velocity));
  }
  std::unique_ptr<BaseZoomAnimationModule> zoom;
  if (builder->ToZoom) {
    zoom = std::make_unique<LerpZoomAnimationModule>(builder->FromZoom.value_or(cameraZoom), *builder->ToZoom,
                                                     builder->ZoomAnimationCurve.value_or(defaults.zoom));
  }
  // The callback is copied, so the same builder can start another animation.
  return std::make_unique<CameraAnimation>(timing, builder->Duration, std::move(position), std::move(velocity),
                                           std::move(zoom), builder->FinishedCallback);
}

float CameraAnimation::GetProgressPercentage() const {
  // Without a duration the progress stays at 0, so the animation never counts as finished and goes
  // on until its owner ends it.
  if (!_duration) return 0;
  // A duration that is not positive ends at once rather than running backwards forever.
  if (!(*_duration > 0)) return 1;
  // Started at 10 with a duration of 4, the progress is 0.25 at time 11 and 1.25 at time 15. The
  // subtraction is done in double, which keeps small steps exact enough when the clock has run for
  // long.
  return static_cast<float>((_timing.AnimationTime() - _startTime) / static_cast<double>(*_duration));
}

std::optional<engine::Vector2> CameraAnimation::GetPosition() {
  if (!_positionAnimationModule) return std::nullopt;
  return _positionAnimationModule->GetPosition(GetProgressPercentage());
}

std::optional<engine::Vector2> CameraAnimation::GetVelocity() {
  if (!_velocityAnimationModule) return std::nullopt;
  // A velocity of 3 with a delta time of 0.02 moves the camera 0.06 this frame.
  return _velocityAnimationModule->GetVelocity(GetProgressPercentage()) * _timing.GetDeltaTime(DeltaTimeType::Animation);
}

std::optional<float> CameraAnimation::GetZoom() {
  if (!_zoomAnimationModule) return std::nullopt;
  return _zoomAnimationModule->GetZoom(GetProgressPercentage());
}

void CameraAnimation::AnimationEnded() {
  // An animation ended halfway reports false, and so does one without a duration.
  if (_finishedCallback) _finishedCallback(GetProgressPercentage() >= 1);
}

}  // namespace isle
