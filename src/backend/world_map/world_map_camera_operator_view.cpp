/*
 * Moves the camera over the world map by finger, mouse or animation. HandleInput turns touches or
 * the mouse into Drag calls, which shift the pan transform and collect velocity samples; Release
 * turns their average into a glide. LateUpdate then advances the running animation and requests or
 * gives back the unlimited frame rate. Drags, zoom changes and animation steps end in
 * RestrictToBounds, which keeps the camera inside the box. SetSceneObjects has to come before
 * Initialize, or the starting zoom has no transform or camera to act on.
 */
#include "src/backend/world_map/world_map_camera_operator_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/events/raycast_result.h"
#include "src/backend/world_map/world_map_island_view.h"
#include "src/core/managers/fps_limiter.h"
#include "src/foundations/timing/timing.h"

namespace isle {

namespace {

using engine::Input;

bool Began(const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; }

}  // namespace

void WorldMapCameraOperatorView::SetSceneObjects(engine::Camera* camera, engine::Transform* panTransform,
                                                 engine::Transform* zoomTransform, engine::BoxCollider2D* bounds,
                                                 engine::EventSystem* eventSystem) {
  _cameraToOperate = camera;
  _cameraPanTransform = panTransform;
  _cameraZTransform = zoomTransform;
  _cameraBounds = bounds;
  _eventSystem = eventSystem;
}

void WorldMapCameraOperatorView::Initialize(const Timing& timing,
                                            const std::shared_ptr<InputDisableRequestHandler>& handler) {
  InitializeCameraOperator(timing, handler, InputHandlerFlags::WorldMapCamera);
  _initialized = true;
  SetZoom(DefaultZoom);
  _interacting = false;
  RestrictToBounds();
}

engine::Vector2 WorldMapCameraOperatorView::CameraPosition() const {
  if (_cameraPanTransform == nullptr) return {};
  const engine::Vector3 position = _cameraPanTransform->position();
  return {position.x, position.y};
}

// Keeps the depth and writes the position as given, without clamping it to the bounds.
void WorldMapCameraOperatorView::SetCameraPosition(engine::Vector2 position) {
  if (_cameraPanTransform == nullptr) return;
  const float depth = _cameraPanTransform->position().z;
  _cameraPanTransform->SetPosition({position.x, position.y, depth});
}

// The zoom is stored as the negated local z: a z of -5 reads as zoom 5.
float WorldMapCameraOperatorView::Zoom() const {
  return _cameraZTransform != nullptr ? -_cameraZTransform->localPosition().z : DefaultZoom;
}

void WorldMapCameraOperatorView::SetZoom(float zoom) {
  // NaN, infinity, zero and negative values leave the current zoom untouched.
  if (!std::isfinite(zoom) || zoom <= 0) return;
  if (_cameraZTransform != nullptr) {
    const engine::Vector3 local = _cameraZTransform->localPosition();
    _cameraZTransform->SetLocalPosition({local.x, local.y, -zoom});
  }
  // Moving an orthographic camera along z does not change how large things appear, so the size has
  // to follow the zoom.
  if (_cameraToOperate.get() != nullptr) _cameraToOperate->SetOrthographicSize(zoom * OrthographicSizePerZoom);
  RestrictToBounds();
}

// A duration of zero or less jumps to the centre of the target's bounds at once.
void WorldMapCameraOperatorView::ScrollToIsland(const WorldMapIslandView& island, float duration) {
  if (duration > 0) {
    ScrollTo(island.CameraPositionTarget(), 0, duration, true);
  } else {
    const engine::Vector3 position = island.CameraPositionTarget().GetBounds().center;
    SetCameraPosition({position.x, position.y});
  }
}

void WorldMapCameraOperatorView::MoveBackToNeutral() {
  CameraAnimationBuilder builder(MoveBackToNeutralDuration);
  // Keeps the x the camera has at the time of the call and returns y to 0.
  builder.SetPosition(std::nullopt, {CameraPosition().x, 0}, std::nullopt);
  builder.SetZoom(std::nullopt, DefaultZoom, std::nullopt);
  StartAnimation(std::move(builder), true);
}

void WorldMapCameraOperatorView::ToggleCameraPositionLock(bool locked) {
  _lockCameraPosition = locked;
  // The lock flag is already set here, so the RestrictToBounds at the end of SetZoom also brings y
  // to 0. Unlocking leaves the camera where it is.
  if (locked) SetZoom(DefaultZoom);
}

void WorldMapCameraOperatorView::RestrictToBounds() {
  if (_cameraPanTransform == nullptr) return;
  const engine::Vector3 p = _cameraPanTransform->position();
  engine::Vector3 restricted = p;
  if (const engine::BoxCollider2D* box = _cameraBounds.get()) {
    // The box only limits the camera: it stays disabled, so its extent is read from its own numbers.
    const engine::Vector3 origin = box->transform()->position();
    // The transform's scale and rotation are not applied. With the box at x 10, offset 2 and width
    // 8 the centre is 12, so x stays within 8 to 16 and a camera at 20 is put back to 16.
    const engine::Vector2 centre{origin.x + box->offset().x, origin.y + box->offset().y};
    const engine::Vector2 extents = box->size() * 0.5f;
    restricted.x = std::clamp(p.x, centre.x - extents.x, centre.x + extents.x);
    restricted.y = std::clamp(p.y, centre.y - extents.y, centre.y + extents.y);
  }
  // Applied after the clamp, so the lock wins even if the box does not contain y 0.
  if (_lockCameraPosition) restricted.y = 0;
  _cameraPanTransform->SetPosition(restricted);
}

std::optional<engine::Vector3> WorldMapCameraOperatorView::MapPointUnderScreenPoint(engine::Vector2 screenPoint) const {
  const engine::Camera* camera = _cameraToOperate.get();
  if (camera == nullptr) return std::nullopt;
  // The orthographic ray runs along +z from the camera, which stands at -zoom in front of the plane.
  const float distance = -camera->transform()->position().z;
  // Written as a negation so that NaN is turned away too.
  if (!(distance > 0)) return std::nullopt;
  engine::Vector3 point = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, distance});
  point.z = 0;
  return point;
}

// True if at least one hit object is not the draggable map itself, so a button lying over the map
// counts as UI while the bare map does not. Without an event system nothing counts as UI.
bool WorldMapCameraOperatorView::UIRaycast(engine::Vector2 screenPoint) const {
  engine::EventSystem* eventSystem = _eventSystem.get();
  if (eventSystem == nullptr) return false;
  engine::PointerEventData data(eventSystem);
  data.position = screenPoint;
  std::vector<engine::RaycastResult> results;
  eventSystem->RaycastAll(data, results);
  return std::ranges::any_of(results, [](const engine::RaycastResult& result) {
    engine::GameObject* object = result.gameObject.get();
    if (object == nullptr) return false;
    return object->GetComponent<DraggableWorldMap>() == nullptr;
  });
}

void WorldMapCameraOperatorView::OnEnable() {
  _interacting = false;
  _totalFingerDragDistance = 0;
  StopAnimation();
  _startedClickingOnUI = false;
}

// Gives back the frame rate request that LateUpdate may have left in place, and forgets the last
// drag point so that a later drag cannot continue from it.
void WorldMapCameraOperatorView::OnDisable() {
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
  _velocitySamples.clear();
  _previousDragPosition.reset();
}

// Ends the gesture but, unlike OnEnable, lets a running animation go on.
void WorldMapCameraOperatorView::OnInputDisabled() {
  _interacting = false;
  _totalFingerDragDistance = 0;
  _startedClickingOnUI = false;
}

void WorldMapCameraOperatorView::HandleInput() {
  CameraOperatorView::HandleInput();
  // In the frame after the last finger lifts there are no touches, but the remembered ones still
  // lead to HandleTouches, which needs that frame to call Release.
  if (Input::touchCount() > 0 || !_previousTouches.empty()) {
    HandleTouches();
  } else {
    HandleMouse();
  }
  // Recorded after handling, so the handlers compare against the previous call's touches.
  _previousTouches.clear();
  for (int i = 0; i < Input::touchCount(); ++i) _previousTouches.push_back(Input::GetTouch(i).position);
}

void WorldMapCameraOperatorView::HandleTouches() {
  const int n = Input::touchCount();
  const auto m = static_cast<int>(_previousTouches.size());
  bool anyBegan = false;
  for (int i = 0; i < n; ++i) {
    const engine::Touch touch = Input::GetTouch(i);
    if (!Began(touch)) continue;
    anyBegan = true;
    // Stays set until no finger is left: one finger that lands on UI blocks the whole gesture.
    _startedClickingOnUI |= UIRaycast(touch.position);
  }
  if (anyBegan && !_startedClickingOnUI) StopAnimation();
  if (n == 1) {
    if (_startedClickingOnUI) return;
    const engine::Touch touch = Input::GetTouch(0);
    // A change from two fingers to one restarts the drag. With fingers at x 100 and 300 the drag
    // point was 200; lifting the second makes it 100, and without the restart the map would jump
    // by that distance.
    Drag(touch.position, m != 1 || Began(touch));
    return;
  }
  if (n == 0) {
    if (m > 0 && !_startedClickingOnUI) Release();
    _startedClickingOnUI = false;
    return;
  }
  const engine::Touch first = Input::GetTouch(0);
  const engine::Touch second = Input::GetTouch(1);
  const bool fresh = n != m || Began(first) || Began(second);
  if (_startedClickingOnUI) return;
  // The midpoint of the first two fingers drags the map; further fingers matter only through the
  // changed count, which restarts the drag.
  Drag((first.position + second.position) * 0.5f, fresh);
}

void WorldMapCameraOperatorView::HandleMouse() {
  if (Input::GetMouseButtonUp(0)) {
    if (!_startedClickingOnUI) Release();
    return;
  }
  if (!Input::GetMouseButton(0)) return;
  const bool down = Input::GetMouseButtonDown(0);
  if (down) {
    _startedClickingOnUI = UIRaycast(Input::mousePosition());
    if (_startedClickingOnUI) return;
  } else if (_startedClickingOnUI) {
    // A press that began on UI stays ignored while held, even after the pointer leaves the UI.
    return;
  }
  StopAnimation();
  Drag(Input::mousePosition(), down);
}

// A fresh press only sets the starting point and drops old samples; movement begins with the next
// call.
void WorldMapCameraOperatorView::Drag(engine::Vector2 screenPoint, bool freshlyPressed) {
  if (freshlyPressed) {
    _velocitySamples.clear();
  } else if (_previousDragPosition) {
    // Both screen points are converted with the camera where it stands now, so its own earlier
    // movement does not enter the difference.
    const std::optional<engine::Vector3> current = MapPointUnderScreenPoint(screenPoint);
    const std::optional<engine::Vector3> previous = MapPointUnderScreenPoint(*_previousDragPosition);
    if (current && previous && _cameraPanTransform != nullptr) {
      // The camera moves against the finger to keep the same map point under it: from map x 5 to
      // 6, the camera shifts by -1.
      const engine::Vector3 movement{previous->x - current->x, previous->y - current->y, 0};
      _cameraPanTransform->SetPosition(_cameraPanTransform->position() + movement);
      const float deltaTime = timing() != nullptr ? timing()->GetDeltaTime(DeltaTimeType::Animation) : 0;
      // No sample is taken without elapsed time, which also avoids dividing by zero.
      if (deltaTime > 0) _velocitySamples.push_back(movement / deltaTime);
      if (_velocitySamples.size() > VelocitySampleMaxCount) _velocitySamples.erase(_velocitySamples.begin());
    }
    // Measured in screen units along the path, so moving back and forth adds up.
    _totalFingerDragDistance += (screenPoint - *_previousDragPosition).magnitude();
  }
  _previousDragPosition = screenPoint;
  RestrictToBounds();
}

// A finger held still adds zero samples that pull the average down, so resting before lifting can
// prevent the glide. Samples of 2, 4 and 6 along x average to 4, which is then compared with the
// threshold.
void WorldMapCameraOperatorView::Release() {
  if (_velocitySamples.empty()) return;
  engine::Vector3 sum;
  for (const engine::Vector3& sample : _velocitySamples) sum += sample;
  const engine::Vector3 average = sum / static_cast<float>(_velocitySamples.size());
  if (!IsAnimating() && average.magnitude() >= VelocityStartMagnitudeThreshold) {
    SetVelocityAnimation({average.x, average.y});
  }
}

void WorldMapCameraOperatorView::LateUpdate() {
  if (!_initialized) return;
  if (Input::touchCount() > 0 || Input::GetMouseButton(0)) {
    // Small movements below the threshold do not count as interacting, so a slightly shaky tap can
    // still be told from a drag.
    _interacting = _totalFingerDragDistance > DragInteractingThreshold;
    FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
  } else {
    _interacting = false;
    _totalFingerDragDistance = 0;
    if (IsAnimating()) {
      FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
    } else {
      FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
    }
  }
  // An animation step can carry the camera past the box, so the limit is applied after it.
  if (ApplyCameraAnimation()) RestrictToBounds();
}

}  // namespace isle
