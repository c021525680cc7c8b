/*
 * Turns the builder's start, stop and finish events into what the player sees on the island. A
 * start holds the input, hides a part of the HUD and creates a preview view under the grid; a
 * finish hands that view the placed building, and a stop cancels it. Both endings clear the stored
 * view before using it, so a stop that follows a finish finds none and reports no cancellation.
 * Initialize has to run first, as it makes the subscriptions that drive the rest.
 */
#include "src/builder/building_builder/building_builder_view.h"

#include <optional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/builder/building_builder/building_builder.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/builder/building_builder/building_preview_view.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

void BuildingBuilderView::Initialize(BuildingBuilder& buildingBuilder, IsometricGridView& isometricGridView,
                                     IslandCameraOperatorView* cameraOperatorView,
                                     std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler,
                                     std::shared_ptr<HUDRegionUpdater> hudRegionUpdater) {
  // Drops the handlers of an earlier call, so initializing again does not leave this view
  // listening twice or to the old builder.
  Unsubscribe();
  _buildingBuilder = &buildingBuilder;
  _isometricGridView = &isometricGridView;
  _cameraOperatorView = cameraOperatorView;
  _inputDisableRequestHandler = std::move(inputDisableRequestHandler);
  _hudRegionUpdater = std::move(hudRegionUpdater);
  // The three handlers capture this, so they have to be removed before the view goes away;
  // OnDestroy does that.
  _startHandle = buildingBuilder.StartBuildingEvent.Add(
      [this](const std::shared_ptr<BuildingPreview>& preview, bool move) { OnStartBuilding(preview, move); });
  _stopHandle = buildingBuilder.StopBuildingEvent.Add(
      [this](const std::shared_ptr<BuildingPreview>& preview, bool animated) { OnStopBuilding(preview, animated); });
  _finishHandle = buildingBuilder.FinishBuildingEvent.Add([this](IIslandBuilding& building) { OnFinishBuilding(building); });
}

void BuildingBuilderView::OnStartBuilding(const std::shared_ptr<BuildingPreview>& preview, bool moveCameraToTarget) {
  if (_inputDisableRequestHandler != nullptr) _inputDisableRequestHandler->RequestDisableInput(_inputDisableRequest);
  if (_hudRegionUpdater != nullptr) _hudRegionUpdater->RequestHide(_hudRegionHideRequest, false);
  IsometricGridView* grid = _isometricGridView.get();
  // Comes after the input and HUD requests, so these hold even when no preview can be shown; the
  // stop or finish gives them back without needing a view.
  if (grid == nullptr || !_buildingPreviewPrefab || preview == nullptr) return;
  // A chained placement follows a preview that is still settling: that one finishes on its own.
  BuildingPreviewView* view = _buildingPreviewPrefab(*grid->transform());
  if (view == nullptr) return;
  view->Initialize(preview, *grid, _cameraOperatorView.get(), _inputDisableRequestHandler);
  _previewBuildingView = view;
  if (moveCameraToTarget && _cameraOperatorView.get() != nullptr) {
    const engine::Vector3 target = view->CameraPositionTarget();
    _cameraOperatorView->ScrollTo(std::nullopt, {target.x, target.y}, ScrollSeconds, true);
  }
}

void BuildingBuilderView::OnStopBuilding(const std::shared_ptr<BuildingPreview>& preview, bool animated) {
  if (BuildingPreviewView* view = _previewBuildingView.get()) {
    _previewBuildingView = nullptr;
    view->CancelPreview(animated);
    // Fires only if a view was taken away here, and after the stored reference was cleared, so a
    // listener that asks for the preview view gets null.
    BuilidCancelledEvent.Fire(preview);
  }
  GiveBackInput();
}

void BuildingBuilderView::OnFinishBuilding(IIslandBuilding& building) {
  if (BuildingPreviewView* view = _previewBuildingView.get()) {
    _previewBuildingView = nullptr;
    view->PlaceBuilding(building);
  }
  GiveBackInput();
}

// A placement that finishes and then stops comes through here twice with the same requests.
void BuildingBuilderView::GiveBackInput() {
  if (_inputDisableRequestHandler != nullptr) _inputDisableRequestHandler->RequestEnableInput(_inputDisableRequest);
  if (_hudRegionUpdater != nullptr) _hudRegionUpdater->RequestShow(_hudRegionHideRequest, false);
}

void BuildingBuilderView::Unsubscribe() {
  // A null builder means that nothing is subscribed, which lets Initialize and OnDestroy call this
  // at any time.
  if (_buildingBuilder == nullptr) return;
  _buildingBuilder->StartBuildingEvent.Remove(_startHandle);
  _buildingBuilder->StopBuildingEvent.Remove(_stopHandle);
  _buildingBuilder->FinishBuildingEvent.Remove(_finishHandle);
  _buildingBuilder = nullptr;
}

void BuildingBuilderView::OnDestroy() {
  Unsubscribe();
  // Destroyed in the middle of a placement, the view gets no further stop event, so it has to
  // release the island's input itself.
  if (_inputDisableRequestHandler != nullptr) _inputDisableRequestHandler->RequestEnableInput(_inputDisableRequest);
  _inputDisableRequestHandler = nullptr;
}

}  // namespace isle
