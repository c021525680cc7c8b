/*
 * Works out where tutorial targets lie on the screen, points a hand at them and offers the player
 * a way to quit. A TutorialTarget wraps a function that computes the rectangle afresh on each call
 * and gives nothing once its target is gone. The pointer hands a validity check and a position
 * function to the inherited following, whose callback places the hand by anchors. The quit buttons
 * weigh the tutorial, the top popup and a pending game quit before they show, and a click asks for
 * confirmation before the tutorial manager is told to quit. Both need Initialize before use.
 */
#include "src/tutorials/view/tutorial_presentation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/backend/world_map/world_map_view.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/grid/grid_area.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/road_selection_popup/road_selection_popup_request.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/xp_levels/popup/level_up_popup_request.h"
#include "src/core/managers/game_quitter.h"
#include "src/economy/daily_progress/daily_progress_popup_request.h"
#include "src/economy/starter_pack/starter_pack_popup_request.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/characters/character_views.h"
#include "src/tutorials/model/i_tutorial.h"
#include "src/tutorials/model/tutorial_manager.h"

namespace isle {

namespace {

// A screen point as a fraction of the rectangle.
engine::Vector2 Fraction(const engine::RectTransform& within, engine::Vector2 point) {
  // Corner 0 is the lower left and corner 2 the upper right. In a rectangle from 0 to 1280 across,
  // x 640 gives 0.5 and x 1500 is clamped to 1. One without width or height gives {0, 0}, which
  // avoids dividing by zero.
  const auto corners = within.GetWorldCorners();
  const float width = corners[2].x - corners[0].x;
  const float height = corners[2].y - corners[0].y;
  if (width <= 0 || height <= 0) return {0, 0};
  return {std::clamp((point.x - corners[0].x) / width, 0.0f, 1.0f), std::clamp((point.y - corners[0].y) / height, 0.0f, 1.0f)};
}

}  // namespace

// Shares the file's own conversion with the mask, so the mask and the hand turn the same screen
// point into the same anchor.
engine::Vector2 TutorialScreenFraction(const engine::RectTransform& within, engine::Vector2 point) {
  return Fraction(within, point);
}

// The world corners serve as screen coordinates directly, with no camera in between. The function
// holds a reference that can go null, so it may be called after the rectangle is destroyed and
// then returns nothing.
TutorialTarget TutorialTarget::OnUI(engine::RectTransform& rect) {
  return {[target = engine::ObjectRef<engine::RectTransform>(&rect)]() -> std::optional<ScreenRect> {
    const engine::RectTransform* live = target.get();
    if (live == nullptr) return std::nullopt;
    const auto corners = live->GetWorldCorners();
    // Sorting the two corners keeps min below max even when the rectangle is mirrored by a
    // negative scale.
    return ScreenRect{{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)},
                      {std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)}};
  }};
}

// The area is copied into the function while the island is only referred to. A missing island,
// grid view, camera operator or camera gives no rectangle, and each is looked up again on every
// call because it may come or go between calls.
TutorialTarget TutorialTarget::OnIsland(const BaseIslandView& islandView, const GridArea& area) {
  return {[view = engine::ObjectRef<const BaseIslandView>(&islandView), area]() -> std::optional<ScreenRect> {
    const BaseIslandView* live = view.get();
    if (live == nullptr || live->IsometricGridView() == nullptr || live->CameraOperatorView() == nullptr) return std::nullopt;
    const engine::Camera* camera = live->CameraOperatorView()->CameraToOperate();
    if (camera == nullptr) return std::nullopt;
    // A tile's index names its far corner: its area runs one grid point back on each axis.
    const float u0 = static_cast<float>(area.Index().u - area.Size().u);
    // For index (10, 8) and size (2, 3) the area runs from 8 to 10 in u and from 5 to 8 in v.
    const float v0 = static_cast<float>(area.Index().v - area.Size().v);
    const float u1 = static_cast<float>(area.Index().u);
    const float v1 = static_cast<float>(area.Index().v);
    // Starts inside out, so the first corner replaces both min and max.
    ScreenRect rect{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    // The isometric view turns the area into a diamond whose leftmost, rightmost, top and bottom
    // points are different corners, so all four are projected. The result is the box around the
    // diamond, larger than the area itself.
    for (const GridPoint corner : {GridPoint(u0, v0), GridPoint(u1, v0), GridPoint(u1, v1), GridPoint(u0, v1)}) {
      const engine::Vector3 screen = camera->WorldToScreenPoint(live->IsometricGridView()->GridPointToWorldPosition(corner));
      rect.min = {std::min(rect.min.x, screen.x), std::min(rect.min.y, screen.y)};
      rect.max = {std::max(rect.max.x, screen.x), std::max(rect.max.y, screen.y)};
    }
    return rect;
  }};
}

void TutorialPointer::Initialize(const engine::Camera* uiCamera, const WorldMapView* worldMapView) {
  TutorialTransformFollower::Initialize(uiCamera);
  _worldMapView = worldMapView;
  Hide();
}

void TutorialPointer::ShowOnUI(engine::RectTransform& targetTransform, float rotation, float pointerOffset) {
  engine::ObjectRef<engine::GameObject> target = targetTransform.gameObject();
  Show(rotation, pointerOffset, [target] { return ValidateTransform(target); },
       RectWorldCenterPositionFunction(targetTransform), UICamera(), false);
}

void TutorialPointer::ShowOnWorldMap(engine::RectTransform& targetTransform, float rotation, float pointerOffset) {
  // The map is looked up at each showing, since it may be gone by then. Without its camera the
  // hand is activated but not placed.
  const WorldMapView* map = _worldMapView.get();
  const engine::Camera* camera =
      map != nullptr && map->CameraOperatorView() != nullptr ? map->CameraOperatorView()->CameraToOperate() : nullptr;
  engine::ObjectRef<engine::GameObject> target = targetTransform.gameObject();
  // Aims at the transform's own position, whereas ShowOnUI aims at the rectangle's centre.
  Show(rotation, pointerOffset, [target] { return ValidateTransform(target); },
       TransformPositionFunction(*targetTransform.transform()), camera, true);
}

void TutorialPointer::ShowOnIsland(const BaseIslandView& islandView, engine::Transform& targetTransform,
                                   engine::Sprite sprite, float rotation, float pointerOffset) {
  engine::ObjectRef<engine::GameObject> target = targetTransform.gameObject();
  Show(rotation, pointerOffset, [target] { return ValidateTransform(target); },
       SpritePositionFunction(targetTransform, std::move(sprite)), IslandCamera(islandView), true);
}

void TutorialPointer::ShowOnIsland(const BaseIslandView& islandView, const GridArea& gridArea, float rotation,
                                   float pointerOffset) {
  // An area has no game object to lose, so its check always passes.
  Show(rotation, pointerOffset, [] { return true; }, GridAreaPositionFunction(islandView, gridArea),
       IslandCamera(islandView), true);
}

// Reads the object's own active flag, which Show sets and Hide clears, so no second flag has to be
// kept in step.
bool TutorialPointer::IsShown() const { return gameObject()->activeSelf(); }

void TutorialPointer::Hide() {
  StopFollowing();
  _lastTip.reset();
  gameObject()->SetActive(false);
}

void TutorialPointer::Show(float rotation, float pointerOffset, ValidateDelegate validate, GetPositionDelegate position,
                           engine::ObjectRef<const engine::Camera> camera, bool needsCamera) {
  gameObject()->SetActive(true);
  if (_parts.hand != nullptr) _parts.hand->transform()->SetLocalEulerAngles({0, 0, rotation});
  if (_parts.pointerOffset != nullptr) {
    engine::Vector3 local = _parts.pointerOffset->transform()->localPosition();
    // Replaces y outright and keeps x and z, so showing the hand repeatedly does not add up the
    // offsets.
    local.y = pointerOffset;
    _parts.pointerOffset->transform()->SetLocalPosition(local);
  }
  // Cleared before the following starts, so the tip of an earlier target is not taken for the new
  // one's until Place has run.
  _lastTip.reset();
  // A world camera can go with its island or map while the hand shows: the hand then stays where it was.
  StartFollowing(std::move(validate), [this, camera, needsCamera, position = std::move(position)] {
    const engine::Camera* cam = camera.get();
    if (cam == nullptr && needsCamera) return;
    Place(WorldToUIPosition(position(), cam));
  });
}

void TutorialPointer::Place(engine::Vector3 uiPosition) {
  // Recorded before the checks below, so the tip is known even when there is no hand to move, and
  // unclamped: a target at x 1500 on a screen 1280 wide keeps 1500 here while the hand stops at
  // the edge.
  _lastTip = engine::Vector2{uiPosition.x, uiPosition.y};
  auto* root = gameObject()->GetComponent<engine::RectTransform>();
  if (root == nullptr || _parts.hand == nullptr) return;
  const engine::Vector2 at = Fraction(*root, *_lastTip);
  // Equal anchors with no offset pin the hand's pivot to that fraction of the root, whatever the
  // root's size.
  _parts.hand->SetAnchors(at, at);
  _parts.hand->SetAnchoredPosition({0, 0});
}

// Call it once, as each call adds another click handler to every button. The two managers and the
// quitter are kept as plain pointers and must outlive their use here; the level bar is held by a
// reference that can go null.
void TutorialQuitButtons::Initialize(TutorialManager& tutorialManager, PopupManager& popupManager,
                                     const GameQuitter* gameQuitter, LevelBarView* levelBarView) {
  _tutorialManager = &tutorialManager;
  _popupManager = &popupManager;
  _gameQuitter = gameQuitter;
  _levelBarView = engine::ObjectRef<LevelBarView>(levelBarView);
  for (LumoButton* button : _buttons) {
    if (button == nullptr) continue;
    button->onClick.Add([this] { OnClicked(); });
  }
  Hide();
}

bool TutorialQuitButtons::IsConfirmPopupRequested() const {
  return _popupManager != nullptr && _popupManager->IsPopupRequested<GenericPopupRequest>([](const GenericPopupRequest& request) {
    // Other questions use the same request type, so the screen name that OnClicked gives its
    // request tells this one apart.
    return request.AnalyticsScreenName() == ConfirmScreenName;
  });
}

// Judges the top popup alone, and having no popup at all passes that test. Before Initialize the
// answer is false; a null quitter merely skips its check.
bool TutorialQuitButtons::CanShowOnPopup() const {
  if (_popupManager == nullptr) return false;
  if (const PopupManager::RequestPtr top = _popupManager->TopPopupRequest()) {
    const PopupRequest* request = top.get();
    // Popups that celebrate or hand out something; a quit there would read as giving it up.
    if (dynamic_cast<const RoadSelectionPopupRequest*>(request) != nullptr ||
        dynamic_cast<const ReceiveRewardPopupRequest*>(request) != nullptr ||
        dynamic_cast<const LevelUpPopupRequest*>(request) != nullptr ||
        dynamic_cast<const TreasureChestPopupRequest*>(request) != nullptr ||
        dynamic_cast<const DailyProgressPopupRequest*>(request) != nullptr ||
        dynamic_cast<const StarterPackPopupRequest*>(request) != nullptr) {
      return false;
    }
  }
  if (_gameQuitter != nullptr && _gameQuitter->HasQuitGameRequest()) return false;
  return !IsConfirmPopupRequested();
}

void TutorialQuitButtons::Show(const ITutorial& tutorial, AdvisorPositionType positionType) {
  const LevelBarView* levelBar = _levelBarView.get();
  // Settled at the moment of the call: a popup that opens later counts from the next Show. Without
  // a level bar, levelling up is no obstacle.
  const bool allowed = tutorial.CanQuit() && CanShowOnPopup() && (levelBar == nullptr || !levelBar->IsLevelingUp());
  const bool overPopup = _popupManager != nullptr && _popupManager->TopPopupRequest() != nullptr;
  for (std::size_t side = 0; side < _buttons.size(); ++side) {
    const Place& place = _places[side];
    // Holders are moved on both sides even when quitting is not allowed, using one anchor and
    // offset over a popup and another over the plain display.
    if (place.holder != nullptr) {
      const engine::Vector2 anchor = overPopup ? place.popupAnchor : place.displayAnchor;
      place.holder->SetAnchors(anchor, anchor);
      place.holder->SetAnchoredPosition(overPopup ? place.overPopup : place.overDisplay);
    }
    if (_buttons[side] == nullptr) continue;
    // The position type's value is the index into the buttons, so its order must match theirs:
    // value 1 leaves at most button 1 active and switches off the other side's, which an earlier
    // call may have shown.
    _buttons[side]->gameObject()->SetActive(allowed && side == static_cast<std::size_t>(positionType));
  }
}

void TutorialQuitButtons::Hide() {
  for (LumoButton* button : _buttons) {
    if (button != nullptr) button->gameObject()->SetActive(false);
  }
}

void TutorialQuitButtons::OnClicked() {
  // A second click while the question is already requested does nothing, so questions do not pile
  // up.
  if (_popupManager == nullptr || _tutorialManager == nullptr || IsConfirmPopupRequested()) return;
  auto request = std::make_shared<GenericPopupRequest>(ConfirmScreenName);
  TutorialManager* manager = _tutorialManager;
  request->SetTexts(Localization::Key("quit_tutorial"), Localization::Key("tutorial_quit_confirm"), std::nullopt,
                    TextStyleType::Default_Black);
  // The popup can outlive the tutorial manager, so the guard is tested before the plain pointer is
  // used.
  request->SetLeftOkButton([manager, alive = manager->Guard()] {
    if (alive) manager->QuitTutorial();
  });
  // Cancelling carries no action, so the tutorial simply goes on.
  request->SetRightCancelButton({});
  _popupManager->RequestInActiveSequence(std::move(request));
}

}  // namespace isle
