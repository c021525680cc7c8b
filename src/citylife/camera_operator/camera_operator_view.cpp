/*
 * Drives a camera through one active animation at a time. Held keys are turned into a panning
 * velocity, which becomes a glide animation like a released swipe, and ApplyCameraAnimation writes
 * the active animation's values to the camera. A new animation either ends the others or waits in
 * the queue, and each end starts the next one. InitializeCameraOperator has to come first, since
 * animations need its Timing and key handling waits for it.
 */
#include "src/citylife/camera_operator/camera_operator_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "src/core/managers/fps_limiter.h"
#include "src/gui/input/input_disable_request_handler.h"

namespace isle {

namespace {

using engine::Input;
using engine::KeyCode;

CameraAnimationDefaults EaseInOutCurves() {
  const engine::AnimationCurve easeInOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  return {easeInOut, easeInOut, easeInOut};
}

bool AnyKey(std::initializer_list<KeyCode> keys) {
  return std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Input::GetKey(key); });
}

bool ModifierHeld() {
  return AnyKey({KeyCode::LeftControl, KeyCode::RightControl, KeyCode::LeftCommand, KeyCode::RightCommand,
                 KeyCode::LeftShift, KeyCode::RightShift, KeyCode::LeftAlt, KeyCode::RightAlt, KeyCode::AltGr,
                 KeyCode::LeftWindows, KeyCode::RightWindows});
}

// An axis without a key runs down to rest, and stops at once when it is slow.
float Decay(float component, float decay) {
  // A component of 12 with a decay of 8 becomes 4 and then 0. The max and min below keep a long
  // frame from carrying it past zero into the opposite direction.
  if (std::fabs(component) <= CameraOperatorView::PanningDecayCancelThreshold) return 0;
  return component > 0 ? std::max(0.0f, component - decay) : std::min(0.0f, component + decay);
}

}  // namespace

CameraOperatorView::CameraOperatorView()
    : _defaultCurves(EaseInOutCurves()), _shiftPanningMultiplierCurve(engine::AnimationCurve::EaseInOut(0, 1, 1, 3)) {}

CameraOperatorView::~CameraOperatorView() { Unregister(); }

void CameraOperatorView::InitializeCameraOperator(const Timing& timing,
                                                  const std::shared_ptr<InputDisableRequestHandler>& handler,
                                                  InputHandlerFlags flags) {
  // Leaves the earlier handler first, so a second initialisation does not keep the view registered
  // with both.
  Unregister();
  // Just the address is kept, so the Timing must outlive the view's use of it.
  _timing = &timing;
  _inputDisableRequestHandler = handler;
  _flags = flags;
  if (handler) {
    handler->RegisterInputHandler(*this);
    _registered = true;
  }
}

void CameraOperatorView::DisableInput() {
  // Set before the hook runs, so an override of OnInputDisabled already sees the input as
  // disabled.
  _isInputDisabled = true;
  OnInputDisabled();
}

void CameraOperatorView::StartAnimation(CameraAnimationBuilder builder, bool stopQueuedAnimations) {
  if (stopQueuedAnimations) StopAllAnimations();
  if (_timing == nullptr) {
    engine::Log::Warning("[CameraOperatorView] A camera animation was started before the camera was initialised.");
    return;
  }
  // Can be true even after StopAllAnimations, when the callback of the ended animation started
  // another one; this builder then waits behind it.
  if (_activeCameraAnimation) {
    _cameraAnimationQueue.push_back(std::move(builder));
    return;
  }
  StartBuiltAnimation(CameraAnimation::Create(*_timing, &builder, CameraPosition(), Zoom(), _defaultCurves));
}

void CameraOperatorView::ScrollTo(const ICameraPositionTarget& target, float yOffset, float duration,
                                  bool stopQueuedAnimations) {
  CameraAnimationBuilder builder(duration);
  builder.SetPosition(target, yOffset, _defaultCurves.position);
  StartAnimation(std::move(builder), stopQueuedAnimations);
}

void CameraOperatorView::ScrollTo(std::optional<engine::Vector2> from, engine::Vector2 to, float duration,
                                  bool stopQueuedAnimations) {
  CameraAnimationBuilder builder(duration);
  builder.SetPosition(from, to, _defaultCurves.position);
  StartAnimation(std::move(builder), stopQueuedAnimations);
}

void CameraOperatorView::StopAllAnimations() {
  // Emptied first, because StopAnimation would otherwise start the next entry.
  _cameraAnimationQueue.clear();
  StopAnimation();
}

void CameraOperatorView::StopAnimation() {
  // Cleared before its callback runs, so a callback that starts or stops animations sees an idle
  // camera and cannot end this one a second time.
  std::unique_ptr<CameraAnimation> ended = std::move(_activeCameraAnimation);
  if (ended) ended->AnimationEnded();
  // Skipping the pop leaves the frame-rate request in place for the animation that now runs.
  if (_activeCameraAnimation) return;  // the callback started the next one
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
  if (_cameraAnimationQueue.empty() || _timing == nullptr) return;
  CameraAnimationBuilder next = std::move(_cameraAnimationQueue.front());
  _cameraAnimationQueue.pop_front();
  StartBuiltAnimation(CameraAnimation::Create(*_timing, &next, CameraPosition(), Zoom(), _defaultCurves));
}

void CameraOperatorView::StartBuiltAnimation(std::unique_ptr<CameraAnimation> animation) {
  if (!animation) return;
  _activeCameraAnimation = std::move(animation);
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
}

bool CameraOperatorView::ApplyCameraAnimation() {
  if (!_activeCameraAnimation) return false;
  // Each channel is read once per call, because a follow moves on with every read.
  if (std::optional<engine::Vector2> position = _activeCameraAnimation->GetPosition()) SetCameraPosition(*position);
  if (std::optional<engine::Vector2> displacement = _activeCameraAnimation->GetVelocity()) {
    SetCameraPosition(CameraPosition() + ScaleVelocity(*displacement));
  }
  if (std::optional<float> zoom = _activeCameraAnimation->GetZoom()) SetZoom(*zoom);
  // Tested after the values are applied, so the last frame still puts the camera on the end
  // values. StopAnimation may replace the active animation, so nothing reads it after this.
  if (_activeCameraAnimation->GetIsFinished()) StopAnimation();
  return true;
}

void CameraOperatorView::SetVelocityAnimation(engine::Vector2 velocity) {
  const float speed = velocity.magnitude();
  // At the threshold the formula below gives 0 and under it a negative duration. NaN needs its own
  // test, since comparing it with the threshold is false.
  if (!std::isfinite(speed) || speed <= VelocityEndMagnitudeThreshold) return;
  // Solves speed * 0.95^n = 5 for n frames at 60 a second. A speed of 100 gives ln(0.05) /
  // ln(0.95), about 58.4 frames or 0.97 seconds.
  const float duration =
      std::log(VelocityEndMagnitudeThreshold / speed) / std::log(VelocityReductionFactor) / 60.0f;
  CameraAnimationBuilder builder(duration);
  builder.SetVelocity(velocity, _defaultCurves.velocity);
  StartAnimation(std::move(builder), true);
}

void CameraOperatorView::Update() {
  // A camera placed in a scene waits for its island before it takes keys.
  if (_timing != nullptr && !_isInputDisabled) HandleInput();
}

// Reads the boost curve forwards while Shift is held and backwards after its release, so the boost
// fades the way it built up. Held for 0.4 seconds, it is read at 0.3 a tenth of a second after
// release.
float CameraOperatorView::ShiftMultiplier() {
  const float now = engine::Time::unscaledTime();
  float t;
  if (AnyKey({KeyCode::LeftShift, KeyCode::RightShift})) {
    if (!_shiftPressed) {
      _shiftPressTime = now;
      _shiftPressed = true;
    }
    t = now - _shiftPressTime;
  } else {
    if (_shiftPressed) {
      _shiftReleaseTime = now;
      const std::vector<engine::Keyframe>& keys = _shiftPanningMultiplierCurve.keys();
      const float lastKey = keys.empty() ? 0 : keys.back().time;
      // Capped at the last key: after 5 seconds of Shift the way back starts from 1 on the default
      // curve, so the boost begins to fade at once instead of 4 seconds later.
      _shiftHeldTime = std::min(now - _shiftPressTime, lastKey);
      _shiftPressed = false;
    }
    t = _shiftHeldTime - (now - _shiftReleaseTime);
  }
  return _shiftPanningMultiplierCurve.Evaluate(t);
}

void CameraOperatorView::HandleInput() {
  const float speed = _panSpeed * ShiftMultiplier();
  // A modifier switches off the letters but not the arrows, so a shortcut such as Ctrl+S does not
  // pan, while Shift with an arrow still gets the boost.
  const bool arrowsOnly = ModifierHeld();
  const auto held = [arrowsOnly](KeyCode arrow, KeyCode letter) {
    return Input::GetKey(arrow) || (!arrowsOnly && Input::GetKey(letter));
  };
  const engine::Vector2 direction = PanDirection();
  const float decay = _panDecaySpeed * engine::Time::deltaTime();
  engine::Vector2 velocity = _panningVelocity;
  // With both keys of an axis held, Down wins over Up and, below, Left over Right.
  if (held(KeyCode::DownArrow, KeyCode::S)) {
    velocity.y = speed * direction.y;
  } else if (held(KeyCode::UpArrow, KeyCode::W)) {
    velocity.y = -speed * direction.y;
  } else {
    velocity.y = Decay(velocity.y, decay);
  }
  if (held(KeyCode::LeftArrow, KeyCode::A)) {
    velocity.x = speed * direction.x;
  } else if (held(KeyCode::RightArrow, KeyCode::D)) {
    velocity.x = -speed * direction.x;
  } else {
    velocity.x = Decay(velocity.x, decay);
  }
  _panningVelocity = velocity;
  // At rest no glide is started, which leaves a running scroll and the queue alone. While panning,
  // each new glide ends the running animation and drops the queue.
  if (velocity.x * velocity.x + velocity.y * velocity.y < 1e-10f) return;
  SetVelocityAnimation(_panningVelocity);
}

void CameraOperatorView::OnDestroy() {
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
  Unregister();
}

void CameraOperatorView::Unregister() {
  // Reached from OnDestroy, the destructor and a repeated initialisation; the flag lets the
  // handler be told just once per registration.
  if (!_registered) return;
  _registered = false;
  if (std::shared_ptr<InputDisableRequestHandler> handler = _inputDisableRequestHandler.lock()) {
    handler->UnregisterInputHandler(*this);
  }
}

}  // namespace isle
