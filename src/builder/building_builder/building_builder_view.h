// The island view's part of a placement: while the builder places or moves a building it shows the
// preview, holds the island's own input (the camera stays free) and hides the shop buttons.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/input/input_disable_request.h"
#include "src/popups/hud_regions/hud_region_hide_request.h"

namespace engine {
class Transform;
}

namespace isle {

class BuildingBuilder;
class BuildingPreview;
class BuildingPreviewView;
class HUDRegionUpdater;
class IIslandBuilding;
class InputDisableRequestHandler;
class IslandCameraOperatorView;
class IsometricGridView;

class BuildingBuilderView : public engine::Component {
 public:
  static constexpr float ScrollSeconds = 0.6f;
  // A preview view's template: it builds the tree under the parent and returns the view.
  using PreviewTemplate = std::function<BuildingPreviewView*(engine::Transform& parent)>;

  // Scene data.
  void SetBuildingPreviewTemplate(PreviewTemplate previewTemplate) { _buildingPreviewPrefab = std::move(previewTemplate); }

  // The builder and the grid view outlive the view; the camera view and the two handlers may be null.
  void Initialize(BuildingBuilder& buildingBuilder, IsometricGridView& isometricGridView,
                  IslandCameraOperatorView* cameraOperatorView,
                  std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler,
                  std::shared_ptr<HUDRegionUpdater> hudRegionUpdater);

  // Null between placements.
  BuildingPreviewView* PreviewBuildingView() const { return _previewBuildingView.get(); }

  // A preview was taken away without placing anything.
  engine::Event<const std::shared_ptr<BuildingPreview>&> BuilidCancelledEvent;

 protected:
  void OnDestroy() override;

 private:
  void OnStartBuilding(const std::shared_ptr<BuildingPreview>& preview, bool moveCameraToTarget);
  void OnStopBuilding(const std::shared_ptr<BuildingPreview>& preview, bool animated);
  void OnFinishBuilding(IIslandBuilding& building);
  void GiveBackInput();
  void Unsubscribe();

  PreviewTemplate _buildingPreviewPrefab;
  BuildingBuilder* _buildingBuilder = nullptr;
  engine::ObjectRef<IsometricGridView> _isometricGridView;
  engine::ObjectRef<IslandCameraOperatorView> _cameraOperatorView;
  std::shared_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  std::shared_ptr<HUDRegionUpdater> _hudRegionUpdater;
  static constexpr InputDisableRequest _inputDisableRequest{
      InputDisableRequestSource::BuildingBuilder,
      static_cast<InputHandlerFlags>(static_cast<int>(InputHandlerFlags::IslandInput) |
                                     static_cast<int>(InputHandlerFlags::IslandOverlayInteraction) |
                                     static_cast<int>(InputHandlerFlags::IslandOverlayVisibility))};
  HUDRegionHideRequest _hudRegionHideRequest{HUDRegionHideRequestSource::BuildingOrRoadEditMode,
                                             HUDRegionFlags{HUDRegionType::HUDIAPButtons}};
  engine::ObjectRef<BuildingPreviewView> _previewBuildingView;
  engine::EventHandle _startHandle = 0;
  engine::EventHandle _stopHandle = 0;
  engine::EventHandle _finishHandle = 0;
};

}  // namespace isle
