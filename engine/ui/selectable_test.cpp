// Buttons and their looks: colour tints and sprite swaps through the pointer's states, canvas
// groups that take interaction away, and the submit key.
#include "engine/ui/selectable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/testing/ui_input_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = Selectable::SelectionState;

// The button covers x 100 to 200 and y 100 to 150, so the point {150, 125} used throughout is its
// centre and {10, 10} is clear of it. The fade is set to zero so that a tint can be read on the
// frame its state changes; a test about fading sets its own colours.
class SelectableTest : public testing::UIInputFixture {
 protected:
  void SetUp() override {
    UIInputFixture::SetUp();
    canvas = OverlayCanvas("Canvas");
    button = MakeButton("Button", canvas->transform(), {100, 100, 100, 50});
    ColorBlock instant;
    instant.fadeDuration = 0;
    button->SetColors(instant);
  }

  // Four pixels fill the 2x2 texture. Each call makes a texture of its own.
  Sprite SolidSprite(Color32 color) {
    return Sprite::Create(renderer->CreateTexture(2, 2, std::vector<Color32>(4, color)));
  }

  Canvas* canvas = nullptr;
  Button* button = nullptr;
};

TEST_F(SelectableTest, TheTintFollowsHoverPressSelectionAndInteractability) {
  const ColorBlock& c = button->colors();
  struct Step {
    const char* what;
    int frame;
    State state;
    Color tint;
  };
  script.Move(1, {10, 10}).Move(2, {150, 125}).Press(3, {150, 125}).Release(4, {150, 125}).Move(5, {10, 10});
  const Step steps[] = {
      {"away", 1, State::Normal, c.normalColor},
      {"over", 2, State::Highlighted, c.highlightedColor},
      {"pressed", 3, State::Pressed, c.pressedColor},
      {"released: it is selected now", 4, State::Selected, c.selectedColor},
      {"left, still selected", 5, State::Selected, c.selectedColor},
  };
  // Plays frame 0, before the script's first entry. From here each Run(1) in the loop plays one
  // scripted frame, so the steps must stay in the script's order.
  Run(1);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Run(1);
    EXPECT_EQ(button->currentSelectionState(), s.state);
    EXPECT_EQ(button->targetGraphic()->canvasRendererColor(), s.tint);
  }
  // No frame runs between this call and the checks: the disabled tint and the dropped selection
  // must both be there when the setter returns.
  button->SetInteractable(false);
  EXPECT_EQ(button->targetGraphic()->canvasRendererColor(), c.disabledColor);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);  // a disabled control lets go of the selection
}

TEST_F(SelectableTest, TintsFadeInUnscaledTime) {
  ColorBlock slow;
  slow.fadeDuration = 0.5f;
  slow.highlightedColor = {0, 0, 0, 1};
  button->SetColors(slow);
  script.Move(1, {150, 125});
  // Frames 0 and 1: the pointer arrives on the second, which starts the fade while the clock still
  // runs.
  Run(2);
  Time::SetTimeScale(0);
  Run(15);  // a quarter second of the half second, with the game's clock stopped
  const float halfway = button->targetGraphic()->canvasRendererColor().r;
  // The wide band leaves room for a frame more or less in when the fade began.
  EXPECT_GT(halfway, 0.3f);
  EXPECT_LT(halfway, 0.7f);
  // With the 15 frames before, 35 have run, past the 30 that half a second takes.
  Run(20);
  // The scale is set through a static call, not on the fixture, so the test puts it back itself.
  // The checks above are EXPECTs, so a failure there still reaches this line.
  Time::SetTimeScale(1);
  EXPECT_EQ(button->targetGraphic()->canvasRendererColor(), slow.highlightedColor);
}

TEST_F(SelectableTest, SpriteSwapShowsEachStatesSprite) {
  SpriteState sprites;
  sprites.highlightedSprite = SolidSprite({255, 0, 0, 255});
  sprites.pressedSprite = SolidSprite({0, 255, 0, 255});
  sprites.disabledSprite = SolidSprite({0, 0, 255, 255});
  button->SetTransition(Selectable::Transition::SpriteSwap);
  button->SetSpriteState(sprites);
  Image* image = button->image();
  const Sprite own = SolidSprite({255, 255, 255, 255});
  // Set after the transition, so the swapped sprites must lie over the image's own sprite and not
  // replace it.
  image->SetSprite(own);
  script.Move(1, {150, 125}).Press(2, {150, 125});
  Run(2);
  EXPECT_EQ(image->overrideSprite(), sprites.highlightedSprite);
  Run(1);
  EXPECT_EQ(image->overrideSprite(), sprites.pressedSprite);
  // The script never releases the press, so the disabled sprite must win over the pressed one.
  button->SetInteractable(false);
  EXPECT_EQ(image->overrideSprite(), sprites.disabledSprite);
  button->gameObject()->SetActive(false);
  EXPECT_EQ(image->overrideSprite(), own);  // a control switched off forgets its state
}

TEST_F(SelectableTest, AGroupThatTakesAwayInteractionDisablesTheButtonButStillCatchesTaps) {
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  // IsInteractable() takes the groups above into account, while interactable() is the button's own
  // flag, which the group leaves alone.
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(button->targetGraphic()->canvasRendererColor(), button->colors().disabledColor);
  Tap(1, {150, 125});
  Run(3);
  EXPECT_THAT(journal.Take(), IsEmpty());
  group->SetInteractable(true);
  EXPECT_TRUE(button->IsInteractable());
  // Frames 0 to 2 are spent, so this tap falls on frames 4 and 5, inside the next Run(3).
  Tap(4, {150, 125});
  Run(3);
  EXPECT_THAT(journal.Take(), ElementsAre("Button.Click"));
}

TEST_F(SelectableTest, OnlyThePrimaryButtonClicksAndReturnSubmitsTheSelectedButton) {
  // Pointer button 1 goes down and up over the button and must add no click.
  script.PressButton(1, {150, 125}, 1).ReleaseButton(2, {150, 125}, 1);
  script.KeyPress(3, KeyCode::Return);  // nothing selected yet
  Tap(5, {150, 125});
  script.KeyPress(8, KeyCode::Return);
  Run(10);
  // One click comes from the tap on frames 5 and 6, which also selects the button, and one from
  // Return on frame 8.
  EXPECT_THAT(journal.Take(), ElementsAre("Button.Click", "Button.Click"));
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), button->gameObject());
}

TEST_F(SelectableTest, AListenerMayDestroyItsButton) {
  // Runs while the click is still being handled, so the button goes away under its own caller. The
  // second tap then lands where it was and must add nothing.
  button->onClick.Add([&] { Destroy(button->gameObject()); });
  Tap(1, {150, 125});
  Tap(3, {150, 125});
  Run(5);
  EXPECT_THAT(journal.Take(), ElementsAre("Button.Click"));
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace engine
