// The world map's camera: the islands lie side by side on the plane z = 0 and the camera looks at
// them from -zoom. One or two fingers or the mouse drag the map, a released drag glides on, and a
// press that begins on the interface (other than on what is marked draggable) does not drag. By
// default the camera slides sideways only, its height pinned to 0.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/citylife/camera_operator/camera_operator_view.h"

namespace engine {
class BoxCollider2D;
class Camera;
class EventSystem;
class Transform;
}  // namespace engine

namespace isle {

class WorldMapIslandView;

// Marks interface objects over which a press still drags the map.
class DraggableWorldMap : public engine::Component {};

class WorldMapCameraOperatorView : public CameraOperatorView {
 public:
  static constexpr float DragInteractingThreshold = 20;
  static constexpr std::size_t VelocitySampleMaxCount = 4;
  static constexpr float MaxZoom = 1000;
  static constexpr float DefaultZoom = 2000;
  static constexpr float MoveBackToNeutralDuration = 0.6f;
  // The camera draws orthographically: the half height it sees is the zoom times this, as a lens of
  // about 33 degrees would see the plane from that distance.
  static constexpr float OrthographicSizePerZoom = 0.3f;

  // Scene data: the pan transform's x and y are the camera position, the zoom transform (its child,
  // holding the camera) has the local depth -zoom.
  void SetSceneObjects(engine::Camera* camera, engine::Transform* panTransform, engine::Transform* zoomTransform,
                       engine::BoxCollider2D* bounds, engine::EventSystem* eventSystem);

  void Initialize(const Timing& timing, const std::shared_ptr<InputDisableRequestHandler>& handler);

  engine::Camera* CameraToOperate() const { return _cameraToOperate.get(); }
  engine::EventSystem* EventSystem() const { return _eventSystem.get(); }
  bool Interacting() const { return _interacting; }
  bool IsCameraPositionLocked() const { return _lockCameraPosition; }

  engine::Vector2 CameraPosition() const override;
  void SetCameraPosition(engine::Vector2 position) override;
  float Zoom() const override;
  void SetZoom(float zoom) override;
  engine::Vector2 PanDirection() const override { return {-1, -1}; }

  void ScrollToIsland(const WorldMapIslandView& island, float duration);
  void MoveBackToNeutral();
  void ToggleCameraPositionLock(bool locked);

  // The map point under a screen point; none when the camera cannot see the plane there.
  std::optional<engine::Vector3> MapPointUnderScreenPoint(engine::Vector2 screenPoint) const;
  // Whether interface other than the draggable map lies under the screen point.
  bool UIRaycast(engine::Vector2 screenPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void HandleInput() override;
  engine::Vector2 ScaleVelocity(engine::Vector2 displacement) const override { return displacement; }
  void OnInputDisabled() override;

 private:
  void RestrictToBounds();
  void HandleTouches();
  void HandleMouse();
  void Drag(engine::Vector2 screenPoint, bool freshlyPressed);
  void Release();

  engine::ObjectRef<engine::Camera> _cameraToOperate;
  // The rig the view stands on and its child: they go with the view.
  engine::Transform* _cameraPanTransform = nullptr;
  engine::Transform* _cameraZTransform = nullptr;
  engine::ObjectRef<engine::BoxCollider2D> _cameraBounds;
  engine::ObjectRef<engine::EventSystem> _eventSystem;
  float _totalFingerDragDistance = 0;
  bool _startedClickingOnUI = false;
  std::vector<engine::Vector2> _previousTouches;
  std::optional<engine::Vector2> _previousDragPosition;
  std::vector<engine::Vector3> _velocitySamples;
  bool _lockCameraPosition = true;
  bool _interacting = false;
  bool _initialized = false;
};

}  // namespace isle
