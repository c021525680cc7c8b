// One running camera movement, built from a CameraAnimationBuilder when it starts. Its progress is
// the animation clock's time since then over the duration, unclamped.
#pragma once

#include <memory>
#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/base/vector.h"
#include "src/citylife/camera_operator/camera_animation_builder.h"
#include "src/citylife/camera_operator/camera_animation_modules.h"

namespace isle {

class Timing;

// The curves a camera uses where a builder names none.
struct CameraAnimationDefaults {
  engine::AnimationCurve position;
  engine::AnimationCurve velocity;
  engine::AnimationCurve zoom;
};

class CameraAnimation {
 public:
  CameraAnimation(const Timing& timing, std::optional<float> duration,
                  std::unique_ptr<BasePositionAnimationModule> positionAnimationModule,
                  std::unique_ptr<BaseVelocityAnimationModule> velocityAnimationModule,
                  std::unique_ptr<BaseZoomAnimationModule> zoomAnimationModule,
                  AnimationFinishedDelegate finishedCallback);

  // Null for a null builder; open start values are the camera's present position and zoom.
  static std::unique_ptr<CameraAnimation> Create(const Timing& timing, const CameraAnimationBuilder* builder,
                                                 engine::Vector2 cameraPosition, float cameraZoom,
                                                 const CameraAnimationDefaults& defaults);

  // 0 without a duration.
  float GetProgressPercentage() const;
  std::optional<engine::Vector2> GetPosition();
  // This frame's displacement: the velocity at the present progress times the animation delta time.
  std::optional<engine::Vector2> GetVelocity();
  std::optional<float> GetZoom();
  bool GetIsFinished() const { return GetProgressPercentage() >= 1; }
  // Calls the finished callback, if any, with whether the animation reached its end.
  void AnimationEnded();

 private:
  const Timing& _timing;
  std::optional<float> _duration;
  double _startTime;
  std::unique_ptr<BasePositionAnimationModule> _positionAnimationModule;
  std::unique_ptr<BaseVelocityAnimationModule> _velocityAnimationModule;
  std::unique_ptr<BaseZoomAnimationModule> _zoomAnimationModule;
  AnimationFinishedDelegate _finishedCallback;
};

}  // namespace isle
