/*
 * Turns pinches, keys and scroll requests into the position and size of one orthographic camera,
 * held inside the island's bounds box. Initialize wires the handlers and must come before the
 * entry zoom. The handlers either move the camera at once, set the shared targets (_zoomTarget,
 * _pinchTarget), or start an animation in the base class. LateUpdate then settles the frame in a
 * fixed order: smoothing, elastic return, animation, and last the report of the grid point to the
 * island's operator. Changes of size or position end in RestrictCameraBounds, which may alter
 * both.
 */
#include "src/citylife/camera_operator/island_camera_operator_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/mathf.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/events/pinch_event_data.h"
#include "engine/ui/events/pointer_event_data.h"
#include "src/citylife/camera_operator/camera_operator_utility.h"
#include "src/citylife/camera_operator/island_camera_input.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/core/managers/fps_limiter.h"
#include "src/foundations/timing/timing.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/i_expansion_island.h"

namespace isle {

namespace {

// The tolerance is a millionth of the larger value: around 1000 it is 0.001. Against 0 only the
// tiny floor is left, so in practice just an exact 0 passes, and an offset of 0.01 still counts as
// an offset.
bool Approximately(float a, float b) {
  return std::fabs(a - b) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

float SqrDistance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return engine::Vector3::Dot(d, d);
}

// Per component, and stopping on the target once a step would pass it.
engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity,
                           float smoothTime, float deltaTime) {
  // The floor keeps a smooth time of 0 from dividing by zero. With 0.1 s and a frame of 1/60 s,
  // omega is 20, x is 0.333 and e is 0.717, close to exp(-x): that share of the distance and speed
  // survives the step.
  const float omega = 2.0f / std::max(0.0001f, smoothTime);
  const float x = omega * deltaTime;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const engine::Vector3 change = current - target;
  const engine::Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * e;
  engine::Vector3 result = target + (change + temp) * e;
  // The product is positive when the result lies beyond the target as seen from the start.
  // Clearing the velocity with it keeps the next frame from carrying on past the target.
  if (engine::Vector3::Dot(target - current, result - target) > 0) {
    result = target;
    velocity = {};
  }
  return result;
}

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

// May be called again for another island, since the old handlers are removed first. The camera and
// its bounds should be set beforehand: the depth, the box and the starting view are taken from
// them here, and null ones are skipped.
void IslandCameraOperatorView::Initialize(BaseIsland& island, const Timing& timing,
                                          const std::shared_ptr<InputDisableRequestHandler>& handler,
                                          IslandInputEvents& islandInput, const IIsometricGridPositions& gridView) {
  // Has to run before the pointers below are overwritten, because the old handles can only be
  // removed through the old input and operator.
  Unsubscribe();
  InitializeCameraOperator(timing, handler, InputHandlerFlags::IslandCamera);
  _island = &island;
  _islandCameraOperator = &island.CameraOperator();
  _islandInput = &islandInput;
  _islandInputComponent = dynamic_cast<engine::Component*>(&islandInput);
  // Remembers that the input was a component, so that an empty reference later means it was
  // destroyed and not that it never was one. The grid view below is tracked in the same way.
  _islandInputIsComponent = _islandInputComponent.get() != nullptr;
  _isometricGridView = &gridView;
  _isometricGridViewComponent = dynamic_cast<engine::Component*>(const_cast<IIsometricGridPositions*>(&gridView));
  _isometricGridViewIsComponent = _isometricGridViewComponent.get() != nullptr;
  _pinching = false;
  // SetCameraPosition takes only x and y and writes this depth back each time.
  if (_cameraToOperate != nullptr) _cameraZ = _cameraToOperate->transform()->position().z;

  const SetupBounds& bounds = island.IslandSetup().IslandBounds;
  if (_cameraBounds != nullptr) {
    // Extents are half sizes, while the collider takes full ones: extents of 4000 by 2000 give a
    // box of 8000 by 4000.
    _cameraBounds->SetSize({2 * bounds.Extents.x, 2 * bounds.Extents.y});
    _cameraBounds->SetOffset({bounds.Center.x, bounds.Center.y});
  }
  _maxZoom = ComputeMaxZoom(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
  // MaxZoom is the smaller size, so this lies in the nearer part of the range: (150 + 1000) / 3 is
  // about 383.
  _centerZoom = (_maxZoom + MinZoom) / 3;

  _isPlayingLoadingAnimation = true;
  // The size goes first because placing the camera clamps it by the visible area, and that may
  // shrink the size to fit the box. The zoom target is therefore read back afterwards instead of
  // being set to MinZoom.
  if (_cameraToOperate != nullptr) _cameraToOperate->SetOrthographicSize(MinZoom);
  SetCameraPosition(_cameraBounds != nullptr ? _cameraBounds->offset() : engine::Vector2{});
  _zoomTarget = Zoom();

  // The handlers below capture this, so their handles are kept for Unsubscribe, which must run
  // before the view is gone.
  _scrollToHandle = _islandCameraOperator->ScrollToEvent.Add(
      [this](GridPoint target, float duration) { OnScrollTo(target, duration); });
  _scrollToExpansionHandle = _islandCameraOperator->ScrollToExpansionEvent.Add(
      [this](IReadOnlyExpansionBlock& block, float duration) { OnScrollToExpansion(block, duration); });
  _scrollToClosestExpansionHandle =
      _islandCameraOperator->ScrollToClosestExpansionEvent.Add([this](float duration) { OnScrollToClosestExpansion(duration); });
  _beginPinchHandle = islandInput.BeginPinchEvent.Add([this](engine::PinchEventData& e) { OnBeginPinch(e); });
  _pinchHandle = islandInput.PinchEvent.Add([this](engine::PinchEventData& e) { OnPinch(e); });
  _endPinchHandle = islandInput.EndPinchEvent.Add([this](engine::PinchEventData& e) { OnEndPinch(e); });
  _pointerDownHandle = islandInput.PointerDownEvent.Add([this](engine::PointerEventData& e) { OnPointerDown(e); });
}

// The pixel diagonal over the dots per inch gives inches, which scale the reference size in
// proportion to the reference diagonal. Negative sizes count as 0. With both clamp limits at 150,
// small and large diagonals alike come out as 150.
float IslandCameraOperatorView::ComputeMaxZoom(int width, int height, float dpi) {
  const float w = static_cast<float>(std::max(width, 0));
  const float h = static_cast<float>(std::max(height, 0));
  const float inches = std::sqrt(w * w + h * h) / LumoGameConstants::CurrentDPI(dpi);
  return std::clamp(inches / ReferenceScreenDiagonal * MaxZoomReference, MaxZoomMin, MaxZoomMax);
}

engine::Vector2 IslandCameraOperatorView::CenterPosition() const {
  if (_cameraBounds == nullptr) return {};
  return Flat(_cameraBounds->transform()->position()) + _cameraBounds->offset();
}

engine::Vector2 IslandCameraOperatorView::CameraPosition() const {
  if (_cameraToOperate == nullptr) return {};
  return Flat(_cameraToOperate->transform()->position());
}

// The position is clamped after it is written, so CameraPosition may afterwards differ from what
// was asked for.
void IslandCameraOperatorView::SetCameraPosition(engine::Vector2 position) {
  if (_cameraToOperate == nullptr) return;
  _cameraToOperate->transform()->SetPosition({position.x, position.y, _cameraZ});
  RestrictCameraBounds();
}

float IslandCameraOperatorView::Zoom() const {
  return _cameraToOperate != nullptr ? _cameraToOperate->orthographicSize() : MinZoom;
}

// A larger size can push the view's edges out of the box even when the camera stands still, so the
// position is clamped again. The size itself is cut if the view no longer fits.
void IslandCameraOperatorView::SetZoom(float zoom) {
  if (_cameraToOperate == nullptr) return;
  _cameraToOperate->SetOrthographicSize(zoom);
  RestrictCameraBounds();
}

bool IslandCameraOperatorView::TryGetScreen(float& pixelWidth, float& pixelHeight) const {
  if (_cameraToOperate == nullptr) return false;
  pixelWidth = static_cast<float>(_cameraToOperate->pixelWidth());
  pixelHeight = static_cast<float>(_cameraToOperate->pixelHeight());
  return pixelWidth > 0 && pixelHeight > 0;
}

void IslandCameraOperatorView::RestrictCameraBounds() {
  if (_cameraToOperate == nullptr) return;
  engine::Transform* transform = _cameraToOperate->transform();
  transform->SetPosition(RestrictedPosition(transform->position()));
}

// Besides returning the clamped position, this may shrink the camera's size, even when it is asked
// about a mere target. For a box of 8000 by 4000 around (0, -1050), an aspect of 2 and a size of
// 500, the view is 2000 by 1000, so x stays within -3000 to 3000 and y within -2550 to 450.
engine::Vector3 IslandCameraOperatorView::RestrictedPosition(engine::Vector3 p) {
  float pixelWidth = 0;
  float pixelHeight = 0;
  if (_cameraBounds == nullptr || !TryGetScreen(pixelWidth, pixelHeight)) return p;
  const float aspect = pixelWidth / pixelHeight;
  const engine::Vector2 c = CenterPosition();
  const engine::Vector2 e = _cameraBounds->size() * 0.5f;
  // Written as negations so that a NaN extent is turned away along with an empty box, which would
  // otherwise force the size to 0.
  if (!(e.x > 0) || !(e.y > 0)) return p;
  float h = 2 * _cameraToOperate->orthographicSize();
  float w = h * aspect;
  // Width is fitted first, then height. At aspect 2 a size of 2500 shows 10000 by 5000; in a box
  // of 8000 by 4000 it is cut to 2000, which then fits the height as well. Once both fit, the
  // clamps on opposite sides below cannot contradict each other.
  if (w > 2 * e.x) {
    h = 2 * e.x / aspect;
    _cameraToOperate->SetOrthographicSize(h / 2);
    w = 2 * e.x;
  }
  float halfHeight;
  if (h > 2 * e.y) {
    _cameraToOperate->SetOrthographicSize(e.y);
    halfHeight = e.y;
    w = 2 * e.y * aspect;
  } else {
    halfHeight = h / 2;
  }
  const float halfWidth = w / 2;
  if (p.x - halfWidth < c.x - e.x) p.x = c.x - e.x + halfWidth;
  if (p.x + halfWidth > c.x + e.x) p.x = c.x + e.x - halfWidth;
  if (p.y - halfHeight < c.y - e.y) p.y = c.y - e.y + halfHeight;
  if (p.y + halfHeight > c.y + e.y) p.y = c.y + e.y - halfHeight;
  return p;
}

// The signed way back into the range: 120 gives 30, 1100 gives -100, and a size within the limits
// gives 0.
float IslandCameraOperatorView::ZoomOffset(float size) const {
  if (size < _maxZoom) return _maxZoom - size;
  if (size > MinZoom) return MinZoom - size;
  return 0;
}

// The result keeps the sign of the offset and stays short of the range. An offset of 150 with a
// range of 425 gives 150 / 637.5 = 0.235, so 1 - 1 / 1.235 = 0.19 of the range, about 81. The
// early return also avoids 0 / 0 for a range of 0.
float IslandCameraOperatorView::DampenOffset(float offset, float range) {
  if (Approximately(offset, 0)) return 0;
  const float magnitude = (1 - 1 / (std::fabs(offset) / (range * ZoomStiffness) + 1)) * range;
  return offset < 0 ? -magnitude : magnitude;
}

// Turns pixels into world units, negated because the camera moves against the finger. At size
// 383.3 on 200 by 100 pixels one pixel is 7.67 units, so 10 pixels to the right give about -76.7.
// Without a screen size the result is zero, not a division by it.
engine::Vector2 IslandCameraOperatorView::ScaleVelocity(engine::Vector2 displacement) const {
  float pixelWidth = 0;
  float pixelHeight = 0;
  if (!TryGetScreen(pixelWidth, pixelHeight)) return {};
  const float size = Zoom();
  const float aspect = pixelWidth / pixelHeight;
  return {-displacement.x * 2 * size * aspect / pixelWidth, -displacement.y * 2 * size / pixelHeight};
}

void IslandCameraOperatorView::ShowEnterAnimation() {
  if (_island == nullptr || GridView() == nullptr) return;
  _isPlayingLoadingAnimation = true;
  const GridPoint point = _islandCameraOperator->Position().value_or(CameraOperatorUtility::GetInitialCameraPosition(*_island));
  const engine::Vector2 target = Flat(GridView()->GridPointToWorldPosition(point));
  CameraAnimationBuilder builder(EnterAnimationDuration);
  // Equal start and end positions hold the camera on the point during the whole zoom. The callback
  // ignores whether the animation completed, because a flag left set by a stopped one would keep
  // LateUpdate from reporting positions.
  builder.SetZoom(MinZoom, _centerZoom, std::nullopt)
      .SetPosition(target, target, std::nullopt)
      .SetFinishedCallback([this](bool) { _isPlayingLoadingAnimation = false; });
  StartAnimation(std::move(builder), true);
}

// Nothing clears the loading flag here, so the zoom out does not overwrite the point the operator
// keeps. The next entry animation clears it when it ends.
void IslandCameraOperatorView::ShowExitAnimation() {
  _isPlayingLoadingAnimation = true;
  CameraAnimationBuilder builder(EnterAnimationDuration);
  builder.SetZoom(Zoom(), MinZoom, std::nullopt);
  StartAnimation(std::move(builder), true);
}

// The plain pointer would dangle once a grid that is a component is destroyed, so callers go
// through here and check for null.
const IIsometricGridPositions* IslandCameraOperatorView::GridView() const {
  if (_isometricGridViewIsComponent && _isometricGridViewComponent.get() == nullptr) return nullptr;
  return _isometricGridView;
}

GridPoint IslandCameraOperatorView::GridPointAtCamera() const {
  // The grid picks a position a tile on from the point it was made from; taking that point as the
  // camera's would move the next visit's camera a tile on each time.
  const engine::Vector2 position = CameraPosition();
  const GridPoint picked = GridView()->WorldPositionToGridPoint({position.x, position.y, 0});
  // The round trip of tile (0, 0) measures the grid's own shift. If it came back as (1, 1), a pick
  // of (13, 26) would be reported as (12, 25).
  const GridPoint origin = GridView()->WorldPositionToGridPoint(GridView()->GridPointToWorldPosition({0, 0}));
  return {picked.U - origin.U, picked.V - origin.V};
}

void IslandCameraOperatorView::OnScrollTo(const GridPoint& target, float duration) {
  if (GridView() == nullptr) return;
  ScrollTo(std::nullopt, Flat(GridView()->GridPointToWorldPosition(target)), duration, true);
}

void IslandCameraOperatorView::OnScrollToExpansion(IReadOnlyExpansionBlock& block, float duration) {
  if (GridView() == nullptr) return;
  const engine::Vector2 target = Flat(GridView()->GridPointToWorldPosition(block.GridArea().Center()));
  CameraAnimationBuilder builder(duration);
  // The block is captured by reference and must live until the animation ends. Its popup opens
  // only after a full scroll, not when a press cut it short.
  builder.SetPosition(std::nullopt, target, std::nullopt).SetFinishedCallback([&block](bool completed) {
    if (completed) block.TryOpenPopup();
  });
  StartAnimation(std::move(builder), true);
}

void IslandCameraOperatorView::OnScrollToClosestExpansion(float duration) {
  // The cast also yields null for a null island, so a request to an island without expansions, or
  // before Initialize, does nothing.
  auto* expansionIsland = dynamic_cast<IExpansionIsland*>(_island);
  if (expansionIsland == nullptr || GridView() == nullptr) return;
  const GridPoint point = GridPointAtCamera();
  if (IReadOnlyExpansionBlock* block = expansionIsland->ExpansionManager().FindClosestUnlockableExpansionBlock(point)) {
    OnScrollToExpansion(*block, duration);
  }
}

// A touch takes the camera from a running scroll or glide. While input is disabled the animation
// runs on.
void IslandCameraOperatorView::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!IsInputDisabled()) StopAnimation();
}

void IslandCameraOperatorView::OnBeginPinch(engine::PinchEventData& /*eventData*/) {
  // Cleared ahead of the input check, so that a new gesture does not inherit the mark of the last
  // one.
  _pinchTakenOver = false;
  if (IsInputDisabled()) return;
  _pinching = true;
  _pinchingOrthoSize = Zoom();
  if (IsAnimating()) {
    StopAnimation();
  } else {
    FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
  }
}

void IslandCameraOperatorView::OnPinch(engine::PinchEventData& eventData) {
  if (IsInputDisabled()) {
    // Something took the fingers over (a building carried by them): their speed is not the camera's.
    _pinchTakenOver = true;
    return;
  }
  if (_cameraToOperate == nullptr) return;
  float pixelWidth = 0;
  float pixelHeight = 0;
  if (!TryGetScreen(pixelWidth, pixelHeight)) return;
  // The size is divided by this factor, so zero, negative and non-finite scales are treated as 1,
  // a pure pan.
  const float k = std::isfinite(eventData.ScaleDelta) && eventData.ScaleDelta > 0 ? eventData.ScaleDelta : 1.0f;
  // This is the raw size the fingers ask for, kept without resistance across the gesture. Damping
  // is worked out anew from it; feeding the damped size back in would apply the resistance again
  // with each event.
  _pinchingOrthoSize /= k;
  const float offset = ZoomOffset(_pinchingOrthoSize);
  // The band is half as long past the far limit. With limits of 150 and 1000, a raw size of 1200
  // has an offset of -200 and a range of 425, so it shows as 1000 + 101.5. Past the near limit the
  // range is 850, and a raw size of 40 shows as about 82.5.
  const float range = offset < 0 ? (MinZoom - _maxZoom) * 0.5f : MinZoom - _maxZoom;
  const float newSize = _pinchingOrthoSize + offset - DampenOffset(offset, range);

  const float h = 2 * Zoom();
  const float w = h * pixelWidth / pixelHeight;
  engine::Transform* transform = _cameraToOperate->transform();
  const engine::Vector3 local = transform->localPosition();
  const engine::Vector2 center = eventData.Center;
  const engine::Vector2 move = eventData.Delta;
  // The first part moves the camera towards the pinch centre by (k - 1) times its distance from
  // the middle of the view; the second pans against the fingers. At size 383.3 on 200 by 100
  // pixels, a centre at x = 150 lies 383.3 units to the right, so k = 1.1 shifts the camera by
  // 38.3.
  const float dx = (local.x - (local.x - w / 2 + w * center.x / pixelWidth)) * (1 - k) - w * move.x / pixelWidth;
  const float dy = (local.y - (local.y - h / 2 + h * center.y / pixelHeight)) * (1 - k) - h * move.y / pixelHeight;
  const engine::Vector3 moved{local.x + dx, local.y + dy, local.z};

  if (_smoothingEnabled) {
    // A pure pan is applied at once, so the ground does not lag behind the finger, and the target
    // follows it so that LateUpdate has nothing left to smooth. A step with a change of scale only
    // moves the target.
    if (Approximately(k, 1)) {
      transform->SetLocalPosition(moved);
      _pinchTarget = moved;
      _pinchVelocity = {};
      if (dx != 0 || dy != 0) _zoomVelocity = 0;
    } else {
      _pinchTarget = moved;
    }
    _zoomTarget = newSize;
  } else {
    transform->SetLocalPosition(moved);
    _cameraToOperate->SetOrthographicSize(newSize);
  }
  RestrictCameraBounds();
}

void IslandCameraOperatorView::OnEndPinch(engine::PinchEventData& eventData) {
  if (!IsInputDisabled()) {
    // A fast release becomes a glide, unless something else held the fingers during the gesture.
    // Without a glide, the frame rate request made at the start of the pinch is given back once
    // the last finger is up.
    if (!_pinchTakenOver && !IsAnimating() && eventData.Velocity.magnitude() >= VelocityStartMagnitudeThreshold) {
      SetVelocityAnimation(eventData.Velocity);
    } else if (eventData.Pointers == 0 && !IsAnimating()) {
      FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
    }
  }
  _pinching = false;
  if (eventData.Pointers == 0) _pinchTakenOver = false;
}

void IslandCameraOperatorView::HandleInput() {
  const float deltaTime = engine::Time::deltaTime();
  if (engine::Input::GetKey(engine::KeyCode::Q)) {
    // The keys change the size by 1.1 * 500 = 550 units a second, Q outwards and E inwards. They
    // only move the target, which LateUpdate applies when smoothing is on.
    _zoomTarget += _zoomMultiplier * 500 * deltaTime;
  } else if (engine::Input::GetKey(engine::KeyCode::E)) {
    _zoomTarget += _zoomMultiplier * -500 * deltaTime;
  }
  _zoomTarget = std::clamp(_zoomTarget, _maxZoom, MinZoom);
  CameraOperatorView::HandleInput();
}

void IslandCameraOperatorView::LateUpdate() {
  if (_cameraToOperate == nullptr || timing() == nullptr) return;
  const float deltaTime = engine::Time::deltaTime();
  engine::Transform* transform = _cameraToOperate->transform();
  if (_smoothingEnabled) {
    const float size = Zoom();
    const float newSize = Approximately(size, _zoomTarget)
                              ? _zoomTarget
                              : engine::Mathf::SmoothDamp(size, _zoomTarget, _zoomVelocity, _zoomSmoothTime, deltaTime);
    SetZoom(newSize);
    // Clamped with the size just set, or the camera would keep chasing a point that the bounds do
    // not let it reach.
    _pinchTarget = RestrictedPosition(_pinchTarget);
    if (SqrDistance(transform->localPosition(), _pinchTarget) >= 1e-10f) {
      transform->SetLocalPosition(
          SmoothDamp(transform->localPosition(), _pinchTarget, _pinchVelocity, PinchSmoothTime, deltaTime));
    }
  }
  // The return waits until the fingers are off, as it would otherwise fight the rubber band.
  if (!_pinching) {
    const float size = Zoom();
    const float offset = ZoomOffset(size);
    if (!Approximately(offset, 0)) {
      // Starts from 0 each frame, so no momentum builds up between frames; the speed the call
      // leaves here is added to the step.
      float velocity = 0;
      const float step = engine::Mathf::SmoothDamp(size, size + offset, velocity, ZoomElasticity,
                                                   timing()->GetDeltaTime(DeltaTimeType::Animation));
      const float newSize = step + velocity;
      if (_smoothingEnabled) {
        _zoomTarget = newSize;
      } else {
        _cameraToOperate->SetOrthographicSize(newSize);
      }
      RestrictCameraBounds();
    }
  }
  // The animation comes last and so has the final say on the frame. The targets are then set to
  // where it put the camera, or smoothing would pull it back on the next frame.
  if (ApplyCameraAnimation()) {
    _zoomTarget = Zoom();
    _zoomVelocity = 0;
    _pinchTarget = transform->localPosition();
    _pinchVelocity = {};
    RestrictCameraBounds();
  }
  // Held back during loading: Initialize puts the camera over the middle of the bounds, and
  // reporting that would replace the remembered point before ShowEnterAnimation reads it.
  if (!_isPlayingLoadingAnimation && GridView() != nullptr && _islandCameraOperator != nullptr) {
    _islandCameraOperator->SetPosition(GridPointAtCamera());
  }
}

// Safe to repeat, since both pointers are cleared. An input that was a component and is already
// destroyed is skipped, but the operator has no such check, so it must still exist when this runs.
void IslandCameraOperatorView::Unsubscribe() {
  if (_islandInput != nullptr && (!_islandInputIsComponent || _islandInputComponent.get() != nullptr)) {
    _islandInput->BeginPinchEvent.Remove(_beginPinchHandle);
    _islandInput->PinchEvent.Remove(_pinchHandle);
    _islandInput->EndPinchEvent.Remove(_endPinchHandle);
    _islandInput->PointerDownEvent.Remove(_pointerDownHandle);
  }
  _islandInput = nullptr;
  if (_islandCameraOperator != nullptr) {
    _islandCameraOperator->ScrollToEvent.Remove(_scrollToHandle);
    _islandCameraOperator->ScrollToExpansionEvent.Remove(_scrollToExpansionHandle);
    _islandCameraOperator->ScrollToClosestExpansionEvent.Remove(_scrollToClosestExpansionHandle);
  }
  _islandCameraOperator = nullptr;
}

void IslandCameraOperatorView::OnDestroy() {
  Unsubscribe();
  CameraOperatorView::OnDestroy();
}

}  // namespace isle
