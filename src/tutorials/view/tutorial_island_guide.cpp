#include "src/tutorials/view/tutorial_island_guide.h"

#include "src/citylife/camera_operator/camera_animation_builder.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/grid/grid_area.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/tutorials/view/tutorial_mask.h"
#include "src/tutorials/view/tutorial_presentation.h"

namespace isle {

void PointToGridArea(const BaseIslandView& island, const GridArea& area, TutorialMask* mask, TutorialPointer* pointer) {
  if (mask != nullptr) mask->ShowOnIsland(island, area, true);
  if (pointer != nullptr) pointer->Show(TutorialTarget::OnIsland(island, area), 0, 60);
}

void ScrollToGridArea(BaseIslandView& island, const GridArea& area, std::optional<TutorialZoom> zoom, float duration,
                      bool stopQueuedAnimations, std::function<void(bool completed)> onFinished) {
  IslandCameraOperatorView* camera = island.CameraOperatorView();
  const IsometricGridView* grid = island.IsometricGridView();
  if (camera == nullptr || grid == nullptr) return;
  const engine::Vector3 centre = grid->GridPointToWorldPosition(area.Center());
  CameraAnimationBuilder animation(duration);
  animation.SetPosition(std::nullopt, engine::Vector2{centre.x, centre.y}, std::nullopt);
  if (zoom.has_value()) {
    const float to = *zoom == TutorialZoom::Max      ? camera->MaxZoom()
                     : *zoom == TutorialZoom::Center ? camera->CenterZoom()
                                                     : IslandCameraOperatorView::MinZoom;
    animation.SetZoom(std::nullopt, to, std::nullopt);
  }
  if (onFinished) animation.SetFinishedCallback(std::move(onFinished));
  camera->StartAnimation(std::move(animation), stopQueuedAnimations);
}

}  // namespace isle
