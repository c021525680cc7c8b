/*
 * Drives the state machine with a scripted animation that ends when the test says so, then with
 * the real tweener stepped by the loop, and checks the state, the object's activity and the order
 * of events. The fixture records the machine's state changes in states from its creation on.
 * ActivatableBehaviour is tested apart, with a view that writes its starts and stops into a
 * string.
 */
#include "src/gui/visibility/visibility_state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "src/gui/visibility/activatable_behaviour.h"
#include "src/gui/testing/scripted_show_tweener.h"
#include "src/gui/visibility/i_show_tweener.h"
#include "engine/ui/canvas_group.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"

namespace isle {
namespace {

using Status = VisibilityStateMachine::VisibilityStatus;

using ScriptedTweener = testing::ScriptedShowTweener;

class CountingMachine : public VisibilityStateMachine {
 public:
  int shown = 0;
  int hidden = 0;

 protected:
  void OnShown() override { ++shown; }
  void OnHidden() override { ++hidden; }
};

class VisibilityStateMachineTest : public ::testing::Test {
 public:
  VisibilityStateMachineTest() {
    object = engine::GameObject::Create("Balloon");
    machine = object->AddComponent<CountingMachine>();
    machine->VisibilityStateChangedEvent.Add([this](Status status) { states.push_back(status); });
  }

  // What the machine reaches outlives the loop, which destroys the machine.
  ScriptedTweener tweener;
  std::vector<Status> states;
  engine::Loop loop;
  engine::GameObject* object = nullptr;
  CountingMachine* machine = nullptr;
};

TEST_F(VisibilityStateMachineTest, ShowAndHidePlayTheAnimationAndEndOnTheirStates) {
  machine->SetTweener(&tweener);
  machine->Show();
  EXPECT_EQ(machine->VisibilityState(), Status::AnimatingToShow);
  EXPECT_TRUE(machine->IsVisible());
  EXPECT_FALSE(tweener.reversed);
  machine->Show();  // already on its way
  tweener.Finish();
  EXPECT_EQ(machine->shown, 1);

  machine->Hide();
  EXPECT_FALSE(machine->IsVisible());
  EXPECT_TRUE(object->activeSelf());  // still playing out
  EXPECT_EQ(tweener.at, "end");
  EXPECT_TRUE(tweener.reversed);
  machine->Hide();
  tweener.Finish();
  EXPECT_FALSE(object->activeSelf());
  // At least one, as switching the object off runs OnDisable, which hides again: SetHidden is
  // entered twice and OnHidden may count 2, while states gets Hidden once.
  EXPECT_GE(machine->hidden, 1);
  EXPECT_EQ(states, (std::vector<Status>{Status::AnimatingToShow, Status::Showing, Status::AnimatingToHide,
                                         Status::Hidden}));
}

TEST_F(VisibilityStateMachineTest, ReversingARunningAnimationJumpsToTheOtherEnd) {
  machine->SetTweener(&tweener);
  machine->Show();
  // This Hide comes in AnimatingToShow and goes straight to SetHidden without a play in reverse,
  // so AnimatingToHide is missing from states.
  machine->Hide();
  EXPECT_EQ(machine->VisibilityState(), Status::Hidden);
  EXPECT_EQ(tweener.at, "start");
  EXPECT_FALSE(tweener.playing);
  EXPECT_EQ(states, (std::vector<Status>{Status::AnimatingToShow, Status::Hidden}));

  machine->ShowInstant();
  machine->Hide();
  machine->Show();
  EXPECT_EQ(machine->VisibilityState(), Status::Showing);
  EXPECT_EQ(tweener.at, "end");
  // One from ShowInstant and one from the jump out of AnimatingToHide; the first Show was cut off
  // before OnShown.
  EXPECT_EQ(machine->shown, 2);
}

// From None, Hide takes the path of a shown view: the animation is put at its end and played back
// from there.
TEST_F(VisibilityStateMachineTest, ANewMachineToldToHidePlaysInReverseFromTheShownEnd) {
  machine->SetTweener(&tweener);
  machine->Hide();
  EXPECT_EQ(machine->VisibilityState(), Status::AnimatingToHide);
  EXPECT_EQ(tweener.at, "end");
  tweener.Finish();
  EXPECT_EQ(machine->VisibilityState(), Status::Hidden);
}

// A component added to an inactive object gets no Awake, so SetTweener there keeps the pointer
// without subscribing; of the two machines given the animation, one is on its event.
TEST_F(VisibilityStateMachineTest, OnlyAWokenMachineFollowsItsAnimation) {
  engine::GameObject* asleep = engine::GameObject::Create("Inactive");
  asleep->SetActive(false);
  asleep->AddComponent<CountingMachine>()->SetTweener(&tweener);
  engine::Destroy(asleep);
  loop.Step(0.1);
  machine->SetTweener(&tweener);
  EXPECT_EQ(tweener.finished.Count(), 1u);
  // No Show came first: the finished event alone takes the machine from None to Showing.
  tweener.Finish();  // reaches the woken machine only
  EXPECT_EQ(machine->VisibilityState(), Status::Showing);
}

TEST_F(VisibilityStateMachineTest, WithoutAnAnimationEveryChangeIsInstant) {
  machine->Hide();
  EXPECT_EQ(machine->VisibilityState(), Status::Hidden);
  EXPECT_FALSE(object->activeSelf());
  machine->Toggle(true, false);
  EXPECT_EQ(machine->VisibilityState(), Status::Showing);
  EXPECT_TRUE(object->activeSelf());
  machine->Toggle(false, true);
  EXPECT_EQ(machine->VisibilityState(), Status::Hidden);
  EXPECT_EQ(states, (std::vector<Status>{Status::Hidden, Status::Showing, Status::Hidden}));
}

// Switching the parent off runs the child's OnDisable, whose SetHidden also clears the child's own
// active flag; that is why the parent's return does not bring it back.
TEST_F(VisibilityStateMachineTest, DeactivatingAnAncestorMidAnimationLeavesItHiddenAtTheStart) {
  engine::GameObject* parent = engine::GameObject::Create("Panel");
  object->transform()->SetParent(parent->transform());
  machine->SetTweener(&tweener);
  machine->Show();
  parent->SetActive(false);
  EXPECT_EQ(machine->VisibilityState(), Status::Hidden);
  EXPECT_EQ(tweener.at, "start");
  EXPECT_FALSE(object->activeSelf());

  // It comes back only when told.
  parent->SetActive(true);
  EXPECT_FALSE(object->activeInHierarchy());
  machine->ShowInstant();
  EXPECT_TRUE(object->activeInHierarchy());
}

TEST_F(VisibilityStateMachineTest, AStateMovedOnFromTheCallbackIsWhatTheEventCarries) {
  class Bouncing : public VisibilityStateMachine {
   protected:
    void OnStateChanged(VisibilityStatus status) override {
      if (status == VisibilityStatus::Showing) HideInstant();
    }
  };
  auto* bouncing = engine::GameObject::Create("Pling")->AddComponent<Bouncing>();
  std::vector<Status> seen;
  bouncing->VisibilityStateChangedEvent.Add([&](Status status) { seen.push_back(status); });
  // Showing is stored, the callback hides and that inner change raises Hidden; back in the outer
  // change the state is read again and Hidden is raised once more. Showing is never heard, and
  // SetShowing skips OnShown.
  bouncing->ShowInstant();
  EXPECT_EQ(bouncing->VisibilityState(), Status::Hidden);
  EXPECT_EQ(seen, (std::vector<Status>{Status::Hidden, Status::Hidden}));
}

class WorkingView : public ActivatableBehaviour {
 public:
  bool canShow = true;
  std::string work;

 protected:
  bool CanShow() const override { return canShow; }
  void ShowInternal() override { work += "start "; }
  void HideInternal() override { work += "stop "; }
};

TEST(ActivatableBehaviourTest, TheWorkRunsWhileTheWishToShowMeetsAnActiveObject) {
  engine::Loop loop;
  engine::GameObject* object = engine::GameObject::Create("Timer");
  object->SetActive(false);
  auto* view = object->AddComponent<WorkingView>();

  view->Show();
  view->Show();
  EXPECT_EQ(view->work, "");
  view->canShow = false;  // asked by Show only
  // OnEnable looks at the remembered wish and not at CanShow, so the work starts though canShow is
  // false by now.
  object->SetActive(true);
  EXPECT_EQ(view->work, "start ");
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(view->work, "start stop start ");
  view->Hide();
  view->Hide();
  EXPECT_EQ(view->work, "start stop start stop ");

  // A show that CanShow refused still stops on hide.
  view->Show();
  // The refused Show has still set the wish, so Hide runs HideInternal: the last two stops follow
  // each other with no start between.
  view->Hide();
  EXPECT_EQ(view->work, "start stop start stop stop ");
}

// The in-house tweener as the show animation, stepped by the loop: a fade of the view's group.
TEST_F(VisibilityStateMachineTest, TheTweenerPlaysTheShowAndTheHideOverTime) {
  auto* group = object->AddComponent<engine::CanvasGroup>();
  auto* fade = object->AddComponent<Tweener>();
  auto* track = object->AddComponent<CanvasGroupAlphaTweenerTrack>();
  track->SetComponent(group);
  track->SetFrom(0.0f);
  track->SetTo(1.0f);
  track->SetDuration(0.25f);
  track->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
  fade->AddTrack(track);
  machine->SetShowAnimation(fade);

  machine->Show();
  EXPECT_EQ(machine->VisibilityState(), Status::AnimatingToShow);
  // A linear fade over 0.25 seconds stands near 0.4 after one step of 0.1; the three steps that
  // follow bring the time to 0.4, past the end.
  loop.Step(0.1);
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 1.0f);
  for (int i = 0; i < 3; ++i) loop.Step(0.1);
  EXPECT_EQ(machine->VisibilityState(), Status::Showing);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_EQ(machine->shown, 1);

  machine->Hide();
  loop.Step(0.1);
  EXPECT_EQ(machine->VisibilityState(), Status::AnimatingToHide);
  EXPECT_LT(group->alpha(), 1.0f);
  EXPECT_TRUE(object->activeSelf());
  for (int i = 0; i < 3; ++i) loop.Step(0.1);
  EXPECT_EQ(machine->VisibilityState(), Status::Hidden);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha(), 0);

  // Shown again from the hidden end; a hide half way jumps back to it.
  machine->Show();
  // The fade has begun but not ended here, so Hide takes the jump and alpha is back at 0 without
  // waiting for a step.
  loop.Step(0.1);
  machine->Hide();
  EXPECT_EQ(machine->VisibilityState(), Status::Hidden);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_EQ(states, (std::vector<Status>{Status::AnimatingToShow, Status::Showing, Status::AnimatingToHide,
                                         Status::Hidden, Status::AnimatingToShow, Status::Hidden}));
}

}  // namespace
}  // namespace isle
