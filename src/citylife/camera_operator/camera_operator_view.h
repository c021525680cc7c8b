// What the island and world-map cameras share: one running camera animation and a queue of those
// waiting for it, their per-frame application, keyboard panning with a shift boost, the glide that
// continues a released swipe, the input switch and the frame-rate request held while the camera moves.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "src/citylife/camera_operator/camera_animation.h"
#include "src/citylife/camera_operator/camera_animation_builder.h"
#include "src/gui/input/i_input_handler.h"
#include "src/gui/input/input_handler_flags.h"

namespace isle {

class InputDisableRequestHandler;
class Timing;

class CameraOperatorView : public engine::Component, public IInputHandler {
 public:
  static constexpr float VelocityStartMagnitudeThreshold = 30;
  static constexpr float VelocityReductionFactor = 0.95f;
  static constexpr float VelocityEndMagnitudeThreshold = 5;
  static constexpr float DefaultPanSpeed = 150;
  static constexpr float DefaultPanDecaySpeed = 500;
  static constexpr float PanningDecayCancelThreshold = 5;

  CameraOperatorView();
  ~CameraOperatorView() override;

  // The handler is shared with the scene; the view unregisters from it when it still exists.
  void InitializeCameraOperator(const Timing& timing, const std::shared_ptr<InputDisableRequestHandler>& handler,
                                InputHandlerFlags flags);

  InputHandlerFlags Flags() const override { return _flags; }
  void EnableInput() override { _isInputDisabled = false; }
  void DisableInput() override;
  bool IsInputDisabled() const { return _isInputDisabled; }
  bool IsAnimating() const { return _activeCameraAnimation != nullptr; }
  std::size_t QueuedAnimationCount() const { return _cameraAnimationQueue.size(); }

  // Queued behind a running animation unless stopQueuedAnimations ends everything first.
  void StartAnimation(CameraAnimationBuilder builder, bool stopQueuedAnimations);
  void ScrollTo(const ICameraPositionTarget& target, float yOffset, float duration, bool stopQueuedAnimations);
  void ScrollTo(std::optional<engine::Vector2> from, engine::Vector2 to, float duration, bool stopQueuedAnimations);
  // Drops the queue (its callbacks are not called), then stops the running animation.
  void StopAllAnimations();
  // Ends the running animation (its callback learns whether it completed) and starts the next queued.
  void StopAnimation();
  // A glide from this velocity that lasts until it would have slowed to the end threshold. One at or
  // below that threshold would last no time at all and is not started.
  void SetVelocityAnimation(engine::Vector2 velocity);

  virtual engine::Vector2 CameraPosition() const = 0;
  virtual void SetCameraPosition(engine::Vector2 position) = 0;
  virtual float Zoom() const = 0;
  virtual void SetZoom(float zoom) = 0;
  virtual engine::Vector2 PanDirection() const = 0;

  // Scene data.
  void SetPanSpeed(float panSpeed) { _panSpeed = panSpeed; }
  void SetPanDecaySpeed(float panDecaySpeed) { _panDecaySpeed = panDecaySpeed; }
  void SetDefaultCurves(CameraAnimationDefaults curves) { _defaultCurves = std::move(curves); }
  const CameraAnimationDefaults& DefaultCurves() const { return _defaultCurves; }
  engine::Vector2 PanningVelocity() const { return _panningVelocity; }

 protected:
  void Update() override;
  void OnDestroy() override;

  // Keyboard panning; the island camera adds its zoom keys first.
  virtual void HandleInput();
  // A glide's displacement of this frame, as the camera moves.
  virtual engine::Vector2 ScaleVelocity(engine::Vector2 displacement) const = 0;
  virtual void OnInputDisabled() {}

  // Applies the running animation to the camera; false when none runs.
  bool ApplyCameraAnimation();
  const Timing* timing() const { return _timing; }

 private:
  void StartBuiltAnimation(std::unique_ptr<CameraAnimation> animation);
  float ShiftMultiplier();
  void Unregister();

  CameraAnimationDefaults _defaultCurves;
  engine::AnimationCurve _shiftPanningMultiplierCurve;
  const Timing* _timing = nullptr;
  std::weak_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  bool _registered = false;
  InputHandlerFlags _flags = InputHandlerFlags::None;
  std::unique_ptr<CameraAnimation> _activeCameraAnimation;
  std::deque<CameraAnimationBuilder> _cameraAnimationQueue;
  float _panSpeed = DefaultPanSpeed;
  float _panDecaySpeed = DefaultPanDecaySpeed;
  engine::Vector2 _panningVelocity;
  float _shiftPressTime = 0;
  float _shiftReleaseTime = 0;
  float _shiftHeldTime = 0;
  bool _shiftPressed = false;
  bool _isInputDisabled = false;
};

}  // namespace isle
