/*
 * Drives the handler with scripted Escape presses and checks what reaches a shared journal. The
 * fixture wires the popups, the handler and a real GameQuitter; StackHandler stands for a scene by
 * answering from a plain vector. Each press travels from the script through Input::Poll to the
 * handler's Update, so the tests compare the journal's exact entries and their order.
 */
#include "src/foundations/back_button_handler/back_button_handler_view_base.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "src/core/managers/game_quitter.h"
#include "src/foundations/back_button_handler/back_button_receiver.h"

namespace isle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Popup : IBackButtonReceiver {
  std::string name;
  std::vector<std::string>* journal = nullptr;
  void OnBackButtonPressed() override { journal->push_back(name + " back"); }
};

// A scene's handler over a stack of open popups; the quit confirmation, when opened, is pushed.
class StackHandler : public BackButtonHandlerViewBase {
 public:
  using BackButtonHandlerViewBase::Initialize;
  // Bottom to top: the last element is the one that gets the key.
  std::vector<Popup*> open;
  std::vector<std::string>* journal = nullptr;
  Popup* confirmation = nullptr;
  bool confirmationQueued = false;  // requested, not shown (it waits in the queue)

 protected:
  IBackButtonReceiver* GetTopReceiver() override { return open.empty() ? nullptr : open.back(); }
  // Journals the call even when nothing is pushed, so a test can tell an attempt to open from a
  // popup that shows.
  void OpenQuitGamePopup() override {
    journal->push_back("open quit");
    if (!confirmationQueued) open.push_back(confirmation);
  }
};

class BackButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // Input has to be polled from the loop, or the scripted presses would never reach GetKeyDown.
    loop.PollEvent.Add([] { engine::Input::Poll(); });
    handler = engine::GameObject::Create("Back")->AddComponent<StackHandler>();
    handler->journal = &journal;
    for (Popup* p : {&first, &second, &quit}) p->journal = &journal;
    first.name = "first";
    second.name = "second";
    quit.name = "quit";
    handler->confirmation = &quit;
  }
  // Input is static and was given the fixture's script, so the pointer is cleared before the
  // script is destroyed.
  void TearDown() override { engine::Input::SetSource(nullptr); }

  void Back(int times) {
    for (int i = 0; i < times; ++i) {
      script.KeyPress(script.frame(), engine::KeyCode::Escape);
      // Two steps per press leave a frame between presses, so that the next one counts as a new
      // key-down.
      loop.Step(1.0 / 60);
      loop.Step(1.0 / 60);
    }
  }

  // The quitter belongs to the game, which outlives the scene and its handler.
  std::vector<std::string> journal;
  // Members are destroyed in reverse order: the quitter, the popups and the journal outlast the
  // loop.
  GameQuitter quitter;
  Popup first, second, quit;
  engine::Loop loop;
  engine::ScriptedInputSource script;
  StackHandler* handler = nullptr;
};

TEST_F(BackButtonTest, NothingHappensBeforeInitialisation) {
  Back(1);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_FALSE(quitter.HasQuitGameRequest());
}

TEST_F(BackButtonTest, TheMostRecentPopupGetsTheKey) {
  handler->Initialize(quitter);
  handler->open = {&first, &second};
  Back(1);
  EXPECT_THAT(journal, ElementsAre("second back"));
}

TEST_F(BackButtonTest, WithNoPopupTheQuitIsRequestedOnceAndThenTheConfirmationHasTheKey) {
  handler->Initialize(quitter);
  // The first press finds an empty stack and requests the quit, whose event pushes the
  // confirmation; the second finds it on top and goes there instead of requesting again.
  Back(2);
  EXPECT_THAT(journal, ElementsAre("open quit", "quit back"));
  EXPECT_TRUE(quitter.HasQuitGameRequest());
}

TEST_F(BackButtonTest, AnOpenRequestWithNothingShowingOpensTheConfirmationAgain) {
  handler->Initialize(quitter);
  handler->confirmationQueued = true;
  // The event journals the first "open quit" but pushes nothing, so the press finds no receiver
  // and an open request, and journals the second.
  quitter.RequestQuitGame();
  Back(1);
  EXPECT_THAT(journal, ElementsAre("open quit", "open quit"));
}

TEST_F(BackButtonTest, AHandlerOfTheNextSceneShowsAnOpenRequestAtOnceAndLetsGoWhenDestroyed) {
  quitter.RequestQuitGame();
  handler->Initialize(quitter);
  EXPECT_THAT(journal, ElementsAre("open quit"));
  engine::Destroy(handler->gameObject());
  // The step lets the destruction run OnDestroy, which is what empties the event.
  loop.Step(1.0 / 60);
  EXPECT_TRUE(quitter.RequestQuitGameEvent.Empty());
}

}  // namespace
}  // namespace isle
