/*
 * Turns a grid area of an island into a spot, a pointing hand or a camera move. ScrollToGridArea
 * works out the area's centre and the zoom in the camera's own terms, then leaves the move to
 * ScrollIslandCameraTo, which builds and starts the animation. Nothing is remembered between
 * calls.
 */
#include "src/tutorials/view/tutorial_island_guide.h"

#include "src/citylife/camera_operator/camera_animation_builder.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/grid/grid_area.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/tutorials/view/tutorial_mask.h"
#include "src/tutorials/view/tutorial_presentation.h"

namespace isle {

// Min leaves the switch for the last return, which also serves a value outside the enum. It is a
// constant of the class, while the other two are asked of this camera.
float TutorialZoomValue(const IslandCameraOperatorView& camera, TutorialZoom zoom) {
  switch (zoom) {
    case TutorialZoom::Max:
      return camera.MaxZoom();
    case TutorialZoom::Center:
      return camera.CenterZoom();
    case TutorialZoom::Min:
      break;
  }
  return IslandCameraOperatorView::MinZoom;
}

void PointToGridArea(const BaseIslandView& island, const GridArea& area, TutorialMask* mask, TutorialPointer* pointer) {
  if (mask != nullptr) mask->ShowOnIsland(island, area, true);
  if (pointer != nullptr) pointer->ShowOnIsland(island, area, 0, 60);
}

void ScrollToGridArea(BaseIslandView& island, const GridArea& area, std::optional<TutorialZoom> zoom, float duration,
                      bool stopQueuedAnimations, std::function<void(bool completed)> onFinished) {
  IslandCameraOperatorView* camera = island.CameraOperatorView();
  const IsometricGridView* grid = island.IsometricGridView();
  // Without either view there is no move and onFinished is not called, so a caller must not wait
  // for it alone.
  if (camera == nullptr || grid == nullptr) return;
  const engine::Vector3 centre = grid->GridPointToWorldPosition(area.Center());
  const std::optional<float> to = zoom ? std::optional<float>(TutorialZoomValue(*camera, *zoom)) : std::nullopt;
  ScrollIslandCameraTo(island, {centre.x, centre.y}, to, duration, stopQueuedAnimations, std::move(onFinished));
}

void ScrollIslandCameraTo(BaseIslandView& island, engine::Vector2 position, std::optional<float> zoom, float duration,
                          bool stopQueuedAnimations, std::function<void(bool completed)> onFinished) {
  IslandCameraOperatorView* camera = island.CameraOperatorView();
  if (camera == nullptr) return;
  CameraAnimationBuilder animation(duration);
  animation.SetPosition(std::nullopt, position, std::nullopt);
  if (zoom.has_value()) animation.SetZoom(std::nullopt, *zoom, std::nullopt);
  // An empty function is not passed on, since calling one would throw.
  if (onFinished) animation.SetFinishedCallback(std::move(onFinished));
  camera->StartAnimation(std::move(animation), stopQueuedAnimations);
}

}  // namespace isle
