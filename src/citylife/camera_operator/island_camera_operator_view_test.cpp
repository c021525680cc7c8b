// The island camera driven through the event system by scripted input: drags pan, the wheel and two
// fingers zoom within the island's limits with a rubber band, glides, scrolls, the point last
// looked at, and a screen with no size.
#include "src/citylife/camera_operator/island_camera_operator_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/application.h"
#include "engine/render/screen.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/citylife/camera_operator/testing/camera_fixture.h"
#include "src/gui/input/input_disable_request.h"

namespace isle {
namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

// Each test begins with an initialised view still in its loading state, and calls Enter when it
// needs the camera in play. Scripted input is placed at absolute frames, so the tests count from
// script.frame() and then play enough frames to reach it.
class IslandCameraTest : public testing::CameraFixture {
 protected:
  void SetUp() override {
    CameraFixture::SetUp();
    Initialize();
  }

  // The entry zoom has ended and the player has the camera.
  void Enter() {
    // The entry zoom takes 1.2 s, or 72 frames at 60 a second, so 80 leave a margin. A failed
    // ASSERT returns only from this helper; the test that called it goes on.
    view->ShowEnterAnimation();
    Play(80);
    ASSERT_FALSE(view->IsPlayingLoadingAnimation());
  }

  // The camera is orthographic, so the depth of 10 has no effect on the x and y that the tests
  // compare.
  Vector3 WorldUnder(Vector2 screen) const { return camera->ScreenToWorldPoint({screen.x, screen.y, 10}); }
};

TEST_F(IslandCameraTest, InitialisingSizesTheBoundsAndShowsTheWholeIslandUntilTheEntryZoom) {
  EXPECT_EQ(bounds->size(), (Vector2{8000, 4000}));
  EXPECT_EQ(bounds->offset(), (Vector2{0, -1050}));
  EXPECT_FLOAT_EQ(view->MaxZoom(), 150);
  // (150 + 1000) / 3, from the two zoom limits.
  EXPECT_NEAR(view->CenterZoom(), 383.333f, 1e-3);
  EXPECT_FLOAT_EQ(view->Zoom(), 1000);
  EXPECT_EQ(view->CameraPosition(), (Vector2{0, -1050}));
  // The loading state begins with Initialize, before any animation has been started.
  EXPECT_TRUE(view->IsPlayingLoadingAnimation());

  Enter();
  EXPECT_NEAR(view->Zoom(), view->CenterZoom(), 1e-3);
  // A new island starts over the middle of its grid, tile (20, 20).
  EXPECT_NEAR(view->CameraPosition().x, 0, 1e-3);
  EXPECT_NEAR(view->CameraPosition().y, -1050, 1e-3);
}

TEST_F(IslandCameraTest, ADragKeepsTheGroundUnderTheFingerAndGlidesOnWhenReleased) {
  Enter();
  const int f = script.frame();
  // Taken under (110, 50), the pointer's place at f + 2, because the pan counts from there and not
  // from the press at 100. The remaining 20 pixels at 7.67 units each bring the camera to about x
  // = -153.
  const Vector3 grabbed = WorldUnder({110, 50});
  script.Press(f, {100, 50}).Move(f + 1, {103, 50}).Move(f + 2, {110, 50}).Move(f + 3, {120, 50});
  script.Move(f + 4, {130, 50}).Release(f + 5, {130, 50});
  // These frames reach the last move at f + 4. The release at f + 5 is left for the next call, so
  // the position is read before the glide begins.
  Play(5);
  EXPECT_NEAR(WorldUnder({130, 50}).x, grabbed.x, 1e-2);
  EXPECT_NEAR(WorldUnder({130, 50}).y, grabbed.y, 1e-2);
  const float released = view->CameraPosition().x;
  EXPECT_LT(released, 0);

  Play(1);
  EXPECT_TRUE(view->IsAnimating());  // 600 pixels a second is well past the glide threshold
  EXPECT_EQ(engine::Application::targetFrameRate(), FPSLimiter::UnlimitedFPS());
  Play(120);
  EXPECT_FALSE(view->IsAnimating());
  EXPECT_LT(view->CameraPosition().x, released - 20);
  EXPECT_EQ(engine::Application::targetFrameRate(), FPSLimiter::LimitedFPS());

  // The island's camera operator learns where the player looks (the point whose position the
  // camera is at, not the tile on that the grid would pick there), and the save keeps it.
  ASSERT_TRUE(island->CameraOperator().Position().has_value());
  // Turned back into a world position, which fails if the reported point is a whole tile away from
  // the camera.
  const Vector3 looked = grid.GridPointToWorldPosition(*island->CameraOperator().Position());
  EXPECT_NEAR(looked.x, view->CameraPosition().x, 1e-2);
  EXPECT_NEAR(looked.y, view->CameraPosition().y, 1e-2);
  StorageDictionary saved = island->Serialize().GetStorageDict(BaseIsland::CameraOperatorKey);
  EXPECT_NEAR(GridPoint(saved.GetStorageDict(IslandCameraOperator::PositionKey)).V,
              island->CameraOperator().Position()->V, 1e-4);
}

TEST_F(IslandCameraTest, ADragThatStopsBeforeTheFingerLiftsLeavesTheTownWhereItWasPut) {
  Enter();
  const int f = script.frame();
  script.Press(f, {100, 50}).Move(f + 1, {103, 50}).Move(f + 2, {110, 50}).Move(f + 3, {120, 50});
  // The finger moves as in the test before, and only the pause differs, so a glide here would mean
  // that an old speed outlived the pause.
  script.Move(f + 4, {130, 50}).Release(f + 9, {130, 50});  // held still for four frames
  Play(10);
  const Vector2 released = view->CameraPosition();
  EXPECT_LT(released.x, 0);
  EXPECT_FALSE(view->IsAnimating());
  Play(60);
  // Compared exactly: the camera must not creep at all once it is let go.
  EXPECT_EQ(view->CameraPosition(), released);
  EXPECT_EQ(engine::Application::targetFrameRate(), FPSLimiter::LimitedFPS());
}

TEST_F(IslandCameraTest, TheLastPointLookedAtIsWhereTheNextVisitStarts) {
  // Initialize has already placed the camera, but positions are not reported while loading, so the
  // save has no entry.
  EXPECT_FALSE(island->Serialize().GetStorageDict(BaseIsland::CameraOperatorKey).Contains(
      IslandCameraOperator::PositionKey));  // nothing was looked at yet
  Enter();
  island->CameraOperator().ScrollTo(GridPoint{12, 25}, IslandCameraOperator::DefaultAnimationDuration);
  // The scroll lasts 0.6 s, or 36 frames, and the frames after it let the operator record the
  // final point for the save.
  Play(60);
  const StorageDictionary saved = island->Serialize();

  // The next run: the island is read back from its save, and a new camera enters it.
  engine::Destroy(view);
  // The old view has to be gone, with its handlers removed from the old island's operator, before
  // the next line replaces that island.
  Play(1);
  island = std::make_unique<testing::CameraTestIsland>(saved, setup);
  // Checked before the new camera is initialised, so the point can only have come from the save.
  ASSERT_TRUE(island->CameraOperator().Position().has_value());
  EXPECT_NEAR(island->CameraOperator().Position()->U, 12, 1e-3);
  EXPECT_NEAR(island->CameraOperator().Position()->V, 25, 1e-3);
  view = camera->gameObject()->AddComponent<IslandCameraOperatorView>();
  // The new view needs its camera and bounds before Initialize, which sizes the box and places the
  // camera through them.
  view->SetCameraToOperate(camera);
  view->SetCameraBounds(bounds);
  Initialize();
  Enter();
  const Vector3 expected = grid.GridPointToWorldPosition({12, 25});
  EXPECT_NEAR(view->CameraPosition().x, expected.x, 1e-2);
  EXPECT_NEAR(view->CameraPosition().y, expected.y, 1e-2);
}

TEST_F(IslandCameraTest, TheWheelAndTwoFingersZoomAroundThePointer) {
  Enter();
  const float before = view->Zoom();
  int f = script.frame();
  const Vector3 pointed = WorldUnder({150, 80});
  // The pointer is moved into place first, since the wheel zooms around it. Two notches divide the
  // size by 1.1 twice, from 383.3 to 316.8.
  script.Move(f, {150, 80}).Scroll(f + 1, {0, 1}).Scroll(f + 2, {0, 1});
  Play(4);
  EXPECT_NEAR(view->Zoom(), before / (1.1f * 1.1f), 1e-2);  // the wheel zooms in without Control
  // Around the mouse: zooming about the middle would move the ground under it by some 66 units.
  EXPECT_NEAR(WorldUnder({150, 80}).x, pointed.x, 10);
  EXPECT_NEAR(WorldUnder({150, 80}).y, pointed.y, 10);
  // The wheel has no release of its own, so some idle frames are played before the pinch is
  // expected to be over.
  Play(20);
  EXPECT_FALSE(view->IsPinching());

  const float wheeled = view->Zoom();
  f = script.frame();
  // The fingers land 40 pixels apart, but the scale counts from the spread of 60 at f + 1, which
  // is why the expected factor is 60 / 80 and not 40 / 80.
  script.Press(f, {80, 50}, 1).Press(f, {120, 50}, 2);
  script.Move(f + 1, {70, 50}, 1).Move(f + 1, {130, 50}, 2);
  script.Move(f + 2, {60, 50}, 1).Move(f + 2, {140, 50}, 2);  // the fingers spread from 60 to 80 apart
  script.Release(f + 3, {60, 50}, 1).Release(f + 3, {140, 50}, 2);
  Play(5);
  EXPECT_NEAR(view->Zoom(), wheeled * 60 / 80, 1e-2);
}

TEST_F(IslandCameraTest, PinchingPastEitherLimitMeetsResistanceAndSpringsBack) {
  Enter();
  struct Case {
    const char* name;
    float from, to;  // finger spread
    float limit;
  };
  // The second case starts where the first one ends, near 1000, so its raw size is about 1000 * 20
  // / 190 = 105. The first starts at 383.3 and asks for about 7667.
  const Case cases[] = {{"out past the farthest size", 160, 8, 1000}, {"in past the closest size", 20, 190, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float start = view->Zoom();
    const int f = script.frame();
    // The fingers land 10 pixels further out on each side and reach the spread named by the case
    // one frame later, so the ratio is measured from there.
    script.Press(f, {100 - c.from / 2 - 10, 50}, 1).Press(f, {100 + c.from / 2 + 10, 50}, 2);
    script.Move(f + 1, {100 - c.from / 2, 50}, 1).Move(f + 1, {100 + c.from / 2, 50}, 2);
    script.Move(f + 2, {100 - c.to / 2, 50}, 1).Move(f + 2, {100 + c.to / 2, 50}, 2);
    Play(3);
    ASSERT_TRUE(view->IsPinching());
    const float raw = start * c.from / c.to;
    const float held = view->Zoom();
    // On both sides the size shown lies between the limit and the raw size: the band gives way,
    // but by less than the fingers ask.
    if (c.limit > start) {
      EXPECT_GT(held, c.limit);
      EXPECT_LT(held, raw);
    } else {
      EXPECT_LT(held, c.limit);
      EXPECT_GT(held, raw);
    }
    // The range is (1000 - 150) / 2 = 425 past the far limit and the full 850 past the near one.
    // In the first case this holds the size at about 1388, in the second at about 121.
    EXPECT_NEAR(held - c.limit,
                -IslandCameraOperatorView::DampenOffset(c.limit - raw, c.limit > start ? 425 : 850), 1e-2);
    script.Release(f + 3, {100 - c.to / 2, 50}, 1).Release(f + 3, {100 + c.to / 2, 50}, 2);
    Play(1);
    EXPECT_FALSE(view->IsPinching());
    Play(120);
    // The return slows down as it nears the limit, so after two seconds it is only expected to be
    // close.
    EXPECT_NEAR(view->Zoom(), c.limit, 0.5f);
  }
}

TEST_F(IslandCameraTest, TheRubberBandGrowsWithTheOffsetAndNeverReachesItsRange) {
  EXPECT_EQ(IslandCameraOperatorView::DampenOffset(0, 850), 0);
  float last = 0;
  // The results run from about 6.6 for an offset of 10 to about 839 for 100000, still under the
  // range of 850.
  for (float offset : {10.0f, 100.0f, 1000.0f, 100000.0f}) {
    const float damped = IslandCameraOperatorView::DampenOffset(offset, 850);
    EXPECT_GT(damped, last);
    EXPECT_LT(damped, 850);
    EXPECT_FLOAT_EQ(IslandCameraOperatorView::DampenOffset(-offset, 850), -damped);
    last = damped;
  }
  EXPECT_NEAR(IslandCameraOperatorView::DampenOffset(1275, 850), 425, 1e-3);  // half way at 1.5 ranges
}

TEST_F(IslandCameraTest, AScrollGlidesToItsTargetAndATapStopsTheNext) {
  Enter();
  std::vector<bool> finished;
  CameraAnimationBuilder toCorner(0.6f);
  const Vector3 corner = grid.GridPointToWorldPosition({30, 10});
  toCorner.SetPosition(std::nullopt, {corner.x, corner.y}, std::nullopt)
      .SetFinishedCallback([&](bool completed) { finished.push_back(completed); });
  view->StartAnimation(toCorner, true);
  // The scroll takes 36 frames: 20 fall inside it, and 30 more run past its end.
  Play(20);
  EXPECT_TRUE(view->IsAnimating());
  Play(30);
  EXPECT_FALSE(view->IsAnimating());
  EXPECT_NEAR(view->CameraPosition().x, corner.x, 1e-2);
  EXPECT_NEAR(view->CameraPosition().y, corner.y, 1e-2);
  EXPECT_EQ(finished, (std::vector<bool>{true}));

  CameraAnimationBuilder back(0.6f);
  back.SetPosition(std::nullopt, {0, -1050}, std::nullopt).SetFinishedCallback([&](bool completed) {
    finished.push_back(completed);
  });
  view->StartAnimation(back, true);
  Play(5);
  // The tap lands 5 frames into the way back. The callback still runs, but with false, which tells
  // a stopped animation from a completed one.
  Tap(script.frame(), {100, 50});
  Play(2);
  EXPECT_FALSE(view->IsAnimating());
  EXPECT_EQ(finished, (std::vector<bool>{true, false}));
}

TEST_F(IslandCameraTest, AGlideLastsUntilItWouldHaveSlowedDownAndASlowOneIsNotStarted) {
  Enter();
  view->SetVelocityAnimation({150, 0});  // log(5 / 150) / log(0.95) / 60 ≈ 1.105 s
  // 1.105 s is about 66.3 frames, so the two checks at 63 and 69 frames stand on either side of
  // the end.
  Play(63);
  EXPECT_TRUE(view->IsAnimating());
  Play(6);
  EXPECT_FALSE(view->IsAnimating());

  bool stopped = false;
  CameraAnimationBuilder running(1.0f);
  running.SetZoom(std::nullopt, 300, std::nullopt).SetFinishedCallback([&](bool) { stopped = true; });
  view->StartAnimation(running, true);
  // 4 is below the threshold, 5 lies on it, where the formula gives a duration of log(1) = 0, and
  // NaN must not slip through a comparison. The running animation shows whether any of them was
  // started.
  for (Vector2 slow : {Vector2{4, 0}, Vector2{5, 0}, Vector2{std::nanf(""), 0}}) view->SetVelocityAnimation(slow);
  EXPECT_TRUE(view->IsAnimating());  // nothing replaced the running animation
  EXPECT_FALSE(stopped);
}

TEST_F(IslandCameraTest, AnimationsQueueAndAFinishedCallbackMayStartTheNext) {
  Enter();
  std::vector<std::string> log;
  CameraAnimationBuilder first(0.2f);
  first.SetZoom(std::nullopt, 300, std::nullopt).SetFinishedCallback([&](bool completed) {
    log.push_back(completed ? "first done" : "first stopped");
    // Replacing everything from inside the callback must not end this animation again.
    CameraAnimationBuilder replacement(0.2f);
    replacement.SetZoom(std::nullopt, 500, std::nullopt).SetFinishedCallback([&](bool done) {
      log.push_back(done ? "replacement done" : "replacement stopped");
    });
    // Passing true replaces the running animation and empties the queue, so the callback of the
    // queued one is never expected in the log.
    view->StartAnimation(replacement, true);
  });
  CameraAnimationBuilder queued(0.2f);
  queued.SetFinishedCallback([&](bool) { log.push_back("queued"); });
  view->StartAnimation(first, true);
  view->StartAnimation(queued, false);
  EXPECT_EQ(view->QueuedAnimationCount(), 1u);
  // The two animations of 0.2 s need 24 frames together. A queued one that had survived would be
  // logged by now.
  Play(30);
  EXPECT_EQ(log, (std::vector<std::string>{"first done", "replacement done"}));  // the queue was dropped
  EXPECT_NEAR(view->Zoom(), 500, 1e-2);

  // A queued animation reads its start when it starts: this one zooms from 300, not from 500.
  CameraAnimationBuilder one(0.2f);
  one.SetZoom(std::nullopt, 300, std::nullopt);
  CameraAnimationBuilder two(0.4f);
  two.SetZoom(std::nullopt, 200, std::nullopt);
  view->StartAnimation(one, true);
  view->StartAnimation(two, false);
  // The first animation ends after 12 frames, so the second has barely left 300 here. After 12
  // more it is about halfway from 300 to 200; had it read its start when it was queued, at 500, it
  // would be near 350.
  Play(14);
  EXPECT_NEAR(view->Zoom(), 300, 5);
  Play(12);
  EXPECT_NEAR(view->Zoom(), 250, 15);
}

TEST_F(IslandCameraTest, ArrowsPanButLettersOnlyWithoutAModifier) {
  Enter();
  struct Case {
    const char* name;
    KeyCode modifier;
    KeyCode key;
    bool pans;
  };
  const Case cases[] = {{"D", KeyCode::None, KeyCode::D, true},
                        {"Control and D", KeyCode::LeftControl, KeyCode::D, false},
                        {"Control and right arrow", KeyCode::LeftControl, KeyCode::RightArrow, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read anew for each case, because the cases share one camera and those that pan leave it
    // further to the right.
    const Vector2 before = view->CameraPosition();
    const int f = script.frame();
    // The modifier is held 10 frames longer than the key, so the letter is at no time down without
    // it.
    if (c.modifier != KeyCode::None) script.KeyDown(f, c.modifier).KeyUp(f + 20, c.modifier);
    script.KeyDown(f, c.key).KeyUp(f + 10, c.key);
    Play(60);
    EXPECT_EQ(view->CameraPosition().x > before.x + 10, c.pans);
    // An exact zero is expected, so the 60 frames must cover both the key press and the slowing
    // down after it.
    EXPECT_EQ(view->PanningVelocity(), (Vector2{0, 0}));  // run down after the key went up
  }
}

TEST_F(IslandCameraTest, WhileIslandInputIsDisabledTheFingersDoNotMoveTheCamera) {
  Enter();
  // The request names the Island flags, whereas the view registers itself with IslandCamera, so
  // this also checks that the wider request reaches the camera.
  const InputDisableRequest cinematic(InputDisableRequestSource::IslandCinematic, InputHandlerFlags::Island);
  handler->RequestDisableInput(cinematic);
  const Vector2 before = view->CameraPosition();
  script.Drag(script.frame(), {100, 50}, {160, 50}, 6);
  Play(10);
  EXPECT_EQ(view->CameraPosition(), before);
  EXPECT_FALSE(view->IsPinching());
  handler->RequestEnableInput(cinematic);
}

// A building preview takes the finger over once it is dragged, and gives the camera its input back
// as the finger lifts: the finger's speed then is the building's, not the camera's.
TEST_F(IslandCameraTest, AFingerTakenOverWhileDraggingDoesNotGlideTheCameraWhenReleased) {
  Enter();
  const InputDisableRequest preview(InputDisableRequestSource::PreviewBuilding, InputHandlerFlags::IslandCamera);
  const Vector2 before = view->CameraPosition();
  const int f = script.frame();
  script.Press(f, {100, 50});
  // The press is handled while the camera still has its input; only the moves after it are
  // withheld.
  Play(1);
  handler->RequestDisableInput(preview);
  // 20 pixels a frame is 1200 a second, far above the speed at which a release starts a glide.
  for (int i = 1; i <= 6; ++i) script.Move(f + i, {100.0f + 20.0f * static_cast<float>(i), 50});
  Play(6);
  // Input is given back before the release, so the input check no longer stops a glide. Only the
  // memory of the moves made while it was off can.
  handler->RequestEnableInput(preview);
  script.Release(script.frame(), {220, 50});
  Play(30);
  EXPECT_EQ(view->CameraPosition(), before);
  EXPECT_FALSE(view->IsAnimating());
  // The early end of the gesture must not leave the unlimited frame rate switched on.
  EXPECT_EQ(engine::Application::targetFrameRate(), FPSLimiter::LimitedFPS());
}

TEST_F(IslandCameraTest, AScreenWithNoSizeLeavesTheCameraAsItWas) {
  Enter();
  // A glide is under way when the size vanishes, so animation, clamping and the drag below all
  // meet a screen of 0 by 0.
  view->SetVelocityAnimation({600, 300});
  engine::Screen::Set(0, 0, 96);
  const Vector2 before = view->CameraPosition();
  const float zoom = view->Zoom();
  Play(30);
  script.Drag(script.frame(), {100, 50}, {160, 50}, 6);
  Play(10);
  // Exact equality, because a screen without a size must give no movement and no change of size,
  // not merely a small one.
  EXPECT_EQ(view->CameraPosition(), before);
  EXPECT_EQ(view->Zoom(), zoom);
  EXPECT_TRUE(std::isfinite(view->CameraPosition().x));

  // The same drag must work again once the window has a size, which shows that the gesture made
  // without one left nothing stuck.
  engine::Screen::Set(200, 100, 96);  // the window comes back
  script.Drag(script.frame(), {100, 50}, {160, 50}, 6);
  Play(10);
  EXPECT_NE(view->CameraPosition(), before);
}

}  // namespace
}  // namespace isle
