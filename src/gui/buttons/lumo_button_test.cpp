// The game's button on an offscreen canvas with scripted input: the click guard, the two looks
// and what switches them (its flag, canvas groups, input-disable requests), its companions and the
// small widgets that sit on buttons.
#include "src/gui/buttons/lumo_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/testing/ui_input_fixture.h"
#include "src/citylife/audio/testing/audio_rig.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/buttons/animated_toggle.h"
#include "src/gui/buttons/badge_view.h"
#include "src/gui/buttons/button_style_settings.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/buttons/lumo_button_component.h"
#include "src/gui/input/i_input_handler.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

using engine::Rect;
using engine::Vector2;

// Gives each test a canvas, the style tables and a button whose clicks and interactability changes
// go into one journal, so a test can check their order as well as their number.
class LumoButtonTest : public engine::testing::UIInputFixture {
 protected:
  void SetUp() override {
    // Pins the locale to English so the labels do not depend on the machine that runs the tests.
    // It comes before the localization reset and before anything is built.
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    UIInputFixture::SetUp();
    canvas = OverlayCanvas("Canvas");
    styles = std::make_unique<testing::KitStyles>();
  }
  void TearDown() override {
    // The scene goes first, while the localization state is still in place. The styles are a
    // member, so they last until the fixture itself is destroyed, after this method.
    UIInputFixture::TearDown();
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }

  // A green button with a label at (20, 20), 200 by 80, that writes "OK.Click" on every click.
  LumoButton* Button(engine::Transform* parent = nullptr) {
    // Without a parent the button sits directly on the canvas; the canvas group test passes a
    // panel instead.
    engine::RectTransform* rect = Place("OK", parent != nullptr ? parent : canvas->transform(), Rect{20, 20, 200, 80});
    LumoButton* button = BuildLumoButton(*rect, LumoButtonLook{}, Localization::Key("ok"));
    button->onClick.Add([this] { journal.Add("OK.Click"); });
    // Journals the effective state the event carries, which can differ from the button's own flag.
    button->InteractableChangedEvent.Add([this](bool now) { journal.Add(now ? "Interactable" : "NotInteractable"); });
    return button;
  }

  // Compares looks by sprite name. The button must have an image, which BuildLumoButton always
  // gives it.
  static std::string SpriteOf(const LumoButton* button) { return button->buttonImage()->sprite().name(); }

  std::unique_ptr<testing::KitStyles> styles;
  engine::Canvas* canvas = nullptr;
};

// Covers both halves of the click guard: the frame number and the pointer button.
TEST_F(LumoButtonTest, TwoClicksInOneFrameFireOnceAndOnlyThePrimaryButtonClicks) {
  Button();
  // The centre of the button: 20 + 200 / 2 across and 20 + 80 / 2 up or down.
  const Vector2 at{120, 60};
  // The mouse and a finger tap the button in the same frames.
  Tap(2, at, 0);
  // Both pointers would click in the same frame. The first claims it in _lastFrameClicked and the
  // second is dropped.
  Tap(2, at, 1);
  // The right and middle buttons press and release on it.
  script.PressButton(6, at, 1).ReleaseButton(7, at, 1);
  script.PressButton(9, at, 2).ReleaseButton(10, at, 2);
  // Two taps on later frames are two clicks.
  Tap(12, at);
  Tap(14, at);
  Run(18);
  // Three clicks: one from the pair of taps, none from the right and middle buttons, and one each
  // from the taps at 12 and 14.
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"OK.Click", "OK.Click", "OK.Click"}));
}

TEST_F(LumoButtonTest, ATapSoundsTheButtonsClickUnlessItCannotBePressed) {
  testing::AudioRig rig({{"Click_Button", 0.1f}});
  LumoButton* button = Button();
  Tap(2, {120, 60});
  Run(4);
  // The rig's count adds up over the whole test, so an unchanged 1 after the second tap means that
  // tap was silent.
  EXPECT_EQ(rig.Starts("Click_Button"), 1u);
  button->SetInteractable(false);
  // Script frames count from the start of the test, not from the last Run: frame 6 falls in the
  // second run of four.
  Tap(6, {120, 60});
  Run(4);
  EXPECT_EQ(rig.Starts("Click_Button"), 1u);
}

TEST_F(LumoButtonTest, ADisabledButtonShowsItsOtherLookAndIgnoresClicks) {
  LumoButton* button = Button();
  Run(1);
  EXPECT_EQ(SpriteOf(button), "ui/buttons/RectangleLarge_Green");
  button->SetInteractable(false);
  // No frame runs in between: SetInteractable leads to DoStateTransition at once, and that applies
  // the look.
  EXPECT_EQ(SpriteOf(button), "ui/buttons/RectangleLarge_Gray");
  EXPECT_EQ(button->mainText()->textStyleSettings(), styles->textStyles->Find(TextStyleType::Button_Gray));
  Tap(2, {120, 60});
  Run(4);
  button->SetInteractable(true);
  EXPECT_EQ(SpriteOf(button), "ui/buttons/RectangleLarge_Green");
  EXPECT_EQ(button->mainText()->textStyleSettings(), styles->textStyles->Find(TextStyleType::Button_Green));
  // The tap at frame 2 came while the button was disabled, so no "OK.Click" stands between the two
  // changes.
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"NotInteractable", "Interactable"}));
}

// The look follows IsInteractable(), which takes the groups into account, while interactable()
// returns just the button's flag. The test holds the two apart.
TEST_F(LumoButtonTest, ACanvasGroupAboveTakesTheLookAwayWhileTheFlagStaysSet) {
  engine::RectTransform* panel = Place("Panel", canvas->transform(), Rect{0, 0, 400, 300});
  auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
  LumoButton* button = Button(panel->transform());
  // The button hears of the group's change at once, so the sprite can be checked without running a
  // frame.
  group->SetInteractable(false);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(SpriteOf(button), "ui/buttons/RectangleLarge_Gray");
  group->SetInteractable(true);
  EXPECT_EQ(SpriteOf(button), "ui/buttons/RectangleLarge_Green");
  // The event follows the effective state too, so it fires for the group although the flag never
  // moved.
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"NotInteractable", "Interactable"}));
}

TEST_F(LumoButtonTest, StylesReplaceOnlyTheLookTheyBelongTo) {
  LumoButton* button = Button();
  button->SetInteractableStyle(ButtonStyleType::None);
  // The lookup yields no style for this value, and the overload that takes a pointer returns on
  // null, so the green look stays.
  button->SetInteractableStyle(static_cast<ButtonStyleType>(99));  // not in the table: logged
  EXPECT_EQ(SpriteOf(button), "ui/buttons/RectangleLarge_Green");

  // A new non-interactable look shows nothing until the button cannot be pressed.
  button->SetUninteractableStyle(ButtonStyleType::RectangleLarge_Red);
  // ApplySettings did run here, but it picked the interactable look, which is still green.
  EXPECT_EQ(SpriteOf(button), "ui/buttons/RectangleLarge_Green");
  button->SetInteractable(false);
  EXPECT_EQ(SpriteOf(button), "ui/buttons/RectangleLarge_Red");
  // The button is disabled at this point, so the material shows at once. It joins the red style in
  // the same look and does not replace it.
  button->SetUninteractableStyle(MaterialType::UI_TransparentGreyscale);
  EXPECT_TRUE(button->buttonImage()->material()->greyscale());
  EXPECT_TRUE(button->mainText()->material()->greyscale());

  button->SetMainTextFontSizeOverride(FontSize::Size24);
  EXPECT_EQ(button->mainText()->fontSizeSetting(), FontSize::Size24);
}

// A view whose input is switched by the request handler: here it freezes a button.
class FilteredButton : public IInputHandler {
 public:
  // Keeps a reference, so the button must outlive this object.
  FilteredButton(LumoButton& button, InputHandlerFlags flags) : _button(button), _flags(flags) {}
  // The handler matches these flags against those of a request to decide whether this view is
  // affected.
  InputHandlerFlags Flags() const override { return _flags; }
  void EnableInput() override { _button.SetInteractable(true); }
  void DisableInput() override { _button.SetInteractable(false); }

 private:
  LumoButton& _button;
  InputHandlerFlags _flags;
};

// Two requests overlap, but only one concerns the HUD. The button must stay frozen exactly as long
// as that one stands.
TEST_F(LumoButtonTest, AnInputDisableRequestFreezesAFilteredButtonUntilItsSourceWithdrawsIt) {
  LumoButton* button = Button();
  InputDisableRequestHandler handler;
  FilteredButton hud(*button, InputHandlerFlags::DefaultHUD);
  handler.RegisterInputHandler(hud);

  const InputDisableRequest levelUp(InputDisableRequestSource::HUDLevelUp,
                                    InputHandlerFlags::IslandAndWorldMap | InputHandlerFlags::HUD);
  // Carries no HUD flag, so on its own it would not touch this button.
  const InputDisableRequest dialog(InputDisableRequestSource::Dialog, InputHandlerFlags::IslandAndWorldMap);
  handler.RequestDisableInput(levelUp);
  handler.RequestDisableInput(dialog);
  Tap(2, {120, 60});
  Run(4);
  EXPECT_EQ(SpriteOf(button), "ui/buttons/RectangleLarge_Gray");

  // Another source's withdrawal does not free it; its own does.
  handler.RequestEnableInput(dialog);
  EXPECT_FALSE(button->interactable());
  handler.RequestEnableInput(levelUp);
  EXPECT_TRUE(button->interactable());
  Tap(6, {120, 60});
  Run(4);
  // The tap at frame 2 left no click because the button was frozen. Only the one at frame 6, after
  // the withdrawal, got through.
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"NotInteractable", "Interactable", "OK.Click"}));
  // Locals are destroyed in reverse order, so hud goes before handler and has to be taken off its
  // list first.
  handler.UnregisterInputHandler(hud);
}

// Checks both ways a companion learns the state: from the flag when it starts, and from the event
// afterwards.
TEST_F(LumoButtonTest, CompanionsFollowTheButton) {
  LumoButton* button = Button();
  engine::Image* icon = Box("Icon", button->transform(), Rect{0, 0, 20, 20});
  auto* color = icon->gameObject()->AddComponent<LumoButtonColor>();
  color->SetLumoButton(button);
  color->SetImage(icon);
  color->SetColors({1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1});
  engine::RectTransform* lockRect = Place("Lock", button->transform(), Rect{0, 0, 20, 20});
  auto* lock = lockRect->gameObject()->AddComponent<LumoButtonObject>();
  lock->SetLumoButton(button);
  lock->SetShowWhenInteractable(false);
  // Set before the companions have started, so they miss this event and must read the flag in
  // Start.
  button->SetInteractable(false);
  Run(1);  // they start: the variant of the button's flag
  EXPECT_FLOAT_EQ(icon->color().r, 0.5f);
  EXPECT_TRUE(lockRect->gameObject()->activeSelf());
  // From here the event alone switches them, which is why no further frame is run.
  button->SetInteractable(true);
  EXPECT_FLOAT_EQ(icon->color().r, 1);
  // The lock is set to show while the button cannot be pressed, so it disappears now.
  EXPECT_FALSE(lockRect->gameObject()->activeSelf());
}

// Zero hides the badge's own object, and the next amount has to bring it back. The font steps down
// for long numbers: 99 keeps Size24 and 1000 gets Size20.
TEST_F(LumoButtonTest, ABadgeHidesAtZeroAndShrinksForThreeDigits) {
  engine::RectTransform* rect = Place("Badge", canvas->transform(), Rect{0, 0, 40, 40});
  auto* badge = rect->gameObject()->AddComponent<BadgeView>();
  LumoText* text = BuildLumoText(*engine::RectTransform::Create("Count", rect), LumoTextLook{});
  badge->SetText(text);
  badge->SetAmount(0);
  EXPECT_FALSE(rect->gameObject()->activeSelf());
  badge->SetAmount(99);
  EXPECT_TRUE(rect->gameObject()->activeSelf());
  EXPECT_EQ(text->text(), "99");
  EXPECT_EQ(text->fontSizeSetting(), FontSize::Size24);
  badge->SetAmount(1000);
  EXPECT_EQ(text->text(), "1000");
  EXPECT_EQ(text->fontSizeSetting(), FontSize::Size20);
}

TEST_F(LumoButtonTest, AnAnimatedToggleSwitchesItsLabelsAndPlaysOnlyOnAChange) {
  engine::RectTransform* rect = Place("Toggle", canvas->transform(), Rect{0, 0, 120, 60});
  auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* tweener = rect->gameObject()->AddComponent<Tweener>();
  // The track fades the group's alpha from 0 to 1 in a straight line, so the alpha shows how far
  // the toggle has played.
  auto* track = rect->gameObject()->AddComponent<CanvasGroupAlphaTweenerTrack>();
  track->SetComponent(group);
  track->SetFrom(0.0f);
  track->SetTo(1.0f);
  track->SetDuration(0.2f);
  track->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
  tweener->AddTrack(track);
  LumoText* on = BuildLumoText(*engine::RectTransform::Create("On", rect), LumoTextLook{});
  LumoText* off = BuildLumoText(*engine::RectTransform::Create("Off", rect), LumoTextLook{});
  auto* toggle = rect->gameObject()->AddComponent<AnimatedToggle>();
  toggle->SetParts(tweener, on, off);

  toggle->ToggleInstant(false);
  EXPECT_FALSE(on->gameObject()->activeSelf());
  EXPECT_TRUE(off->gameObject()->activeSelf());
  // Off is the start of the track, so an instant switch to off leaves alpha at its From value of
  // 0.
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  toggle->ToggleAnimated(false);  // already off: not even a reset
  EXPECT_FALSE(tweener->IsPlaying());
  toggle->Toggle(true, true);
  EXPECT_TRUE(tweener->IsPlaying());
  // The labels change as soon as the toggle does, while the fade is still running.
  EXPECT_TRUE(on->gameObject()->activeSelf());
  // Enough frames for the fade to finish, so alpha must have reached its To value.
  Run(20);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST(ButtonStyleAssetCollectionTest, EveryButtonStyleHasAPictureAndItsTextStyle) {
  // Fills the style tables for as long as it lives, so it must exist before the first GetAsset.
  testing::KitStyles styles;
  // Walks the enum's own list of names, so a style added to the enum but not to the table fails
  // here without a new test.
  for (const auto& entry : EnumNames<ButtonStyleType>::kValues) {
    if (entry.value == ButtonStyleType::None) continue;
    const auto style = ButtonStyleAssetCollection::GetAsset(entry.value);
    // Stops the test on a missing style, because the next line reads through the pointer.
    ASSERT_NE(style, nullptr) << entry.name;
    // The picture's key is built from the enum name: RectangleLarge_Green must give
    // "ui/buttons/RectangleLarge_Green".
    EXPECT_EQ(style->ButtonImageKey(), "ui/buttons/" + std::string(entry.name));
  }
  EXPECT_EQ(ButtonStyleAssetCollection::GetAsset(ButtonStyleType::RectangleSmall_Red)->TextStyleSettings(),
            styles.textStyles->Find(TextStyleType::Button_Red));
}

}  // namespace
}  // namespace isle
