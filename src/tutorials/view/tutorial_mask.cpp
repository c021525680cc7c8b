/*
 * Reduces each kind of target to the same inputs, a check that it still exists, a size function
 * and a position function, and hands them with a camera to ShowInternal. The following started
 * there measures the target anew whenever its callback runs, and Place turns the result into
 * anchors for the panels and the spot. Initialize has to come first, as it supplies the interface
 * camera and the map. Hide ends the following and forgets the last spot.
 */
#include "src/tutorials/view/tutorial_mask.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/backend/world_map/world_map_view.h"
#include "src/grid/grid_area.h"
#include "src/grid/island/view/base_island_view.h"

namespace isle {

namespace {

// The rectangle's place among its parent's, as anchors from 0 to 1.
void PlaceByFractions(engine::RectTransform& rect, engine::Vector2 min, engine::Vector2 max) {
  // Zero offsets put the edges exactly on the anchors, so panels given the same fraction share an
  // edge with neither gap nor overlap.
  rect.SetAnchors(min, max);
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

}  // namespace

void TutorialMask::Initialize(const engine::Camera* uiCamera, const WorldMapView* worldMapView) {
  TutorialTransformFollower::Initialize(uiCamera);
  _worldMapView = worldMapView;
  Hide();
}

void TutorialMask::ShowOnUI(engine::RectTransform& targetTransform, bool canClickInsideMask) {
  // Held as an ObjectRef, not a plain pointer, so the check can still run after the target has
  // been destroyed.
  engine::ObjectRef<engine::GameObject> target = targetTransform.gameObject();
  ShowInternal(canClickInsideMask, Through::Interface, UICamera(), [target] { return ValidateTransform(target); },
               RectSizeFunction(targetTransform), RectWorldCenterPositionFunction(targetTransform));
}

void TutorialMask::ShowOnWorldMap(engine::RectTransform& targetTransform, bool canClickInsideMask) {
  const WorldMapView* map = _worldMapView.get();
  // Without a map or its camera operator the camera is null: the mask is still activated, but the
  // callback returns before Place.
  const engine::Camera* camera =
      map != nullptr && map->CameraOperatorView() != nullptr ? map->CameraOperatorView()->CameraToOperate() : nullptr;
  engine::ObjectRef<engine::GameObject> target = targetTransform.gameObject();
  ShowInternal(canClickInsideMask, Through::World, camera, [target] { return ValidateTransform(target); },
               RectSizeFunction(targetTransform), RectWorldCenterPositionFunction(targetTransform));
}

void TutorialMask::ShowOnIsland(const BaseIslandView& islandView, engine::Transform& targetTransform,
                                engine::Sprite sprite, bool canClickInsideMask) {
  engine::ObjectRef<engine::GameObject> target = targetTransform.gameObject();
  ShowInternal(canClickInsideMask, Through::World, IslandCamera(islandView), [target] { return ValidateTransform(target); },
               SpriteSizeFunction(sprite), SpritePositionFunction(targetTransform, sprite));
}

void TutorialMask::ShowOnIsland(const BaseIslandView& islandView, const GridArea& gridArea, bool canClickInsideMask) {
  // An area has no game object that could vanish, so the check always passes; a lost camera still
  // halts the placing.
  ShowInternal(canClickInsideMask, Through::World, IslandCamera(islandView), [] { return true; }, GridSizeFunction(gridArea.Size()),
               GridAreaPositionFunction(islandView, gridArea));
}

void TutorialMask::Hide() {
  StopFollowing();
  _shown = false;
  _lastSpot.reset();
  gameObject()->SetActive(false);
}

void TutorialMask::ShowInternal(bool canClickInsideMask, Through through, const engine::Camera* camera,
                                ValidateDelegate validate,
                                GetSizeDelegate sizeFunction, GetPositionDelegate positionFunction) {
  gameObject()->SetActive(true);
  _shown = true;
  // By default the spot catches a touch; only when allowed does it reach the target underneath.
  if (_parts.spot != nullptr) _parts.spot->SetRaycastTarget(!canClickInsideMask);
  // A world camera can go with its island or map while the mask shows: the mask then stays where it was.
  engine::ObjectRef<const engine::Camera> cameraRef = camera;
  // An interface target may have no camera, so null is passed on for it; a world target cannot be
  // projected without one.
  const bool needsCamera = through == Through::World;
  StartFollowing(std::move(validate), [this, cameraRef, needsCamera, size = std::move(sizeFunction),
                                       position = std::move(positionFunction)] {
    const engine::Camera* cam = cameraRef.get();
    if (cam == nullptr && needsCamera) return;
    Place(WorldToUIPosition(position(), cam), size(cam));
  });
}

void TutorialMask::Place(engine::Vector3 uiPosition, engine::Vector2 size) {
  auto* root = gameObject()->GetComponent<engine::RectTransform>();
  if (root == nullptr) return;
  const float scale = CanvasScaleFactor();
  // The size is scaled to the screen first: 120 by 80 around (460, 340) gives (400, 300) to (520,
  // 380) at scale 1 and (340, 260) to (580, 420) at scale 2. A negative size counts as zero, which
  // keeps min from passing max.
  const engine::Vector2 half{std::max(size.x, 0.0f) * scale / 2, std::max(size.y, 0.0f) * scale / 2};
  _lastSpot = TutorialTarget::ScreenRect{{uiPosition.x - half.x, uiPosition.y - half.y},
                                         {uiPosition.x + half.x, uiPosition.y + half.y}};
  const engine::Vector2 a = TutorialScreenFraction(*root, _lastSpot->min);
  const engine::Vector2 b = TutorialScreenFraction(*root, _lastSpot->max);
  // The lower and upper panels take the full width, the side ones just the band from a.y to b.y,
  // so none overlap and the dim is not doubled.
  if (auto* below = _parts.panels[0]) PlaceByFractions(*below, {0, 0}, {1, a.y});
  if (auto* above = _parts.panels[1]) PlaceByFractions(*above, {0, b.y}, {1, 1});
  if (auto* left = _parts.panels[2]) PlaceByFractions(*left, {0, a.y}, {a.x, b.y});
  if (auto* right = _parts.panels[3]) PlaceByFractions(*right, {b.x, a.y}, {1, b.y});
  if (_parts.spot != nullptr) {
    if (auto* spot = _parts.spot->gameObject()->GetComponent<engine::RectTransform>()) PlaceByFractions(*spot, a, b);
  }
}

}  // namespace isle
