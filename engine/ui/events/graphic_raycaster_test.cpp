// Taps on canvases: masks, scroll views, canvas order, canvas groups and the world behind.
#include "engine/ui/events/graphic_raycaster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/physics2d_raycaster.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/testing/event_probes.h"
#include "engine/ui/testing/ui_input_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GraphicRaycasterTest : public testing::UIInputFixture {
 protected:
  // A panel at (50, 50), 200×150, that clips a vertical list. The list's content is 400 high and
  // starts scrolled so that the item's lower half (screen y 0 to 50) lies below the panel.
  void SetUp() override {
    UIInputFixture::SetUp();
    screen = OverlayCanvas("Screen");
    panel = Box("Panel", screen->transform(), {50, 50, 200, 150});
    panel->gameObject()->AddComponent<RectMask2D>();
    Image* view = Box("Scroll", panel->transform(), {0, 0, 200, 150});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    content = Place("Content", view->transform(), {0, -250, 200, 400});
    scroll->SetContent(content);
    item = MakeButton("Item", content->transform(), {20, 200, 160, 100});
  }

  Canvas* screen = nullptr;
  Image* panel = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* item = nullptr;
};

TEST_F(GraphicRaycasterTest, AButtonInAScrollViewInAMaskedPanelIsClickedOnlyInsideTheMask) {
  Tap(1, {100, 75});  // the item's upper half, inside the panel
  Tap(3, {100, 25});  // its lower half, clipped away
  Run(6);
  EXPECT_THAT(journal.Take(), ElementsAre("Item.Click"));
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}

TEST_F(GraphicRaycasterTest, ADragPastTheThresholdScrollsTheListInsteadOfClickingTheButton) {
  scroll->SetInertia(false);
  script.Drag(1, {100, 75}, {100, 125}, 2);  // the drag begins at y 100, the first step past the threshold
  Tap(6, {100, 60});
  Run(9);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, -250 + 25);  // followed the pointer from where the drag began
  EXPECT_THAT(journal.Take(), ElementsAre("Item.Click"));  // only the tap after the drag
}

TEST_F(GraphicRaycasterTest, TheHigherCanvasTakesTheTapUnlessItsGroupLetsRaysThrough) {
  Canvas* popup = OverlayCanvas("Popup");
  Button* shade = MakeButton("Shade", popup->transform(), {0, 0, 400, 300});
  auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
  struct Case {
    const char* what;
    int order;
    bool blocksRaycasts;
    bool interactable;
    const char* clicked;  // null: nothing
  };
  const Case cases[] = {
      {"above", 10, true, true, "Shade.Click"},
      {"below", -1, true, true, "Item.Click"},
      {"above, letting rays through", 10, false, true, "Item.Click"},
      {"above, not interactable: blocks but does nothing", 10, true, false, nullptr},
  };
  int frame = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    popup->SetSortingOrder(c.order);
    group->SetBlocksRaycasts(c.blocksRaycasts);
    group->SetInteractable(c.interactable);
    Run(1);  // draws once in the new order
    Tap(frame + 1, {100, 75});
    Run(3);
    frame += 4;
    if (c.clicked != nullptr) {
      EXPECT_THAT(journal.Take(), ElementsAre(c.clicked));
    } else {
      EXPECT_THAT(journal.Take(), IsEmpty());
      EXPECT_FALSE(shade->IsInteractable());
    }
  }
}

TEST_F(GraphicRaycasterTest, WithinACanvasTheLaterDrawnGraphicIsHitUnlessItIgnoresRays) {
  MakeButton("Under", screen->transform(), {300, 200, 80, 80});
  Button* over = MakeButton("Over", screen->transform(), {320, 220, 80, 80});
  Tap(1, {340, 240});
  Run(3);
  over->targetGraphic()->SetRaycastTarget(false);
  Tap(4, {340, 240});
  Run(3);
  EXPECT_THAT(journal.Take(), ElementsAre("Over.Click", "Under.Click"));
}

TEST_F(GraphicRaycasterTest, TurnedScaledAndNestedGraphicsAreHitWhereTheyAreDrawn) {
  // 40×10 about its centre at (330, 150), stretched twice along x, then turned a quarter: it stands
  // upright, 10 wide and 80 high.
  Button* turned = MakeButton("Turned", screen->transform(), {310, 145, 40, 10});
  RectTransform* turnedRect = turned->rectTransform();
  turnedRect->SetPivot({0.5f, 0.5f});
  turnedRect->SetAnchoredPosition({330, 150});
  turnedRect->transform()->SetLocalScale({2, 1, 1});
  turnedRect->transform()->SetLocalEulerAngles({0, 0, 90});

  // A canvas inside the screen's that sorts itself above it, over a button of the screen's own.
  MakeButton("Below", screen->transform(), {280, 20, 60, 40});
  RectTransform* nestedRect = RectTransform::Create("Nested", screen->rectTransform());
  nestedRect->SetAnchors({0, 0}, {1, 1});
  nestedRect->SetSizeDelta({0, 0});
  auto* nested = nestedRect->gameObject()->AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(5);
  nested->gameObject()->AddComponent<GraphicRaycaster>();
  MakeButton("Above", nested->transform(), {300, 30, 60, 40});

  const Vector2 taps[] = {{330, 185}, {350, 150}, {320, 50}, {285, 25}};
  for (int i = 0; i < 4; ++i) Tap(1 + 2 * i, taps[i]);
  Run(10);
  EXPECT_THAT(journal.Take(), ElementsAre("Turned.Click", "Above.Click", "Below.Click"));
}

TEST_F(GraphicRaycasterTest, TheOverlayGoesBeforeTheWorldAndTheWorldGetsWhatItLeaves) {
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->SetOrthographicSize(150);  // one unit a pixel, origin at the centre
  cameraObject->AddComponent<Physics2DRaycaster>();
  GameObject* house = GameObject::Create("house");
  house->AddComponent<BoxCollider2D>()->SetSize({400, 300});  // under the whole screen
  house->AddComponent<testing::ClickProbe>(journal);
  Tap(1, {100, 75});   // the item, over the house
  Tap(3, {350, 250});  // nothing of the interface there
  Run(6);
  EXPECT_THAT(journal.Take(), ElementsAre("Item.Click", "house.Down", "house.Up", "house.Click"));
}

}  // namespace
}  // namespace engine
