// Pointer events through the input module, with colliders in the world as the targets.
#include "engine/ui/events/pointer_input_module.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/testing/log_capture.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/testing/event_probes.h"
#include "engine/ui/testing/world_input_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::ClickProbe;
using testing::LogCapture;
using testing::DragProbe;
using testing::HoverProbe;
using testing::ScrollProbe;

// Each test scripts input by frame number, runs the frames and compares the journal with the
// expected events. Run continues where the last one stopped, so script frames count from the start
// of the test.
class PointerInputTest : public testing::WorldInputFixture {
 protected:
  // Returns the probe instead of the object, so that a test can set its action or read its click
  // counts. A smaller z lies nearer to the camera, as the sorting test shows with -1 winning over
  // 0.
  ClickProbe* Clickable(const char* name, Vector2 at, float size, Transform* parent = nullptr, float z = 0) {
    return Box(name, at, size, parent, z)->AddComponent<ClickProbe>(journal);
  }
};

// A diamond-shaped building in front of a square one: the diamond's transparent corners let taps
// through to the square behind.
TEST_F(PointerInputTest, ATapOnAPolygonReachesThatObjectAndNotTheOneBehind) {
  // The outline is relative to the object, which stays at the default position; that point shows
  // at (100, 50) on the screen.
  auto sprite = [&](const char* name, int order, std::vector<Vector2> outline) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<SpriteRenderer>()->SetSortingOrder(order);
    object->AddComponent<PolygonCollider2D>()->SetPoints(std::move(outline));
    object->AddComponent<ClickProbe>(journal);
  };
  // Both objects lie at the same depth, so the sorting order decides: 1 goes before 0 wherever the
  // two outlines overlap.
  sprite("back", 0, {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}});
  sprite("front", 1, {{0, -20}, {20, 0}, {0, 20}, {-20, 0}});
  script.Press(0, {100, 50}).Release(1, {100, 50});
  // This is 15 to the right and 15 up or down from the centre. The diamond ends where the two
  // offsets add up to 20, and 15 + 15 = 30 is past that, while the square reaches 30 on both axes.
  script.Press(3, {115, 65}).Release(4, {115, 65});  // in the diamond's box, outside the diamond
  Run(6);
  EXPECT_THAT(journal.Take(), ElementsAre("front.Down", "front.Up", "front.Click", "back.Down", "back.Up",
                                          "back.Click"));
}

TEST_F(PointerInputTest, SortingGoesBeforeDepthAndDepthBeforeOrderOfEnabling) {
  // The far object is created first, so the near one can win by its depth but not by an earlier
  // creation.
  Clickable("far", {100, 50}, 10);
  Clickable("near", {100, 50}, 10, nullptr, -1);
  script.Press(0, {100, 50}).Release(1, {100, 50});
  Run(3);
  EXPECT_THAT(journal.Take(), ElementsAre("near.Down", "near.Up", "near.Click"));

  // At z 5 this lies behind both earlier objects, so nothing but its sorting order of 3 can bring
  // it the tap.
  GameObject* sorted = Box("sorted", {100, 50}, 10, nullptr, 5);
  sorted->AddComponent<SpriteRenderer>()->SetSortingOrder(3);
  sorted->AddComponent<ClickProbe>(journal);
  // The first Run used up frames 0 to 2, so the second tap has to be scripted on later frames.
  script.Press(4, {100, 50}).Release(5, {100, 50});
  Run(4);
  EXPECT_THAT(journal.Take(), ElementsAre("sorted.Down", "sorted.Up", "sorted.Click"));
}

TEST_F(PointerInputTest, TheRaycasterSeesOnlyTheLayersOfItsMask) {
  GameObject* grid = Box("grid", {100, 50}, 10);
  grid->SetLayer(8);
  grid->AddComponent<ClickProbe>(journal);
  LayerMask mask = LayerMask::Everything();
  // The grid's layer alone is taken out; with it in the mask this would be an ordinary tap on a
  // clickable object.
  mask.Remove(8);
  raycaster->SetEventMask(mask);
  script.Press(0, {100, 50}).Release(1, {100, 50});
  Run(3);
  EXPECT_THAT(journal.Take(), IsEmpty());
  // The mask has to hide the object from hovering too, not just from clicks.
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}

TEST_F(PointerInputTest, AClickNeedsTheReleaseOnThePressedObjectAndCountsQuickRepeats) {
  ClickProbe* a = Clickable("a", {50, 50}, 20);
  Clickable("b", {150, 50}, 20);
  script.Press(0, {50, 50}).Release(1, {50, 50});
  // The release is 2 pixels off the press but still on the object, which reaches 10 pixels from
  // its centre, so it clicks.
  script.Press(2, {50, 50}).Release(3, {52, 50});    // a double tap
  script.Press(40, {50, 50}).Release(41, {50, 50});  // too late to count on
  script.Press(45, {50, 50}).Release(46, {150, 50}); // released on another object
  Run(50);
  // The late press starts again at 1 instead of going on to 3. The fourth press adds no entry,
  // since it ends without a click.
  EXPECT_THAT(a->clickCounts, ElementsAre(1, 2, 1));
  // The last press gives a its Up although the finger was lifted over b; b gets nothing, because
  // it was never pressed.
  EXPECT_THAT(journal.Take(),
              ElementsAre("a.Down", "a.Up", "a.Click", "a.Down", "a.Up", "a.Click", "a.Down", "a.Up", "a.Click",
                          "a.Down", "a.Up"));
}

TEST_F(PointerInputTest, EveryMouseButtonClicksAndSaysWhichItWas) {
  ClickProbe* a = Clickable("a", {50, 50}, 20);
  // Brings the mouse over the object before a button goes down.
  script.Move(0, {50, 50});
  script.PressButton(1, {50, 50}, 1).ReleaseButton(2, {50, 50}, 1);
  script.PressButton(3, {50, 50}, 2).ReleaseButton(4, {50, 50}, 2);
  Run(6);
  // Button 1 of the script arrives as Right and button 2 as Middle; the list follows the order of
  // the clicks.
  EXPECT_THAT(a->buttons, ElementsAre(PointerEventData::InputButton::Right, PointerEventData::InputButton::Middle));
}

// A button inside a list that scrolls by dragging: a small wobble still clicks, a drag past the
// threshold (5 pixels at 96 dpi and 160 dpi, 15 at 480) scrolls instead.
TEST_F(PointerInputTest, ADragPastTheDensityScaledThresholdDragsTheParentInsteadOfClicking) {
  struct Case {
    float dpi;
    float distance;
    bool clicks;
  };
  // Each density is tried just below and just above its threshold: 4 and 6 around 5, 12 and 16
  // around 15. The 12 pixels that still click at 480 dpi would be a drag at 96.
  const Case cases[] = {{96, 4, true}, {96, 6, false}, {480, 12, true}, {480, 16, false}};
  GameObject* list = Box("list", {100, 50}, 80);
  DragProbe* drag = list->AddComponent<DragProbe>(journal);
  // The button spans x 80 to 120, so even the longest drag, to 116, is released on it. A missing
  // click therefore comes from the drag and not from leaving the button.
  Clickable("button", {100, 50}, 40, list->transform(), -1);
  int frame = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.dpi) + " dpi, " + ::testing::PrintToString(c.distance) + " px");
    Screen::Set(200, 100, c.dpi);
    journal.Take();
    // The probe lives through all cases, so its distance is reset to compare this case's move
    // alone.
    drag->dragged = {};
    script.Drag(frame, {100, 50}, {100 + c.distance, 50}, 1);
    Run(4);
    // Script frames go on counting over the cases, which start at 0, 4, 8 and 12.
    frame += 4;
    const std::vector<std::string> events = journal.Take();
    if (c.clicks) {
      // The list hears of a possible drag on the press itself, before it is known whether the
      // pointer will move far enough.
      EXPECT_THAT(events, ElementsAre("button.Down", "list.InitializePotentialDrag", "button.Up", "button.Click"));
    } else {
      // The button gets its Up as soon as the drag begins, ahead of the first Drag, and no Click
      // follows when the pointer is lifted.
      EXPECT_THAT(events, ElementsAre("button.Down", "list.InitializePotentialDrag", "list.BeginDrag", "button.Up",
                                      "list.Drag", "list.EndDrag"));
      // The way to the threshold counts as well: a 6 pixel move drags by 6, not by the 1 pixel
      // beyond the threshold of 5.
      EXPECT_EQ(drag->dragged, (Vector2{c.distance, 0}));
    }
  }
}

TEST_F(PointerInputTest, TheMouseEntersAndLeavesUpToTheCommonParent) {
  GameObject* panel = Box("panel", {100, 50}, 100);
  panel->AddComponent<HoverProbe>(journal);
  Box("left", {60, 50}, 20, panel->transform(), -1)->AddComponent<HoverProbe>(journal);
  Box("right", {140, 50}, 20, panel->transform(), -1)->AddComponent<HoverProbe>(journal);
  // The panel spans x 50 to 150. Going from left to right stays inside it, so it gets neither Exit
  // nor a second Enter; at 100 the mouse is on the panel itself and just right is left; 195 is
  // outside everything.
  script.Move(0, {60, 50}).Move(1, {140, 50}).Move(2, {100, 50}).Move(3, {195, 50});
  Run(5);
  EXPECT_THAT(journal.Take(), ElementsAre("left.Enter", "panel.Enter", "left.Exit", "right.Enter", "right.Exit",
                                          "panel.Exit"));
}

TEST_F(PointerInputTest, AFingerEntersOnPressAndLeavesOnLift) {
  Box("key", {100, 50}, 20)->AddComponent<HoverProbe>(journal);
  // The finger has pointer id 1 and stays down over frame 1, which must not give a second Enter.
  script.Press(0, {100, 50}, 1).Release(2, {100, 50}, 1);
  Run(4);
  EXPECT_THAT(journal.Take(), ElementsAre("key.Enter", "key.Exit"));
  // A lifted finger no longer counts as a pointer, so it is over nothing, even though it was last
  // on the key.
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject(1));
}

TEST_F(PointerInputTest, TheWheelScrollsTheNearestScrollHandlerUnderTheMouse) {
  GameObject* list = Box("list", {100, 50}, 80);
  ScrollProbe* scroll = list->AddComponent<ScrollProbe>(journal);
  // The item has no scroll handler, so the wheel event has to climb to its parent.
  Box("item", {100, 50}, 10, list->transform());
  // The list spans x 60 to 140, so the second turn of the wheel, at (5, 5), misses it and must not
  // add to the scrolled amount.
  script.Move(0, {100, 50}).Scroll(1, {0, 2}).Move(2, {5, 5}).Scroll(3, {0, 1});
  Run(5);
  EXPECT_THAT(journal.Take(), ElementsAre("list.Scroll"));
  EXPECT_EQ(scroll->scrolled, (Vector2{0, 2}));
}

TEST_F(PointerInputTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
  GameObject* both = Box("both", {100, 50}, 20);
  ClickProbe* failing = both->AddComponent<ClickProbe>(journal);
  both->AddComponent<ClickProbe>(journal);
  // The probe writes to the journal before it runs its action, which is why the expected list has
  // Down twice although one handler throws.
  failing->action = [&](const std::string& event, BaseEventData&) {
    if (event == "Down") throw std::runtime_error("broken handler");
  };
  LogCapture log;
  script.Press(0, {100, 50}).Release(1, {100, 50});
  Run(3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken handler"));
  // The failing probe still gets its Up and Click: one exception does not shut it out of later
  // events.
  EXPECT_THAT(journal.Take(), ElementsAre("both.Down", "both.Down", "both.Up", "both.Up", "both.Click", "both.Click"));
}

TEST_F(PointerInputTest, TheWorldIsHitOnlyInsideItsCamerasViewport) {
  camera->SetRect({0.5f, 0, 0.5f, 1});  // the right half of the screen
  // The box is far larger than the view, so the camera's rectangle is what turns away the tap at x
  // 50, left of the half that starts at 100.
  Clickable("everywhere", {100, 50}, 400);
  Tap(0, {50, 50});
  Tap(2, {150, 50});
  Run(5);
  EXPECT_THAT(journal.Take(), ElementsAre("everywhere.Down", "everywhere.Up", "everywhere.Click"));
}

TEST_F(PointerInputTest, AnObjectDestroyedByItsOwnPressGetsNothingMore) {
  ClickProbe* doomed = Clickable("doomed", {100, 50}, 20);
  doomed->action = [&](const std::string&, BaseEventData&) { Destroy(doomed->gameObject()); };
  // Lies behind the doomed object and is under the pointer at the release, yet it gets no Up or
  // Click, as the press was not its own.
  Clickable("under", {100, 50}, 40, nullptr, 1);
  script.Press(0, {100, 50}).Release(2, {100, 50});
  Run(4);
  EXPECT_THAT(journal.Take(), ElementsAre("doomed.Down"));
}

}  // namespace
}  // namespace engine
