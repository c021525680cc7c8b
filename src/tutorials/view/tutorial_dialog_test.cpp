/*
 * Checks the order in which the tutorial dialog's parts come and go, and what becomes of a request
 * made while an earlier one is still leaving. The fixture builds a dialog with two advisors and
 * gives the dialog, overlay, characters and balloons a scripted tweener each, which tests end
 * through FinishAnimations. Before that call a test sees a change half done, after it the settled
 * result. The left character and his bottom balloon write their state changes to a shared trail,
 * which tests clear just before the step they measure. The request's equality and its button are
 * tested without the fixture.
 */
#include "src/tutorials/view/tutorial_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "src/gui/testing/scripted_show_tweener.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/characters/character_views.h"

namespace isle {
namespace {

using Status = VisibilityStateMachine::VisibilityStatus;

using ScriptedTweener = testing::ScriptedShowTweener;

// The place is fixed at Bottom, the one Balloon() looks up, so a test that shows such a request
// reads the balloon that speaks it.
TutorialDialogRequest Say(const LocalizedString& body, AdvisorPositionType side = AdvisorPositionType::Left,
                          CharacterType character = CharacterType::Rudo) {
  return TutorialDialogRequest(side, DialogPositionType::Bottom, body, character);
}

class TutorialDialogTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the loop exists by the time the first object
  // is created.
  TutorialDialogTest() {
    Localization::ResetForTests();
    engine::GameObject* root = engine::GameObject::Create("Dialog");
    dialog = Animated(root->AddComponent<TutorialDialog>());
    TutorialDialog::Parts parts;
    parts.overlay = Animated(Child<TutorialDialogOverlay>(*root, "Overlay"));
    for (AdvisorPositionType side : {AdvisorPositionType::Left, AdvisorPositionType::Right}) {
      auto* advisor = Child<TutorialAdvisorView>(*root, "Advisor");
      TutorialAdvisorView::Parts advisorParts;
      advisorParts.positionType = side;
      advisorParts.character = Animated(Child<CharacterView>(*advisor->gameObject(), "Character"));
      // The array is walked by reference and filled in place: each slot gets a balloon of its own
      // with its own tweener.
      for (auto& balloon : advisorParts.balloons) balloon = Animated(Child<SpeechBalloonView>(*advisor->gameObject(), "Balloon"));
      advisor->SetParts(advisorParts);
      // The side's number is the index, and Advisor(side) reads the array back in the same way.
      parts.advisors[static_cast<std::size_t>(side)] = advisor;
    }
    dialog->SetParts(parts);
    // Before the dialog's own handlers, so that a change made from one is listed after it.
    Record(Character(AdvisorPositionType::Left), "character");
    Record(Balloon(AdvisorPositionType::Left), "balloon");
    dialog->Initialize();
  }
  ~TutorialDialogTest() override { Localization::ResetForTests(); }

  template <class T>
  T* Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent.transform(), false);
    return object->AddComponent<T>();
  }
  template <class T>
  T* Animated(T* machine) {
    auto tweener = std::make_unique<ScriptedTweener>();
    // The machine gets a bare pointer while the map owns the tweener. Moving the unique_ptr into
    // the map leaves the tweener at its address, so the pointer stays good.
    machine->SetTweener(tweener.get());
    tweeners[machine] = std::move(tweener);
    return machine;
  }
  // Ends every running animation, as often as they start new ones.
  void FinishAnimations() {
    // Ending one animation can start another, as the character's arrival starts his balloon, so
    // the rounds repeat until one finds nothing playing. The limit of ten ends the call even if
    // parts keep setting each other off.
    for (int round = 0; round < 10; ++round) {
      bool any = false;
      // The map is ordered by address, so an animation started by a Finish here may be met later
      // in this round or only in the next one.
      for (auto& [machine, tweener] : tweeners) {
        if (tweener->playing) {
          tweener->Finish();
          any = true;
        }
      }
      if (!any) return;
    }
  }
  TutorialAdvisorView& Advisor(AdvisorPositionType side) const {
    return *dialog->GetParts().advisors[static_cast<std::size_t>(side)];
  }
  CharacterView& Character(AdvisorPositionType side) const { return *Advisor(side).GetParts().character; }
  SpeechBalloonView& Balloon(AdvisorPositionType side) const {
    return *Advisor(side).GetParts().balloons[static_cast<std::size_t>(DialogPositionType::Bottom)];
  }
  // Every state the part reaches, in the trail.
  void Record(VisibilityStateMachine& machine, std::string name) {
    // The name is captured by value because the handler runs after this call has returned. States
    // are written as numbers: 4 is going, 1 hidden, 2 coming in and 3 standing. Each entry ends in
    // a space, which the expected strings must have too.
    machine.VisibilityStateChangedEvent.Add([this, name](Status status) {
      trail += name + ":" + std::to_string(static_cast<int>(status)) + " ";
    });
  }

  // Outlive the loop, which destroys the parts that follow them and tell them of it.
  std::string trail;
  std::map<const VisibilityStateMachine*, std::unique_ptr<ScriptedTweener>> tweeners;
  engine::Loop loop;
  TutorialDialog* dialog = nullptr;
  const LocalizedString hello = Localization::Literal("Hello");
  const LocalizedString build = Localization::Literal("Build a house");
};

TEST(TutorialDialogRequestTest, RequestsAreEqualBySpeakerPlaceTextsAndTheCodeOfTheirCallback) {
  Localization::ResetForTests();
  const auto request = [](std::string_view body) {
    return TutorialDialogRequest(AdvisorPositionType::Left, DialogPositionType::Top, Localization::Key(std::string(body)));
  };
  int presses = 0;
  // Each call evaluates the same lambda expression and so makes a new closure of the same type.
  // Two such callbacks count as equal.
  const auto withButton = [&presses](TutorialDialogRequest r) { return r.WithButton([&presses] { ++presses; }); };
  // This one captures the same counter, but a separate lambda expression has a type of its own,
  // and the requests are expected to differ.
  const auto withOtherButton = [&presses](TutorialDialogRequest r) { return r.WithButton([&presses] { presses += 2; }); };
  struct Case {
    const char* what;
    TutorialDialogRequest a;
    TutorialDialogRequest b;
    bool equal;
  };
  const Case cases[] = {
      {"the same text made twice", request("hello"), request("hello"), true},
      {"another text", request("hello"), request("bye"), false},
      {"the overlay is not compared", request("hello").WithOverlay(), request("hello"), true},
      {"a title on one only", request("hello").WithTitle(Localization::Key("t")), request("hello"), false},
      {"another side", request("hello"),
       TutorialDialogRequest(AdvisorPositionType::Right, DialogPositionType::Top, Localization::Key("hello")), false},
      {"another character", request("hello"),
       TutorialDialogRequest(AdvisorPositionType::Left, DialogPositionType::Top, Localization::Key("hello"),
                             CharacterType::WheelOfFortune),
       false},
      {"fresh callbacks of the same code", withButton(request("hello")), withButton(request("hello")), true},
      {"callbacks of other code", withButton(request("hello")), withOtherButton(request("hello")), false},
      {"a button on one only", withButton(request("hello")), request("hello"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.what;
    // Equal keys must hash alike, or an unordered set could keep both. The overlay case comes
    // through here too, so the hash may not depend on the overlay.
    if (c.equal) {
      EXPECT_EQ(std::hash<TutorialDialogRequest>()(c.a), std::hash<TutorialDialogRequest>()(c.b)) << c.what;
    }
  }
  // Three requests go in and the two equal ones share a place, which leaves 2.
  std::unordered_set<TutorialDialogRequest> set{request("hello"), request("hello"), request("bye")};
  EXPECT_EQ(set.size(), 2u);
}

TEST(TutorialDialogRequestTest, AButtonWithoutItsOwnTextContinuesAndSetButtonAddsOneOnlyWhenAsked) {
  Localization::ResetForTests();
  TutorialDialogRequest plain(AdvisorPositionType::Left, DialogPositionType::Top, Localization::Literal("x"));
  // With false the callback passed along is dropped, so the request has neither a button text nor
  // a callback.
  plain.SetButton(false, [] {});
  EXPECT_FALSE(plain.ButtonText().has_value());
  EXPECT_EQ(plain.ButtonCallback(), nullptr);
  plain.SetButton(true, [] {});
  ASSERT_TRUE(plain.ButtonText().has_value());
  // SetButton was given no text, so the button falls back to this key.
  EXPECT_EQ(*plain.ButtonText(), Localization::Key("continue_message_simple"));
  EXPECT_FALSE(plain.ShowOverlay());
  EXPECT_TRUE(plain.WithOverlay().ShowOverlay());
}

TEST_F(TutorialDialogTest, TheCharacterComesInFirstAndHisBalloonWhenHeStands) {
  // This starts only the character. The balloon's animation begins once he stands, so
  // FinishAnimations has two animations to end, the second set off by the first.
  dialog->ShowDialog(Say(hello));
  EXPECT_EQ(Character(AdvisorPositionType::Left).VisibilityState(), Status::AnimatingToShow);
  EXPECT_FALSE(Balloon(AdvisorPositionType::Left).IsVisible()) << "the balloon waits for the character";
  EXPECT_FALSE(Advisor(AdvisorPositionType::Right).IsVisible());
  FinishAnimations();
  EXPECT_EQ(Balloon(AdvisorPositionType::Left).VisibilityState(), Status::Showing);
  EXPECT_TRUE(Balloon(AdvisorPositionType::Left).IsShowingRequest(*dialog->CurrentRequest()));
  EXPECT_FALSE(dialog->GetParts().overlay->IsVisible()) << "the request asks for no overlay";

  // The same request again changes nothing.
  trail.clear();
  // This is a new object that merely compares equal to the current request, so the empty trail
  // shows that equality decides and not identity.
  dialog->ShowDialog(Say(hello));
  EXPECT_EQ(trail, "");
}

TEST_F(TutorialDialogTest, HidingAndShowingAnEqualRequestInOneFrameDoesNotBlinkAndItsButtonStillWorks) {
  int presses = 0;
  // Each call builds a fresh request with a fresh callback. The two are equal because both
  // callbacks come from this one lambda.
  const auto request = [&] { return Say(hello).WithButton([&presses] { ++presses; }); };
  dialog->ShowDialog(request());
  FinishAnimations();
  trail.clear();

  dialog->HideDialog();
  // IsShown turns false with the call itself, while the parts are still playing their way out.
  EXPECT_FALSE(dialog->IsShown());
  dialog->ShowDialog(request());
  FinishAnimations();

  EXPECT_EQ(Character(AdvisorPositionType::Left).VisibilityState(), Status::Showing);
  EXPECT_EQ(Balloon(AdvisorPositionType::Left).VisibilityState(), Status::Showing);
  // Each part began to go and was called back at once, without reaching hidden or playing in again.
  EXPECT_EQ(trail, "character:4 balloon:4 balloon:3 character:3 ");
  // Both requests carried a callback, yet one tap counts once: presses goes from 0 to 1.
  Balloon(AdvisorPositionType::Left).OnButtonClicked();
  EXPECT_EQ(presses, 1);
}

TEST_F(TutorialDialogTest, ASideChangeLetsTheOldAdvisorGoBeforeTheNewOneComes) {
  dialog->ShowDialog(Say(hello, AdvisorPositionType::Left));
  FinishAnimations();
  // Nothing is finished before the checks that follow, so they see the left advisor halfway out
  // and the new request held back.
  dialog->ShowDialog(Say(build, AdvisorPositionType::Right));
  EXPECT_EQ(Balloon(AdvisorPositionType::Left).VisibilityState(), Status::AnimatingToHide);
  EXPECT_EQ(Character(AdvisorPositionType::Left).VisibilityState(), Status::AnimatingToHide);
  EXPECT_FALSE(Advisor(AdvisorPositionType::Right).IsVisible()) << "the right one waits";
  ASSERT_TRUE(dialog->PendingRequest().has_value());

  // A newer request replaces the waiting one; there is no queue.
  const TutorialDialogRequest newer = Say(Localization::Literal("Newer"), AdvisorPositionType::Right);
  dialog->ShowDialog(newer);
  // Runs the whole chain: the left balloon and character leave, then the right character comes in,
  // and last his balloon.
  FinishAnimations();
  EXPECT_FALSE(Advisor(AdvisorPositionType::Left).IsVisible());
  EXPECT_EQ(Balloon(AdvisorPositionType::Right).VisibilityState(), Status::Showing);
  EXPECT_TRUE(Balloon(AdvisorPositionType::Right).IsShowingRequest(*dialog->CurrentRequest()));
  EXPECT_TRUE(*dialog->CurrentRequest() == newer);
}

TEST_F(TutorialDialogTest, ANewTextChangesOnlyTheBalloonAndAnotherCharacterChangesBoth) {
  dialog->ShowDialog(Say(hello));
  FinishAnimations();
  trail.clear();

  // Same speaker, same side: the balloon goes, is hidden, comes in and stands (4, 1, 2, 3), and
  // the trail has no character entry.
  dialog->ShowDialog(Say(build));
  FinishAnimations();
  EXPECT_EQ(trail, "balloon:4 balloon:1 balloon:2 balloon:3 ");
  EXPECT_EQ(Character(AdvisorPositionType::Left).CurrentCharacterType(), CharacterType::Rudo);

  trail.clear();
  // The text is unchanged, but the balloon leaves all the same because its speaker does. It is
  // hidden before the character starts to go, and the new character stands before it comes back.
  dialog->ShowDialog(Say(build, AdvisorPositionType::Left, CharacterType::WheelOfFortune));
  FinishAnimations();
  EXPECT_EQ(trail, "balloon:4 balloon:1 character:4 character:1 character:2 character:3 balloon:2 balloon:3 ");
  EXPECT_EQ(Character(AdvisorPositionType::Left).CurrentCharacterType(), CharacterType::WheelOfFortune);
}

TEST_F(TutorialDialogTest, HidingWhileTheAdvisorComesSendsHimAwayAndAShowBeforeHeIsGoneWaits) {
  // No animation is finished after this, so the hide below meets a character who is still coming
  // in.
  dialog->ShowDialog(Say(hello).WithOverlay());
  EXPECT_TRUE(dialog->GetParts().overlay->IsVisible());
  dialog->HideDialog();
  EXPECT_FALSE(dialog->GetParts().overlay->IsVisible());
  // A part stops counting as visible as soon as the hide is asked for, before its animation is
  // finished.
  EXPECT_FALSE(Character(AdvisorPositionType::Left).IsVisible());
  FinishAnimations();
  EXPECT_FALSE(Advisor(AdvisorPositionType::Left).IsVisible());
  EXPECT_FALSE(dialog->IsVisible()) << "the dialog goes with its advisor";

  dialog->ShowDialog(Say(hello, AdvisorPositionType::Right));
  FinishAnimations();
  dialog->HideDialog();
  // Asked for right after the hide, on the other side: the request has to wait until the right
  // advisor is hidden.
  dialog->ShowDialog(Say(build, AdvisorPositionType::Left));
  EXPECT_FALSE(Advisor(AdvisorPositionType::Left).IsVisible()) << "the right one is still going";
  FinishAnimations();
  // The right advisor's leaving must not take the dialog with it while a request is waiting.
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_EQ(Balloon(AdvisorPositionType::Left).VisibilityState(), Status::Showing);
  EXPECT_FALSE(Advisor(AdvisorPositionType::Right).IsVisible());
}

TEST_F(TutorialDialogTest, ABalloonWithoutAButtonAndABalloonOnItsWayOutDoNothingWhenTapped) {
  int presses = 0;
  dialog->ShowDialog(Say(hello));
  FinishAnimations();
  EXPECT_EQ(dialog->ShownButton(), nullptr);
  // The request has no callback, so this tap only has to pass without effect.
  Balloon(AdvisorPositionType::Left).OnButtonClicked();
  dialog->ShowDialog(Say(build).WithButton([&presses] { ++presses; }));
  FinishAnimations();
  Balloon(AdvisorPositionType::Left).OnButtonClicked();
  EXPECT_EQ(presses, 1);
  // A hidden balloon's button does nothing, though its texts stay while it goes.
  dialog->HideDialog();
  // FinishAnimations is not called after the hide, so the tap reaches a balloon still on its way
  // out, and the count stays at the earlier 1.
  Balloon(AdvisorPositionType::Left).OnButtonClicked();
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace isle
