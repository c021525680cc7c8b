/*
 * Keeps one validate and one follow callback and runs them from StartFollowing and from every
 * LateUpdate, until validation fails or the following is stopped. The position functions hold
 * their target weakly and read its place afresh at every call, giving the origin once it is gone,
 * which is why they are paired with a validate callback. A position goes from world to screen
 * through the camera that sees the target, then from screen to the interface plane through the
 * interface camera. Sizes come out in canvas units, which are pixels divided by the canvas scale.
 */
#include "src/tutorials/view/tutorial_transform_follower.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/foundations/geometry/sprite_extensions.h"
#include "src/grid/grid_area.h"
#include "src/grid/grid_size.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

namespace {

// Without a camera the point is taken to be in screen pixels already.
engine::Vector3 ToScreen(const engine::Camera* cam, engine::Vector3 world) {
  return cam != nullptr ? cam->WorldToScreenPoint(world) : world;
}

// A camera that shows nothing, or a broken one, gives no size rather than a division by zero.
bool HasView(const engine::Camera* cam) { return cam != nullptr && cam->orthographicSize() > 0; }

}  // namespace

// The immediate step places the object in the same call that starts the following, so it need not
// wait for the next LateUpdate at an old position.
void TutorialTransformFollower::StartFollowing(ValidateDelegate validateDelegate, FollowCallback followCallback) {
  StopFollowing();
  _validate = std::move(validateDelegate);
  _follow = std::move(followCallback);
  Step();
}

void TutorialTransformFollower::StopFollowing() {
  _validate = nullptr;
  _follow = nullptr;
}

void TutorialTransformFollower::LateUpdate() { Step(); }

// Can run twice in one frame, once from StartFollowing and once from LateUpdate, so a callback
// that counts time has to notice the repeat itself. Without a validate callback the target counts
// as present.
void TutorialTransformFollower::Step() {
  if (!_follow) return;
  if (_validate && !_validate()) {
    // The target is gone: stay where it was last seen.
    StopFollowing();
    return;
  }
  // A callback that shows another target replaces this one; it must not be cut short.
  const FollowCallback follow = _follow;
  follow();
}

engine::Vector3 TutorialTransformFollower::WorldToUIPosition(engine::Vector3 worldPosition, const engine::Camera* cam) const {
  const engine::Vector3 screen = ToScreen(cam, worldPosition);
  engine::Vector3 ui = _uiCamera != nullptr ? _uiCamera->ScreenToWorldPoint(screen) : screen;
  // Drops the depth that came along from the other camera, so the result lies on the interface
  // plane.
  ui.z = 0;
  return ui;
}

engine::Vector3 TutorialTransformFollower::WorldToUIPosition(engine::Vector3 worldPosition,
                                                             const BaseIslandView& islandView) const {
  return WorldToUIPosition(worldPosition, IslandCamera(islandView));
}

const engine::Camera* TutorialTransformFollower::IslandCamera(const BaseIslandView& islandView) {
  const IslandCameraOperatorView* operatorView = islandView.CameraOperatorView();
  return operatorView != nullptr ? operatorView->CameraToOperate() : nullptr;
}

TutorialTransformFollower::GetPositionDelegate TutorialTransformFollower::RectWorldCenterPositionFunction(
    engine::RectTransform& targetTransform) {
  return [target = engine::ObjectRef<engine::RectTransform>(&targetTransform)]() -> engine::Vector3 {
    const engine::RectTransform* live = target.get();
    if (live == nullptr) return {};
    const engine::Rect rect = live->rect();
    // A rect starts at minus the pivot times its size, so adding half the size finds the centre
    // for any pivot: a width of 100 gives 0 + 50 = 50 with pivot 0 and -50 + 50 = 0 with pivot
    // 0.5. TransformPoint then applies the element's own scale and rotation.
    return live->transform()->TransformPoint({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0});
  };
}

TutorialTransformFollower::GetPositionDelegate TutorialTransformFollower::TransformPositionFunction(
    engine::Transform& targetTransform) {
  return [target = engine::ObjectRef<engine::GameObject>(targetTransform.gameObject())]() -> engine::Vector3 {
    const engine::GameObject* live = target.get();
    return live != nullptr ? live->transform()->position() : engine::Vector3{};
  };
}

TutorialTransformFollower::GetPositionDelegate TutorialTransformFollower::SpritePositionFunction(
    engine::Transform& targetTransform, engine::Sprite sprite) {
  // Measured once, while the position is read at every call: a sprite 2 world units high lifts the
  // point by 1. Without a sprite the point stays on the object's position.
  const float halfHeight = sprite ? SpriteExtensions::GetAdjustedHeight(sprite, SpriteExtensions::WorldReferencePPU) * 0.5f : 0;
  return [target = engine::ObjectRef<engine::GameObject>(targetTransform.gameObject()), halfHeight]() -> engine::Vector3 {
    const engine::GameObject* live = target.get();
    if (live == nullptr) return {};
    engine::Vector3 position = live->transform()->position();
    position.y += halfHeight;
    return position;
  };
}

TutorialTransformFollower::GetPositionDelegate TutorialTransformFollower::GridAreaPositionFunction(
    const BaseIslandView& islandView, const GridArea& gridArea) {
  // The centre is worked out here and kept, so the function does not need the area to live on, and
  // a later change of the area is not followed.
  return [view = engine::ObjectRef<const BaseIslandView>(&islandView), centre = gridArea.Center()]() -> engine::Vector3 {
    const BaseIslandView* live = view.get();
    if (live == nullptr || live->IsometricGridView() == nullptr) return {};
    return live->IsometricGridView()->GridPointToWorldPosition(centre);
  };
}

TutorialTransformFollower::GetSizeDelegate TutorialTransformFollower::RectSizeFunction(
    engine::RectTransform& targetTransform) const {
  // Holds this follower by plain pointer for the canvas scale, so the function must not outlive
  // it; the same goes for the two size functions below.
  return [this, target = engine::ObjectRef<engine::RectTransform>(&targetTransform)](const engine::Camera* cam) {
    const engine::RectTransform* live = target.get();
    if (live == nullptr) return engine::Vector2{};
    const auto corners = live->GetWorldCorners();
    // Corners 0 and 2 are the bottom left and the top right. 200 pixels between them at a canvas
    // scale of 2 make 100 canvas units.
    const engine::Vector3 bottomLeft = ToScreen(cam, corners[0]);
    const engine::Vector3 topRight = ToScreen(cam, corners[2]);
    const float scale = CanvasScaleFactor();
    return engine::Vector2{(topRight.x - bottomLeft.x) / scale, (topRight.y - bottomLeft.y) / scale};
  };
}

TutorialTransformFollower::GetSizeDelegate TutorialTransformFollower::SpriteSizeFunction(engine::Sprite sprite) const {
  return [this, sprite = std::move(sprite)](const engine::Camera* cam) {
    const engine::Rect pixels = sprite.rect();
    if (!sprite || !HasView(cam) || pixels.height <= 0) return engine::Vector2{};
    const float uiPixelHeight = static_cast<float>(_uiCamera != nullptr ? _uiCamera->pixelHeight() : engine::Screen::height());
    // The orthographic size is half the visible height, so a sprite 2 world units high under a
    // size of 5 fills 2 / 10 of a view 1000 pixels high: 200 pixels, or 100 canvas units at a
    // scale of 2. The width follows from the picture's proportions.
    const float height = SpriteExtensions::GetAdjustedHeight(sprite, SpriteExtensions::WorldReferencePPU) /
                         (2 * cam->orthographicSize()) * uiPixelHeight;
    const float scale = CanvasScaleFactor();
    return engine::Vector2{height * pixels.width / pixels.height / scale, height / scale};
  };
}

TutorialTransformFollower::GetSizeDelegate TutorialTransformFollower::GridSizeFunction(const GridSize& gridSize) const {
  // On an isometric grid a step along either axis moves half a tile across and half a tile up or
  // down, so the diamond of a 3 by 1 area spans (3 + 1) / 2 = 2 tiles both ways.
  const float tiles = static_cast<float>(gridSize.u + gridSize.v) * 0.5f;
  return [this, tiles](const engine::Camera* cam) {
    if (!HasView(cam)) return engine::Vector2{};
    const float unitsPerWorldUnit = CanvasHeight() / (2 * cam->orthographicSize());
    return engine::Vector2{unitsPerWorldUnit * tiles * IsometricGridView::ElementSize.x,
                           unitsPerWorldUnit * tiles * IsometricGridView::ElementSize.y};
  };
}

float TutorialTransformFollower::CanvasScaleFactor() const {
  float scale = 1;
  if (RootCanvas* root = rootCanvas()) {
    scale = root->ScaleFactor();
  } else {
    // Without a root canvas listener above, the nearest canvas's root tells the scale.
    for (engine::Transform* t = transform(); t != nullptr; t = t->parent()) {
      if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>()) {
        scale = canvas->rootCanvas() != nullptr ? canvas->rootCanvas()->scaleFactor() : canvas->scaleFactor();
        break;
      }
    }
  }
  // Callers divide by this, so a scale of zero or less counts as 1.
  return scale > 0 ? scale : 1;
}

float TutorialTransformFollower::CanvasHeight() const {
  const float scale = CanvasScaleFactor();
  // A screen 1080 pixels high at a scale of 1.5 is 720 canvas units high.
  return static_cast<float>(engine::Screen::height()) / scale;
}

}  // namespace isle
