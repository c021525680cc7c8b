// Draws a building preview floating over the grid on its own layer, with the floor and hole of its
// footprint and four arrows: white where it fits, red where it does not. It follows the finger
// while snapping the footprint to whole tiles, and ends by handing over to the placed building or
// by dropping back.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/ui/events/event_interfaces.h"
#include "src/grid/grid_index.h"
#include "src/gui/input/input_disable_request.h"

namespace engine {
class PolygonCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace isle {

class BuildingPreview;
class IIslandBuilding;
class InputDisableRequestHandler;
class IslandCameraOperatorView;
class IsometricGridView;
class StoepsGrid;
class StoepsGridView;

class BuildingPreviewView : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler,
                            public engine::IPointerEnterHandler {
 public:
  static constexpr engine::Vector2 DefaultHoleSize{2, 2};
  static constexpr engine::Vector2 DefaultBuildingColliderOffset{0, 30};

  // Scene data, set by the template.
  struct SceneObjects {
    engine::Transform* buildingHover = nullptr;
    engine::SpriteRenderer* buildingSprite = nullptr;
    engine::Transform* buildingColliderRoot = nullptr;
    engine::PolygonCollider2D* floorCollider = nullptr;
    engine::SpriteRenderer* floor = nullptr;
    engine::SpriteRenderer* hole = nullptr;
    engine::SpriteRenderer* arrows[4] = {nullptr, nullptr, nullptr, nullptr};  // NW, NE, SW, SE
    engine::Transform* tiles = nullptr;  // the floor, hole and arrows, scaled to the footprint
    engine::Transform* stoepsParent = nullptr;
  };
  struct Look {
    std::string landFloorPicture = "preview/Land_floor";
    std::string landHolePicture = "preview/Land_hole";
    std::string waterFloorPicture = "preview/Water_floor";
    std::string waterHolePicture = "preview/Water_hole";
    float outroSeconds = 0.2f;
  };
  BuildingPreviewView();
  ~BuildingPreviewView() override;

  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }
  const SceneObjects& Objects() const { return _objects; }
  void SetLook(Look look) { _look = std::move(look); }

  // The preview, the grid view and the handler outlive the view; the camera view may be null.
  void Initialize(std::shared_ptr<BuildingPreview> buildingPreview, IsometricGridView& isometricGridView,
                  IslandCameraOperatorView* cameraOperatorView,
                  std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler);

  // Moves the preview there when the tile lies on the grid, then colours it for its fit.
  void MoveTo(const GridIndex& index);
  void PlaceBuilding(IIslandBuilding& building);
  void CancelPreview(bool animated);
  // Where the camera looks to show the preview.
  engine::Vector3 CameraPositionTarget() const;
  const std::shared_ptr<BuildingPreview>& Preview() const { return _buildingPreview; }
  bool IsPlayingOutro() const { return _outroRemaining >= 0; }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void UpdateColor();
  void UpdateFootprintSprites();
  void PlayOutro();
  void FinishOutro();
  void ShowBuildingView(IIslandBuilding* building);
  void HideBuildingView(IIslandBuilding* building);
  void ReleaseDrag();

  static constexpr InputDisableRequest _inputDisableRequest{InputDisableRequestSource::PreviewBuilding,
                                                            InputHandlerFlags::IslandCamera};
  SceneObjects _objects;
  Look _look;
  std::shared_ptr<BuildingPreview> _buildingPreview;
  std::unique_ptr<StoepsGrid> _previewStoeps;
  engine::ObjectRef<IsometricGridView> _isometricGridView;
  engine::ObjectRef<IslandCameraOperatorView> _cameraOperatorView;
  std::shared_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  IIslandBuilding* _placedBuilding = nullptr;
  IIslandBuilding* _hiddenBuilding = nullptr;
  std::string _surfaceName;
  engine::Vector3 _buildingHoverOffset;
  bool _transferDrag = true;
  bool _dragging = false;
  float _outroRemaining = -1;
  engine::Vector3 _outroFrom;
  engine::EventHandle _movedHandle = 0;
  engine::EventHandle _flippedHandle = 0;
};

}  // namespace isle
