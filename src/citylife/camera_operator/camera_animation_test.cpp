// Camera animations on the animation clock: channels that exclude or combine, clamped easing,
// progress without a duration, and the completed flag.
#include "src/citylife/camera_operator/camera_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/foundations/timing/timing.h"

namespace isle {
namespace {

// Runs animations against a fake clock. The default curves are linear, so expected values can be
// worked out by hand: half the progress is half the way.
class CameraAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.Start();
    // Timing reads the fake clock, so a test moves animation time on with clock.Play instead of
    // waiting.
    timing = std::make_unique<Timing>(StorageDictionary(), clock.clock());
  }

  // Plays the part of the camera view: at and zoom are the camera's state when the movement starts
  // and fill in for a from value that was left open.
  std::unique_ptr<CameraAnimation> Build(const CameraAnimationBuilder& builder, engine::Vector2 at = {},
                                         float zoom = 10) {
    return CameraAnimation::Create(*timing, &builder, at, zoom, defaults);
  }

  testing::FakeTrustedClock clock;
  std::unique_ptr<Timing> timing;
  CameraAnimationDefaults defaults{engine::AnimationCurve::Linear(0, 0, 1, 1),
                                   engine::AnimationCurve::Linear(0, 0, 1, 1),
                                   engine::AnimationCurve::Linear(0, 0, 1, 1)};
};

// Each case sets two of the exclusive channels in turn. Just the second may remain, both in the
// builder and in the animation made from it, and the zoom set afterwards must not disturb it.
TEST_F(CameraAnimationTest, TheLastPositionChannelSetWinsAndZoomCombines) {
  engine::GameObject* walker = engine::GameObject::Create("Walker");
  struct Case {
    const char* name;
    void (*set)(CameraAnimationBuilder&, engine::Transform*);
    bool move, follow, velocity;
  };
  // The three pairs form a cycle, so each channel is once the one that clears and once the one
  // that is cleared.
  const Case cases[] = {
      {"move then velocity", [](CameraAnimationBuilder& b, engine::Transform*) {
         b.SetPosition(engine::Vector2{1, 1}, {2, 2}, std::nullopt).SetVelocity({5, 0}, std::nullopt);
       }, false, false, true},
      {"velocity then follow", [](CameraAnimationBuilder& b, engine::Transform* t) {
         b.SetVelocity({5, 0}, std::nullopt).SetFollowTarget(t, engine::Vector2{1, 0});
       }, false, true, false},
      {"follow then move", [](CameraAnimationBuilder& b, engine::Transform* t) {
         b.SetFollowTarget(t, std::nullopt).SetPosition(std::nullopt, {2, 2}, std::nullopt);
       }, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraAnimationBuilder builder(1.0f);
    c.set(builder, walker->transform());
    builder.SetZoom(std::nullopt, 20, std::nullopt);
    EXPECT_EQ(builder.ToPosition.has_value(), c.move);
    EXPECT_EQ(builder.FollowTarget.get() != nullptr, c.follow);
    EXPECT_EQ(builder.Velocity.has_value(), c.velocity);
    EXPECT_EQ(builder.ToZoom, 20);
    auto animation = Build(builder);
    // A move and a follow both come out through GetPosition, so one check covers the two.
    EXPECT_EQ(animation->GetPosition().has_value(), c.move || c.follow);
    EXPECT_EQ(animation->GetVelocity().has_value(), c.velocity);
    EXPECT_EQ(animation->GetZoom(), 10);  // from the camera's zoom at the start
  }
}

TEST_F(CameraAnimationTest, EasesOnTheAnimationClockAndReportsCompletion) {
  bool completed = false;
  int calls = 0;
  CameraAnimationBuilder builder(2.0f);
  builder.SetPosition(std::nullopt, {10, 20}, std::nullopt).SetZoom(100, 50, std::nullopt);
  builder.SetFinishedCallback([&](bool done) {
    completed = done;
    ++calls;
  });
  auto animation = Build(builder, {0, 0});
  // One second of two is a progress of 0.5: x from 0 to 10 gives 5, and the zoom from 100 to 50
  // gives 75.
  clock.Play(1.0);
  EXPECT_NEAR(animation->GetProgressPercentage(), 0.5f, 1e-3);
  EXPECT_NEAR(animation->GetPosition()->x, 5, 1e-2);
  EXPECT_NEAR(*animation->GetZoom(), 75, 1e-2);
  EXPECT_FALSE(animation->GetIsFinished());
  // Ending half way reports false. The animation does not guard against being ended again, so the
  // second call below brings the count to 2; ending it just once is up to the camera view.
  animation->AnimationEnded();
  EXPECT_FALSE(completed);
  // 2.5 seconds of 2 is a progress of 1.25, yet the position is exactly the end point, because the
  // eased value is held to 1.
  clock.Play(1.5);
  EXPECT_GT(animation->GetProgressPercentage(), 1);  // not clamped
  EXPECT_TRUE(animation->GetIsFinished());
  EXPECT_EQ(*animation->GetPosition(), (engine::Vector2{10, 20}));
  animation->AnimationEnded();
  EXPECT_TRUE(completed);
  EXPECT_EQ(calls, 2);
}

TEST_F(CameraAnimationTest, WithoutADurationNothingAdvancesAndAFollowKeepsFollowing) {
  engine::GameObject* walker = engine::GameObject::Create("Walker");
  walker->transform()->SetPosition({100, 0, 0});
  CameraAnimationBuilder builder;
  builder.SetFollowTarget(walker->transform(), engine::Vector2{0, 10});
  auto animation = Build(builder, {0, 0});
  clock.Play(5);
  EXPECT_EQ(animation->GetProgressPercentage(), 0);
  // The target is (100, 10) with the offset. From (0, 0) the first read gives (10, 1), and the
  // second adds a tenth of the remaining (90, 9), which gives (19, 1.9).
  EXPECT_EQ(*animation->GetPosition(), (engine::Vector2{10, 1}));  // a tenth of the gap per call
  // Kept in a variable because each read moves the follow on: reading once for x and again for y
  // would compare two different positions.
  const engine::Vector2 second = *animation->GetPosition();
  EXPECT_FLOAT_EQ(second.x, 19);
  EXPECT_FLOAT_EQ(second.y, 1.9f);
  engine::Destroy(walker);
  clock.Play(0);
  EXPECT_EQ(*animation->GetPosition(), second);  // stays where it got to
  EXPECT_FALSE(animation->GetIsFinished());

  CameraAnimationBuilder velocity;
  velocity.SetVelocity({60, 0}, std::nullopt);
  auto glide = Build(velocity);
  // Progress stays at 0 without a duration, so the speed never eases off: 60 units a second over a
  // sixtieth of a second is 1 unit.
  clock.Play(1.0 / 60);
  EXPECT_NEAR(glide->GetVelocity()->x, 1, 1e-3);  // this frame's displacement at the start speed
}

TEST_F(CameraAnimationTest, OvershootingCurvesAreHeldToTheEnds) {
  CameraAnimationBuilder builder(1.0f);
  // The curve leaves 0..1 on both sides, with 1.5 half way and -0.5 at the end. Unheld, the
  // position would reach 15 and then -5; held, it is 10 and then 0.
  engine::AnimationCurve overshoot({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, -0.5f, 0, 0}});
  builder.SetPosition(engine::Vector2{0, 0}, {10, 0}, overshoot).SetZoom(0, 10, overshoot);
  auto animation = Build(builder);
  clock.Play(0.5);
  EXPECT_FLOAT_EQ(animation->GetPosition()->x, 10);
  EXPECT_FLOAT_EQ(*animation->GetZoom(), 10);
  clock.Play(0.5);
  EXPECT_FLOAT_EQ(animation->GetPosition()->x, 0);
}

TEST_F(CameraAnimationTest, ANullBuilderGivesNoAnimationAndANonPositiveDurationEndsAtOnce) {
  EXPECT_EQ(CameraAnimation::Create(*timing, nullptr, {}, 1, defaults), nullptr);
  // The clock is not played here, so the animation has to count as finished with no time passed.
  CameraAnimationBuilder builder(-0.5f);
  EXPECT_TRUE(Build(builder)->GetIsFinished());
}

}  // namespace
}  // namespace isle
