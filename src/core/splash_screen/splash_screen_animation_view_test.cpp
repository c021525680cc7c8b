/*
 * Steps a real engine loop by hand to check how the clips' timing, the group's alpha and the
 * reported states fit together.
 */
#include "src/core/splash_screen/splash_screen_animation_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "src/core/scene_loading/views/fade_group.h"

namespace isle {
namespace {

using State = SplashScreenAnimationView::State;
using ::testing::ElementsAre;

// The intro lasts 0.5 s and the outro 0.25 s. Steps of 0.25 s are exact in binary floating point,
// so each clip ends on the expected step.
TEST(SplashScreenAnimationViewTest, IntroAndOutroEndByThemselvesAndReportEachState) {
  engine::Loop loop;
  engine::GameObject* object = engine::GameObject::Create("Splash");
  auto* group = object->AddComponent<FadeGroup>();
  auto* view = object->AddComponent<SplashScreenAnimationView>();
  view->Initialize(group, 0.5f, 0.25f);
  std::vector<State> states;
  view->LoadingStateChangedEvent.Add([&](State state) { states.push_back(state); });

  view->StartIntroAnimation();
  EXPECT_EQ(view->PlayingClip(), "IntroAnimation");
  EXPECT_EQ(group->alpha(), 0.0f);
  loop.Step(0.25);
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  EXPECT_EQ(view->LoadingState(), State::Intro);
  // Elapsed time now equals the clip's length, which already counts as its end.
  loop.Step(0.25);
  EXPECT_EQ(view->LoadingState(), State::Loading);
  EXPECT_EQ(group->alpha(), 1.0f);

  // The outro must be started by hand, as SetOutroFollowsIntro was left off.
  view->StartOutroAnimation();
  EXPECT_EQ(view->PlayingClip(), "OutroAnimation");
  loop.Step(0.25);
  EXPECT_EQ(view->LoadingState(), State::Finished);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_THAT(states, ElementsAre(State::Intro, State::Loading, State::Outro, State::Finished));
  EXPECT_EQ(view->PlayingClip(), "");
}

}  // namespace
}  // namespace isle
