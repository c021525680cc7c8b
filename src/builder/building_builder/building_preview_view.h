// Draws a building preview floating over the grid on its own layer, with the floor and hole of its
// footprint, four arrows and, for a landmark, the area it would boost, whose buildings glow now and
// then: white where it fits, red where it does not. It follows the finger while snapping the
// footprint to whole tiles, and ends by handing over to the placed building or by dropping back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "engine/ui/events/event_interfaces.h"
#include "src/grid/grid_area.h"
#include "src/grid/grid_index.h"
#include "src/gui/input/input_disable_request.h"

namespace engine {
class PolygonCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace isle {

class BuildingPreview;
class BuildingSprite;
class BuildingUnderlay;
class CurrencyAnimationSource;
class IIslandBuilding;
class InputDisableRequestHandler;
class IslandCameraOperatorView;
class IsometricGridView;
class SpawnedParticles;
class StoepsGrid;
class StoepsGridView;
class Tweener;

// One of the four arrows around a footprint: it stands at its offset scaled to the footprint, its
// picture unscaled.
class BuildingPreviewArrowView : public engine::Component {
 public:
  // Scene data, set by the template.
  void SetSceneObjects(engine::Transform* root, engine::SpriteRenderer* renderer, engine::Vector2 offset);
  engine::SpriteRenderer* Renderer() const { return _renderer; }

  void Initialize(engine::Vector3 scale, std::int32_t sortingOrder);

 private:
  engine::Transform* _root = nullptr;
  engine::SpriteRenderer* _renderer = nullptr;
  engine::Vector2 _offset;
};

class BuildingPreviewView : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler,
                            public engine::IPointerEnterHandler {
 public:
  static constexpr engine::Vector2 DefaultHoleSize{2, 2};
  static constexpr engine::Vector2 DefaultBuildingColliderOffset{0, 30};
  // Real seconds between the glows of the buildings a landmark would boost.
  static constexpr float BuildingParticlesDelay = 2;
  static constexpr float BoostedBuildingsPulseSeconds = 1;

  // Scene data, set by the template.
  struct SceneObjects {
    engine::Transform* buildingHover = nullptr;
    BuildingSprite* buildingSprite = nullptr;
    // Where currencies a placement earns or gives back fly from.
    CurrencyAnimationSource* currencyAnimationSource = nullptr;
    engine::Transform* buildingColliderRoot = nullptr;
    engine::PolygonCollider2D* floorCollider = nullptr;
    engine::SpriteRenderer* floor = nullptr;
    engine::SpriteRenderer* hole = nullptr;
    BuildingPreviewArrowView* arrows[4] = {nullptr, nullptr, nullptr, nullptr};  // NW, NE, SW, SE
    engine::Transform* tiles = nullptr;  // the floor and hole, scaled to the footprint
    engine::Transform* stoepsParent = nullptr;
    BuildingUnderlay* boostUnderlay = nullptr;
    Tweener* buildIntroTweener = nullptr;
    Tweener* moveIntroTweener = nullptr;
    Tweener* outroTweener = nullptr;
    Tweener* idleTweener = nullptr;
    Tweener* flipIntroTweener = nullptr;
    Tweener* flipOutroTweener = nullptr;
    SpawnedParticles* buildIntroParticles = nullptr;
    SpawnedParticles* moveIntroParticles = nullptr;
    SpawnedParticles* outroParticles = nullptr;
  };
  struct Look {
    std::string landFloorPicture = "preview/Land_floor";
    std::string landHolePicture = "preview/Land_hole";
    std::string waterFloorPicture = "preview/Water_floor";
    std::string waterHolePicture = "preview/Water_hole";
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
  bool IsPlayingOutro() const { return _playingOutro; }
  // The area whose buildings glow with a landmark's preview; none for other buildings.
  std::optional<GridArea> PulsedArea() const;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;

 protected:
  void OnDestroy() override;

 private:
  void SizeBoostUnderlay();
  engine::Routine PulseBoostedBuildings();
  void OnIntroFinished();
  void OnFlipIntroFinished();
  void PlayParticles(SpawnedParticles* particles);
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
  bool _playingOutro = false;
  Tweener* _introTweener = nullptr;
  std::optional<engine::Routine> _pulseRoutine;
  engine::EventHandle _introHandle = 0;
  engine::EventHandle _outroHandle = 0;
  engine::EventHandle _flipIntroHandle = 0;
  engine::EventHandle _movedHandle = 0;
  engine::EventHandle _flippedHandle = 0;
};

}  // namespace isle
