// The tutorial mask, the pointing hand and the swiping hand on live targets: an area of the island grid and a building's
// picture seen through the island's camera while it pans and zooms, and interface elements that
// move or go away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/screen_fixture.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/grid/grid_area.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/testing/kit_styles.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/view/tutorial_manager_view.h"
#include "src/tutorials/view/tutorial_manager_view_builder.h"
#include "src/tutorials/view/tutorial_dragging_cursor.h"
#include "src/tutorials/view/tutorial_mask.h"
#include "src/tutorials/view/tutorial_presentation.h"
#include "src/tutorials/view/tutorial_swiping_pointer.h"

namespace isle {
namespace {

// Sets up an island seen through its own camera, a screen for buttons and the tutorial overlay as
// its builder makes it. No tutorial is run: SetUp initialises the parts itself and the tests call
// the mask, the hands and the dialog directly. A test typically moves the camera or a target, runs
// a frame so that the follower can catch up, and compares the result with a position worked out
// from the camera, the grid or the button.
class TutorialFollowersTest : public engine::testing::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    engine::GameObject* cameraObject = engine::GameObject::Create("Island Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    // Two screen pixels to a world unit.
    camera->SetOrthographicSize(180);

    engine::GameObject* island = engine::GameObject::Create("Island");
    islandView = island->AddComponent<BaseIslandView>();
    engine::GameObject* gridObject = engine::GameObject::Create("Grid", island->transform());
    // The grid is set away from the island's origin, so a follower that ignored the grid's own
    // place would miss by 200 pixels across and 300 up.
    gridObject->transform()->SetLocalPosition({-100, 150, 0});
    grid = gridObject->AddComponent<IsometricGridView>();
    auto* cameraOperator = island->AddComponent<IslandCameraOperatorView>();
    cameraOperator->SetCameraToOperate(camera);
    islandView->SetSceneObjects({.isometricGridView = grid, .islandCameraOperatorView = cameraOperator});

    // With the event system here and the raycaster on the screen below, Tap goes through pointer
    // input. The tests of what the mask lets through need that; calling onClick directly would
    // pass the mask by.
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::PointerInputModule>();
    // The game's screen beneath the tutorials' overlay.
    engine::GameObject* screenObject = engine::GameObject::Create("Screen");
    screenObject->AddComponent<engine::Canvas>();
    LumoCanvasScaler::AddScreenSizeScaler(*screenObject);
    screenObject->AddComponent<engine::GraphicRaycaster>();
    screen = screenObject->GetComponent<engine::RectTransform>();

    engine::Scene scene = engine::SceneManager::GetActiveScene();
    overlay = TutorialManagerViewBuilder::Build(scene);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use these
    // pointers without checking them.
    ASSERT_NE(overlay, nullptr);
    mask = overlay->Objects().mask;
    swiping = overlay->Objects().swipingPointer;
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(swiping, nullptr);
    mask->Initialize(nullptr, nullptr);
    swiping->Initialize(nullptr);
    pointer = overlay->Objects().pointer;
    ASSERT_NE(pointer, nullptr);
    pointer->Initialize(nullptr, nullptr);
    // As the manager view leaves them before a tutorial runs; the quit buttons stay out of the way.
    overlay->Objects().dialog->Initialize();
    // Initialize also hides the dragging hand, which stays away until a test shows it.
    overlay->Objects().draggingCursor->Initialize(nullptr);
    overlay->Objects().quitButtons->gameObject()->SetActive(false);
    root = overlay->gameObject()->GetComponent<engine::RectTransform>();
    Run(2);
  }

  // The screen box round the world points, through the island camera.
  TutorialTarget::ScreenRect ScreenBox(std::initializer_list<engine::Vector3> points) const {
    // The box starts inside out, so the first point sets both corners wherever it lies.
    TutorialTarget::ScreenRect box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const engine::Vector3& point : points) {
      const engine::Vector3 at = camera->WorldToScreenPoint(point);
      box.min = {std::min(box.min.x, at.x), std::min(box.min.y, at.y)};
      box.max = {std::max(box.max.x, at.x), std::max(box.max.y, at.y)};
    }
    return box;
  }

  // The area's diamond: it runs one grid point back from its index on each axis.
  TutorialTarget::ScreenRect Diamond(const GridArea& area) const {
    // Index (4, 3) with size (2, 3) runs from 2 to 4 on u and from 0 to 3 on v.
    const float u0 = static_cast<float>(area.Index().u - area.Size().u), u1 = static_cast<float>(area.Index().u);
    const float v0 = static_cast<float>(area.Index().v - area.Size().v), v1 = static_cast<float>(area.Index().v);
    // The corners of the area form a diamond on the screen while the mask's spot is an upright
    // box, so the box round all four is what the spot is compared with.
    return ScreenBox({grid->GridPointToWorldPosition({u0, v0}), grid->GridPointToWorldPosition({u1, v0}),
                      grid->GridPointToWorldPosition({u1, v1}), grid->GridPointToWorldPosition({u0, v1})});
  }

  static void ExpectSpot(const std::optional<TutorialTarget::ScreenRect>& spot, const TutorialTarget::ScreenRect& want,
                         const char* what) {
    // A failed assert leaves only this helper, which keeps the reads of the empty spot from
    // running; the calling test goes on.
    ASSERT_TRUE(spot.has_value()) << what;
    EXPECT_NEAR(spot->min.x, want.min.x, 0.5f) << what;
    EXPECT_NEAR(spot->min.y, want.min.y, 0.5f) << what;
    EXPECT_NEAR(spot->max.x, want.max.x, 0.5f) << what;
    EXPECT_NEAR(spot->max.y, want.max.y, 0.5f) << what;
  }

  engine::RectTransform* Button(const char* name, engine::Vector2 centre, engine::Vector2 size = {120, 80}) {
    // The centre counts from the anchor at {0, 0}, and the tests read it as screen pixels: centre
    // (300, 200) with the default size covers (240, 160) to (360, 240).
    engine::RectTransform* rect = popup_layout::Placed(name, screen, {0, 0}, size, centre);
    popup_layout::Picture(rect, "ui/buttons/RectangleLarge_Green");
    rect->gameObject()->AddComponent<engine::Button>();
    return rect;
  }

  // The advisor's words in the pictures need the shipped text styles.
  testing::KitStyles styles;
  engine::Camera* camera = nullptr;
  BaseIslandView* islandView = nullptr;
  IsometricGridView* grid = nullptr;
  TutorialManagerView* overlay = nullptr;
  TutorialMask* mask = nullptr;
  TutorialSwipingPointer* swiping = nullptr;
  TutorialPointer* pointer = nullptr;
  engine::RectTransform* root = nullptr;
  engine::RectTransform* screen = nullptr;
};

TEST_F(TutorialFollowersTest, TheMaskCoversAGridAreaWhileTheIslandCameraPansAndZooms) {
  const GridArea area(GridIndex(4, 3), GridSize(2, 3));
  mask->ShowOnIsland(*islandView, area);
  Run(1);
  ExpectSpot(mask->Spot(), Diamond(area), "at the start");

  camera->transform()->SetPosition({60, -40, -10});
  // Half the size is twice the zoom: four pixels to a world unit instead of two.
  camera->SetOrthographicSize(90);
  Run(1);
  // Diamond looks through the camera as it stands now, so a spot left over from before the move
  // would fail here.
  ExpectSpot(mask->Spot(), Diamond(area), "panned and zoomed in");
  EXPECT_TRUE(mask->IsShown());
}

TEST_F(TutorialFollowersTest, TheMaskCoversABuildingsPictureAndStaysWhereItWasWhenTheBuildingGoes) {
  const engine::Sprite sprite = engine::SpriteLibrary::Load("icons/crane");
  ASSERT_TRUE(sprite);
  engine::GameObject* building = engine::GameObject::Create("Building");
  building->transform()->SetPosition({30, 20, 0});
  // Pixels divided by pixels per unit give the picture's size in world units, which is what
  // ScreenBox works with.
  const float width = sprite.rect().width / sprite.pixelsPerUnit();
  const float height = sprite.rect().height / sprite.pixelsPerUnit();
  // The picture stands on the building's place.
  const auto picture = [&] {
    const engine::Vector3 at = building->transform()->position();
    return ScreenBox({{at.x - width / 2, at.y, 0}, {at.x + width / 2, at.y + height, 0}});
  };
  mask->ShowOnIsland(*islandView, *building->transform(), sprite, false);
  Run(1);
  ExpectSpot(mask->Spot(), picture(), "on the building");

  // Zoomed out to one pixel to a world unit, so the spot has to shrink to half its size.
  camera->SetOrthographicSize(360);
  Run(1);
  // Kept as a value, because picture() reads the building's transform and may not be called once
  // the building is destroyed.
  const TutorialTarget::ScreenRect last = picture();
  ExpectSpot(mask->Spot(), last, "zoomed out");

  engine::Destroy(building);
  Run(1);
  // The camera moves only after the target is gone. The spot must keep its last place on the
  // screen and not follow the building's last place in the world.
  camera->transform()->SetPosition({200, 0, -10});
  Run(2);
  ExpectSpot(mask->Spot(), last, "the building is gone");
  EXPECT_TRUE(mask->IsShown()) << "the tutorial hides it";
}

TEST_F(TutorialFollowersTest, TheMaskMovesToANewTargetAndLetsTouchesThroughOnlyWhenAllowed) {
  engine::RectTransform* first = Button("First", {300, 200});
  engine::RectTransform* second = Button("Second", {900, 500}, {200, 60});
  int firstClicks = 0, secondClicks = 0;
  first->GetComponent<engine::Button>()->onClick.Add([&] { ++firstClicks; });
  second->GetComponent<engine::Button>()->onClick.Add([&] { ++secondClicks; });
  struct Case {
    bool canClickInsideMask;
    int clicks;
  };
  // The mask is shown a second time without a hide in between, so the second show also has to
  // replace the click setting of the first.
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    firstClicks = secondClicks = 0;
    mask->ShowOnUI(*first, c.canClickInsideMask);
    Run(1);
    // The centre (300, 200) less and plus half of 120 by 80.
    ExpectSpot(mask->Spot(), {{240, 160}, {360, 240}}, "the first button");
    Tap(first);
    EXPECT_EQ(firstClicks, c.clicks) << "inside the spot";
    Tap(second);
    EXPECT_EQ(secondClicks, 0) << "outside the spot the dim catches the tap";
  }

  mask->ShowOnUI(*second);
  Run(1);
  // Centre (900, 500) and size 200 by 60 give 800 to 1000 across and 470 to 530 up. After the move
  // to (700, 300) the same halves give 600 to 800 and 270 to 330.
  ExpectSpot(mask->Spot(), {{800, 470}, {1000, 530}}, "the second button");
  second->SetAnchoredPosition({700, 300});
  Run(1);
  ExpectSpot(mask->Spot(), {{600, 270}, {800, 330}}, "the second button moved");
  // From here on the mask has no target to measure, so the box of the moved button is the one that
  // has to remain.
  engine::Destroy(second->gameObject());
  Run(2);
  ExpectSpot(mask->Spot(), {{600, 270}, {800, 330}}, "the second button is gone");

  mask->Hide();
  EXPECT_FALSE(mask->IsShown());
  EXPECT_FALSE(mask->gameObject()->activeSelf());
}

TEST_F(TutorialFollowersTest, ThePointerStaysOnABuildingsPictureWhileTheCameraMovesAndWhereItWasWhenItGoes) {
  const engine::Sprite sprite = engine::SpriteLibrary::Load("icons/crane");
  ASSERT_TRUE(sprite);
  engine::GameObject* building = engine::GameObject::Create("Building");
  building->transform()->SetPosition({30, 20, 0});
  const float height = sprite.rect().height / sprite.pixelsPerUnit();
  // The middle of the picture, which stands on the building's place.
  const auto middle = [&] {
    const engine::Vector3 at = building->transform()->position();
    return camera->WorldToScreenPoint({at.x, at.y + height / 2, 0});
  };
  const auto expectOn = [&](engine::Vector3 want, const char* what) {
    // The assert returns from this lambda only, before the empty tip could be read.
    ASSERT_TRUE(pointer->Tip().has_value()) << what;
    EXPECT_NEAR(pointer->Tip()->x, want.x, 0.5f) << what;
    EXPECT_NEAR(pointer->Tip()->y, want.y, 0.5f) << what;
  };
  pointer->ShowOnIsland(*islandView, *building->transform(), sprite);
  Run(1);
  expectOn(middle(), "on the building");
  camera->transform()->SetPosition({-50, 70, -10});
  // Three pixels to a world unit now, so the half height that the tip stands above the building's
  // place grows with the picture.
  camera->SetOrthographicSize(120);
  Run(1);
  // Read while the building still exists, for middle() uses its transform.
  const engine::Vector3 last = middle();
  expectOn(last, "panned and zoomed in");

  engine::Destroy(building);
  Run(1);
  // As with the mask, the tip has to stay still on the screen and not move with the camera.
  camera->transform()->SetPosition({200, 0, -10});
  Run(2);
  expectOn(last, "the building is gone");
  EXPECT_TRUE(pointer->IsShown()) << "the tutorial hides it";
}

TEST_F(TutorialFollowersTest, ThePointerOnAnInterfaceElementRestsSixtyUnitsAboveItsMiddleUnturnedByDefault) {
  engine::RectTransform* button = Button("Button", {400, 300});
  pointer->ShowOnUI(*button);
  Run(1);
  ASSERT_TRUE(pointer->Tip().has_value());
  // The tip is the point aimed at, the element's middle. The distance of 60 is put on the offset
  // child, so it does not show in the tip.
  EXPECT_NEAR(pointer->Tip()->x, 400, 0.5f);
  EXPECT_NEAR(pointer->Tip()->y, 300, 0.5f);
  EXPECT_NEAR(pointer->GetParts().hand->transform()->localEulerAngles().z, 0, 0.01f);
  EXPECT_NEAR(pointer->GetParts().pointerOffset->transform()->localPosition().y, 60, 0.01f);

  button->SetAnchoredPosition({700, 500});
  Run(1);
  EXPECT_NEAR(pointer->Tip()->x, 700, 0.5f) << "the element moved";
  EXPECT_NEAR(pointer->Tip()->y, 500, 0.5f);
  // The call itself sets the turn and the offset: no frame runs before the two checks that follow.
  pointer->ShowOnUI(*button, 90, 20);
  EXPECT_NEAR(pointer->GetParts().hand->transform()->localEulerAngles().z, 90, 0.01f);
  EXPECT_NEAR(pointer->GetParts().pointerOffset->transform()->localPosition().y, 20, 0.01f);

  pointer->Hide();
  EXPECT_FALSE(pointer->IsShown());
  EXPECT_FALSE(pointer->Tip().has_value());
}

TEST_F(TutorialFollowersTest, TheSwipingHandRestsSwipesAndRestsThenStartsOverAtTheFirstTarget) {
  engine::RectTransform* from = Button("From", {200, 300});
  engine::RectTransform* to = Button("To", {1000, 300});
  swiping->ShowUIToUI(*from, *to);
  EXPECT_TRUE(swiping->gameObject()->activeSelf());
  EXPECT_NEAR(swiping->GetParts().hand->transform()->localEulerAngles().z, 25, 0.01f) << "tilted by default";

  // A loop of 1.66 s at 60 frames a second: 0.33 s on the first target, a second's swipe, 0.33 s on the second.
  const auto tipAfter = [&](double seconds) {
    // The seconds count from the previous call, not from the start of the loop. 0.58 s is 34.8
    // frames and rounds to 35.
    Run(static_cast<int>(std::lround(seconds * 60)));
    return swiping->Tip()->x;
  };
  // No frame has run since the show, so the show itself must place the hand.
  ASSERT_TRUE(swiping->Tip().has_value());
  EXPECT_NEAR(swiping->Tip()->x, 200, 0.5f) << "on the first target";
  // 15 frames are 0.25 s, still within the first rest of 0.33 s.
  EXPECT_NEAR(tipAfter(0.25), 200, 0.5f) << "still resting";
  // 50 frames in all are 0.83 s, half a second into the swipe. The tolerance is wide because the
  // hand is on the move: 800 pixels in 60 frames is over 13 a frame on average.
  EXPECT_NEAR(tipAfter(0.58), 600, 40) << "halfway through the swipe";
  // 85 frames are 1.42 s, after the swipe's end at 1.33 s and before the loop's end at 1.66 s.
  EXPECT_NEAR(tipAfter(0.58), 1000, 0.5f) << "on the second target";
  // 103 frames are 1.72 s, which is 0.06 s into the second loop.
  EXPECT_NEAR(tipAfter(0.3), 200, 0.5f) << "the loop starts over";

  // Brings the count to 153 frames, about 0.89 s into the second loop and so in the middle of a
  // swipe, where a show that did not start over would be noticed.
  Run(50);
  swiping->ShowUIToUI(*from, *to, 0);
  EXPECT_FLOAT_EQ(swiping->LoopTime(), 0) << "shown again, it starts over";
  EXPECT_NEAR(swiping->Tip()->x, 200, 0.5f);
  EXPECT_NEAR(swiping->GetParts().hand->transform()->localEulerAngles().z, 0, 0.01f);

  swiping->Hide();
  EXPECT_FALSE(swiping->IsShown());
  EXPECT_FALSE(swiping->gameObject()->activeSelf());
}

TEST_F(TutorialFollowersTest, TheSwipingHandCrossesTheIslandBetweenTwoAreasAsTheCameraMoves) {
  const GridArea start(GridIndex(2, 2), GridSize(1, 1));
  const GridArea end(GridIndex(8, 2), GridSize(1, 1));
  swiping->ShowGridAreaToGridArea(*islandView, start, end, 25, engine::Vector3{0, 40, 0});
  EXPECT_NEAR(swiping->GetParts().pointerOffset->transform()->localPosition().y, 40, 0.01f);
  // The camera is read at each call, so the expected point moves along with it.
  const auto centre = [&](const GridArea& area) { return camera->WorldToScreenPoint(grid->GridPointToWorldPosition(area.Center())); };
  Run(1);
  EXPECT_NEAR(swiping->Tip()->x, centre(start).x, 0.5f);
  EXPECT_NEAR(swiping->Tip()->y, centre(start).y, 0.5f);
  // Moved after the start has been checked, so the far end is right only if the areas are looked
  // up again through the camera.
  camera->transform()->SetPosition({-80, 30, -10});
  // With the frame above this makes 86 frames, 1.43 s, in the rest on the second area between 1.33
  // and 1.66 s.
  Run(85);
  EXPECT_NEAR(swiping->Tip()->x, centre(end).x, 0.5f) << "on the far area, seen through the moved camera";
  EXPECT_NEAR(swiping->Tip()->y, centre(end).y, 0.5f);
}

TEST_F(TutorialFollowersTest, TheDraggingHandHoldsOnTheFirstAreaAndDragsToTheSecondAsTheCameraMoves) {
  TutorialDraggingCursor* cursor = overlay->Objects().draggingCursor;
  const GridArea start(GridIndex(3, 3), GridSize(1, 1));
  const GridArea end(GridIndex(3, 9), GridSize(1, 1));
  const auto centre = [&](const GridArea& area) { return camera->WorldToScreenPoint(grid->GridPointToWorldPosition(area.Center())); };
  cursor->ShowGridAreaToGridArea(*islandView, start, end);
  EXPECT_TRUE(cursor->IsShown());
  // The tip is there before any frame has run: the show places the hand at once, with the loop at
  // time 0.
  ASSERT_TRUE(cursor->Tip().has_value());
  EXPECT_NEAR(cursor->Tip()->x, centre(start).x, 0.5f);
  // No offset was passed, and for this hand that means zero, unlike the pointer's 60 on an
  // interface element.
  EXPECT_NEAR(cursor->GetParts().pointerOffset->transform()->localPosition().y, 0, 0.01f);
  // A second into the loop the hand holds on the first area while the clock fills.
  Run(60);
  camera->transform()->SetPosition({40, -60, -10});
  // The camera moved in the middle of the hold, and one frame must be enough to follow it. 61
  // frames are 1.02 s, and the hold runs from 0.5 to 1.5 s.
  Run(1);
  EXPECT_EQ(cursor->GetParts().handCursor->CurrentState(), CursorState::Hold);
  EXPECT_NEAR(cursor->Tip()->x, centre(start).x, 0.5f) << "seen through the moved camera";
  EXPECT_NEAR(cursor->Tip()->y, centre(start).y, 0.5f);
  // The loop's rest, after the drag: on the second area.
  Run(150);
  // 211 frames in all are 3.52 s, inside the rest from 3.0 to 3.66 s. A run some ten frames longer
  // would wrap round to the first area again.
  EXPECT_EQ(cursor->GetParts().handCursor->CurrentState(), CursorState::Point);
  EXPECT_NEAR(cursor->Tip()->x, centre(end).x, 0.5f);
  EXPECT_NEAR(cursor->Tip()->y, centre(end).y, 0.5f);

  cursor->Hide();
  EXPECT_FALSE(cursor->IsShown());
}

// For a person to look at: the dim with its spot on a button, the hand on its way to a second one and
// the advisor's words, left to right and right to left.
TEST_F(TutorialFollowersTest, TheSpotTheSwipingHandAndTheAdvisorAreDrawnInEnglishAndArabic) {
  engine::testing::ScreenshotFolder shots;
  camera->SetBackgroundColor({0.45f, 0.7f, 0.85f, 1});
  TutorialDialog* dialog = overlay->Objects().dialog;
  engine::RectTransform* from = Button("From", {360, 420}, {160, 100});
  engine::RectTransform* to = Button("To", {900, 420}, {160, 100});
  for (const auto language : {LanguageType::English, LanguageType::Arabic}) {
    // The language is set before the mask, the hand and the dialog are shown, so the whole picture
    // is made under it.
    Localization::SetCulture(language);
    mask->ShowOnUI(*from, true);
    // Showing the hand again starts its loop over, so both pictures catch it at the same moment of
    // the swipe.
    swiping->ShowUIToUI(*from, *to);
    dialog->ShowDialog(TutorialDialogRequest(AdvisorPositionType::Left, DialogPositionType::Bottom,
                                             Localization::Key("tutorial_raxo_island_tap_to_enter")));
    Run(60);  // halfway along
    const std::string name = language == LanguageType::English ? "en" : "ar";
    ASSERT_TRUE(renderer->Screenshot(shots / ("tutorial-swiping-hand-" + name + ".png")));
    ASSERT_TRUE(swiping->Tip().has_value());
    // Strictly between the centres of the two buttons, so the picture cannot have caught the hand
    // resting on either.
    EXPECT_GT(swiping->Tip()->x, 360);
    EXPECT_LT(swiping->Tip()->x, 900);
    dialog->HideDialog();
  }
  // The language is set through a static call and not on the fixture, so it is put back for
  // whatever runs next.
  Localization::SetCulture(LanguageType::English);
}

}  // namespace
}  // namespace isle
