// The orthographic camera over an island: its limits (the setup's bounds box and a zoom range),
// pinch zoom and pan with a rubber band past the limits and an optional smoothing, the elastic
// return into the range, the zoom keys, the entry and exit zooms, and the scroll requests of the
// island's camera operator. Every frame of play it tells the operator which grid point it shows.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/citylife/camera_operator/camera_operator_view.h"

namespace engine {
class BoxCollider2D;
class Camera;
class PinchEventData;
class PointerEventData;
}  // namespace engine

namespace isle {

class BaseIsland;
class IIsometricGridPositions;
class IReadOnlyExpansionBlock;
class IslandCameraOperator;
class IslandInputEvents;
class InputDisableRequestHandler;
class Timing;
struct GridPoint;

class IslandCameraOperatorView : public CameraOperatorView {
 public:
  // Zoom is the orthographic size, half the visible height in world units: larger shows more.
  static constexpr float MinZoom = 1000;
  static constexpr float MaxZoomReference = 150;
  static constexpr float MaxZoomMin = 150;
  static constexpr float MaxZoomMax = 150;
  static constexpr float ZoomElasticity = 0.6f;
  static constexpr float ZoomStiffness = 1.5f;
  static constexpr float PinchSmoothTime = 0.1f;
  static constexpr float EnterAnimationDuration = 1.2f;
  // The diagonal, in inches, of the screen the smallest size was tuned on.
  static constexpr float ReferenceScreenDiagonal = 15.297966f;

  // Scene data.
  void SetCameraToOperate(engine::Camera* camera) { _cameraToOperate = camera; }
  void SetCameraBounds(engine::BoxCollider2D* bounds) { _cameraBounds = bounds; }
  void SetSmoothingEnabled(bool enabled) { _smoothingEnabled = enabled; }

  // The input and the grid positions belong to the island's view, which outlives this camera or
  // destroys it with itself.
  void Initialize(BaseIsland& island, const Timing& timing, const std::shared_ptr<InputDisableRequestHandler>& handler,
                  IslandInputEvents& islandInput, const IIsometricGridPositions& gridView);

  engine::Camera* CameraToOperate() const { return _cameraToOperate; }
  engine::Vector2 CenterPosition() const;
  float MaxZoom() const { return _maxZoom; }
  float CenterZoom() const { return _centerZoom; }
  bool IsPinching() const { return _pinching; }
  bool IsPlayingLoadingAnimation() const { return _isPlayingLoadingAnimation; }
  float ZoomTarget() const { return _zoomTarget; }

  engine::Vector2 CameraPosition() const override;
  void SetCameraPosition(engine::Vector2 position) override;
  float Zoom() const override;
  void SetZoom(float zoom) override;
  engine::Vector2 PanDirection() const override { return {1, 1}; }

  // Zooms in from afar onto the point last looked at (or the island's starting point).
  void ShowEnterAnimation();
  void ShowExitAnimation();

  // The rubber band: how much of an offset beyond a limit shows, for a range of travel.
  static float DampenOffset(float offset, float range);
  // The smallest size for a screen of this many pixels and dots per inch.
  static float ComputeMaxZoom(int width, int height, float dpi);

 protected:
  void LateUpdate() override;
  void OnDestroy() override;
  void HandleInput() override;
  engine::Vector2 ScaleVelocity(engine::Vector2 displacement) const override;

 private:
  float ZoomOffset(float size) const;
  // False (and the camera left alone) while the screen has no size, as when the window is minimised.
  bool TryGetScreen(float& pixelWidth, float& pixelHeight) const;
  void RestrictCameraBounds();
  engine::Vector3 RestrictedPosition(engine::Vector3 position);
  // The grid point whose world position is the camera's; needs the grid view.
  GridPoint GridPointAtCamera() const;
  void OnScrollTo(const GridPoint& target, float duration);
  void OnScrollToExpansion(IReadOnlyExpansionBlock& block, float duration);
  void OnScrollToClosestExpansion(float duration);
  void OnPointerDown(engine::PointerEventData& eventData);
  void OnBeginPinch(engine::PinchEventData& eventData);
  void OnPinch(engine::PinchEventData& eventData);
  void OnEndPinch(engine::PinchEventData& eventData);
  void Unsubscribe();

  engine::Camera* _cameraToOperate = nullptr;
  engine::BoxCollider2D* _cameraBounds = nullptr;
  BaseIsland* _island = nullptr;
  IslandCameraOperator* _islandCameraOperator = nullptr;
  IslandInputEvents* _islandInput = nullptr;
  engine::ObjectRef<engine::Component> _islandInputComponent;  // to tell whether the input is still there
  bool _islandInputIsComponent = false;
  // The island view's grid goes with its island, which the player may leave for the world map.
  const IIsometricGridPositions* GridView() const;
  const IIsometricGridPositions* _isometricGridView = nullptr;
  engine::ObjectRef<engine::Component> _isometricGridViewComponent;
  bool _isometricGridViewIsComponent = false;
  float _cameraZ = 0;
  bool _smoothingEnabled = false;
  bool _pinching = false;
  // The fingers moved while the camera's input was off: releasing them does not glide.
  bool _pinchTakenOver = false;
  float _pinchingOrthoSize = 0;
  bool _isPlayingLoadingAnimation = false;
  engine::Vector3 _pinchTarget;
  engine::Vector3 _pinchVelocity;
  float _zoomSmoothTime = 0.1f;
  float _zoomMultiplier = 1.1f;
  float _zoomTarget = 0;
  float _zoomVelocity = 0;
  float _maxZoom = MaxZoomReference;
  float _centerZoom = (MaxZoomReference + MinZoom) / 3;

  engine::EventHandle _scrollToHandle = 0;
  engine::EventHandle _scrollToExpansionHandle = 0;
  engine::EventHandle _scrollToClosestExpansionHandle = 0;
  engine::EventHandle _beginPinchHandle = 0;
  engine::EventHandle _pinchHandle = 0;
  engine::EventHandle _endPinchHandle = 0;
  engine::EventHandle _pointerDownHandle = 0;
};

}  // namespace isle
