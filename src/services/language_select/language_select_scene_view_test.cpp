// The language selection as a player meets it: the game started offscreen at 1280x720, pressed with
// scripted taps where the buttons are drawn.
#include "src/services/language_select/language_select_scene_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/log_capture.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "engine/ui/scroll_rect.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/device/device.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/settings/settings.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/language_select/language_select_scene_button.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/storage/storage_library/storage.h"

namespace isle {
namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::testing::Centre;
using testing::FindInScene;
using testing::LoadedScenes;

// Runs the game frame by frame: scripted input goes in, and what is drawn can be read back from an
// offscreen renderer. Each step is given 1/60 second, so waits are counted in frames. Input and
// FPSLimiter are static and outlast a test, which is why both are reset before and after it.
class LanguageSelectPlayTest : public ::testing::Test {
 protected:
  LanguageSelectPlayTest() {
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // Ties input to the loop, so that scripted events are taken in as Step advances.
    loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
    FPSLimiter::ResetForTests();
    GameScenes::Register();
  }
  ~LanguageSelectPlayTest() override {
    // Input holds a pointer to the member script, so it is detached here, before the members are
    // destroyed.
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    FPSLimiter::ResetForTests();
  }

  void Run(int count) {
    for (int i = 0; i < count; ++i) loop.Step(1.0 / 60);
  }

  // Tests the condition before each step and once more after the last, so that one met by the
  // final frame still counts. The default of 900 frames is 15 seconds of game time, which bounds a
  // wait that never succeeds.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 900) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      loop.Step(1.0 / 60);
    }
    return done();
  }

  // A fresh install's start, up to the language selection drawn once.
  LanguageSelectSceneView* StartFresh() {
    engine::SceneManager::LoadScene(GameScenes::Start);
    // The outcome of the wait is not looked at here: after a timeout the lookup below gives null,
    // which the tests assert against.
    RunUntil([] { return FindInScene<LanguageSelectSceneView>(GameScenes::LanguageSelect) != nullptr; });
    Run(3);
    return FindInScene<LanguageSelectSceneView>(GameScenes::LanguageSelect);
  }

  // Pressed and let go where the object is drawn now.
  void Tap(const engine::Component* component) {
    engine::testing::ScriptTap(script, Centre(component));
    // The script plays only as the loop steps, so these frames carry out the press and release
    // before Tap returns.
    Run(4);
  }

  // Wheel steps over the list, downwards.
  void ScrollDown(LanguageSelectSceneView* view, int steps) {
    // The buttons' parent is the content that moves; its own parent is the viewport, which stays
    // put, so the pointer is over the list however far it has been scrolled.
    const Vector2 at = Centre(view->_languageSelectSceneButtonParent->parentRect());
    // The pointer arrives one frame before the wheel turns, so that the list is already under it:
    // with the script at frame 10, the move is at 11 and the scroll at 12.
    const int frame = script.frame() + 1;
    script.Move(frame, at).Scroll(frame + 1, {0, -static_cast<float>(steps)});
    Run(30);
  }

  // Gives null when no button has the identifier. Each button's culture is read unchecked, so the
  // buttons must have been initialized.
  static LanguageSelectSceneButton* ButtonOf(LanguageSelectSceneView* view, std::string_view identifier) {
    for (LanguageSelectSceneButton* button : view->buttons()) {
      if (button->culture()->Identifier() == identifier) return button;
    }
    return nullptr;
  }

  // Collects all the marked buttons in list order, so that comparing with a single name also
  // proves that no second mark is left.
  static std::vector<std::string> Checked(LanguageSelectSceneView* view) {
    std::vector<std::string> checked;
    for (LanguageSelectSceneButton* button : view->buttons()) {
      if (button->_checkmark->activeInHierarchy()) checked.push_back(button->culture()->Identifier());
    }
    return checked;
  }

  // The view has no field for this button, so it is found by its object's name; renaming that
  // object makes this return null.
  static engine::Button* ContinueButton() {
    engine::Scene scene = engine::SceneManager::GetSceneByName(GameScenes::LanguageSelect);
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
      for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
        if (button->name() == "Continue Button") return button;
      }
    }
    return nullptr;
  }

  testing::RecordedServices services;
  engine::Loop loop;
  engine::ScriptedInputSource script;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  // Declared last and so destroyed first, ahead of the loop and the renderer it was made with.
  std::unique_ptr<engine::FrameRenderer> frames;
};

TEST_F(LanguageSelectPlayTest, AFirstStartListsTheLanguagesByTheirOwnNamesWithTheCurrentOneMarked) {
  LanguageSelectSceneView* view = StartFresh();
  ASSERT_NE(view, nullptr);
  EXPECT_THAT(LoadedScenes(), ::testing::ElementsAre("LanguageSelect"));
  std::vector<std::string> names;
  for (LanguageSelectSceneButton* button : view->buttons()) names.push_back(button->_text->text());
  // Worked out from the supported cultures rather than written down, so the test follows changes
  // to the list; the order has to match too.
  std::vector<std::string> expected;
  for (const LocalizationCulture* culture : Localization::SupportedCultures()) {
    expected.push_back(Localization::Translate(culture->NativeName(), *culture));
  }
  EXPECT_EQ(names, expected);
  EXPECT_THAT(Checked(view), ::testing::ElementsAre("English"));
  EXPECT_EQ(view->_headerText->text(), "Welcome!");
  EXPECT_EQ(view->_selectLanguageText->text(), "Choose your language");
  EXPECT_EQ(view->_currentLanguageText->text(), "English");
  EXPECT_EQ(view->_continueText->text(), "Continue");
}

TEST_F(LanguageSelectPlayTest, TappingLanguagesSwitchesAtOnceAndMovesTheOneMark) {
  LanguageSelectSceneView* view = StartFresh();
  ASSERT_NE(view, nullptr);
  // Going through French makes the mark leave a row that a tap had put it on, not just the one
  // marked at the start.
  Tap(ButtonOf(view, "French"));
  EXPECT_EQ(Localization::CurrentCulture().Identifier(), "French");
  Tap(ButtonOf(view, "German"));
  EXPECT_EQ(Localization::CurrentCulture().Identifier(), "German");
  EXPECT_THAT(Checked(view), ::testing::ElementsAre("German"));
  EXPECT_EQ(view->_headerText->text(), "Willkommen!");
  EXPECT_EQ(view->_currentLanguageText->text(), "Deutsch");
  EXPECT_EQ(view->_continueText->text(), "Weiter");
  // Names stay in their own languages.
  EXPECT_EQ(ButtonOf(view, "English")->_text->text(), "English");

  // On screen: the green check mark on German's row, the white button where English's was.
  Run(1);
  // Reads the middle of the check mark's rectangle even when the mark is hidden; what shows there
  // is then the button behind it.
  auto pixelAt = [&](LanguageSelectSceneButton* button) {
    const Vector2 at = Centre(button->_checkmark->GetComponent<RectTransform>());
    return renderer->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
  };
  // Margins instead of exact values leave room for changes in the art: (60, 180, 70) passes, while
  // any grey fails because its channels are equal.
  const engine::Color32 check = pixelAt(ButtonOf(view, "German"));
  EXPECT_GT(check.g, check.r + 40);
  EXPECT_GT(check.g, check.b + 40);
  const engine::Color32 blank = pixelAt(ButtonOf(view, "English"));
  // The darkest channel decides, so the pixel has to be nearly white: (250, 250, 215) would fail.
  EXPECT_GT(std::min({blank.r, blank.g, blank.b}), 220);
}

// Arabic lies below the first screenful: the list is scrolled to it first. Once it is current the
// rows read from the right: each button's check mark comes first, and so does the continue button.
TEST_F(LanguageSelectPlayTest, ARightToLeftLanguageMirrorsTheRows) {
  LanguageSelectSceneView* view = StartFresh();
  ASSERT_NE(view, nullptr);
  LanguageSelectSceneButton* arabic = ButtonOf(view, "Arabic");
  LanguageSelectSceneButton* english = ButtonOf(view, "English");
  // The starting order, mark to the right of the name, is checked first so that the later
  // comparison proves a change.
  EXPECT_GT(Centre(english->_checkmark->GetComponent<RectTransform>()).x, Centre(english->_text).x);
  ScrollDown(view, 10);
  const auto viewport = view->_languageSelectSceneButtonParent->parentRect()->GetWorldCorners();
  const Vector2 at = Centre(arabic);
  // Corner 0 is the bottom left and corner 1 the top left, so the row's centre has to lie within
  // the viewport; otherwise the tap below would miss the button.
  ASSERT_GT(at.y, viewport[0].y);
  ASSERT_LT(at.y, viewport[1].y);
  Tap(arabic);
  ASSERT_EQ(Localization::CurrentCulture().Identifier(), "Arabic");
  Run(2);
  EXPECT_THAT(Checked(view), ::testing::ElementsAre("Arabic"));
  // English is checked as well, because the whole list follows the current culture's direction,
  // not only the row written from right to left.
  for (LanguageSelectSceneButton* button : {arabic, english}) {
    EXPECT_LT(Centre(button->_checkmark->GetComponent<RectTransform>()).x, Centre(button->_text).x)
        << button->culture()->Identifier();
  }
  EXPECT_LT(Centre(ContinueButton()).x, Centre(view->_currentLanguageText).x);
  EXPECT_EQ(view->_headerText->text(), Localization::Translate(Localization::Key("language_select.header")));
}

TEST_F(LanguageSelectPlayTest, AFirstStartReachesTheWelcomeSceneAndTheGameLeavesASaveWithTheChoice) {
  LanguageSelectSceneView* view = StartFresh();
  ASSERT_NE(view, nullptr);
  // Shows that the start really was fresh, so that the save found at the end comes from this run.
  ASSERT_FALSE(Storage::HasStorageAt(StorageController::StoragePath()));
  ScrollDown(view, 30);  // to the list's end, where Japanese is
  Tap(ButtonOf(view, "Japanese"));
  ASSERT_EQ(Localization::CurrentCulture().Identifier(), "Japanese");
  Tap(ContinueButton());
  // Both parts are needed: the loader has finished, and Welcome is the only scene left, so the
  // language selection is gone.
  ASSERT_TRUE(RunUntil([] {
    return !Loader::IsLoading() && LoadedScenes() == std::vector<std::string>{"Welcome"};
  }));
  auto* welcome = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome);
  ASSERT_NE(welcome, nullptr);
  ASSERT_NE(welcome->GetModel(), nullptr);
  EXPECT_EQ(welcome->GetModel()->GetDevice().GetSettings().CultureIdentifier(), "Japanese");

  // Two seconds of game time pass and a quit is requested before the save is looked for.
  Run(120);
  loop.RequestQuit();
  ASSERT_TRUE(Storage::HasStorageAt(StorageController::StoragePath()));
  // A new controller reads the choice back, so the check does not lean on the running game's
  // model.
  const StorageController saved{StorageClock()};
  EXPECT_EQ(saved.DeviceRoot().GetStorageDict("Settings").Get<std::string>("CultureIdentifier", ""), "Japanese");
}

TEST_F(LanguageSelectPlayTest, ASecondContinueIsRefusedAndOnceLoadingStartsNoTapIsTaken) {
  LanguageSelectSceneView* view = StartFresh();
  ASSERT_NE(view, nullptr);
  engine::testing::LogCapture log;
  view->OnContinueClicked();
  Run(1);
  // Called directly instead of tapped, so that the second request reaches the loader even with the
  // scene's input off.
  view->OnContinueClicked();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Requested scene"));
  // The button still exists and is pressed where it is drawn, yet the culture has to stay English.
  Tap(ButtonOf(view, "German"));
  EXPECT_EQ(Localization::CurrentCulture().Identifier(), "English");
}

TEST_F(LanguageSelectPlayTest, AStartWithASaveNeverShowsTheLanguageSelection) {
  StorageController(StorageClock()).Save();
  engine::SceneManager::LoadScene(GameScenes::Start);
  bool shown = false;
  RunUntil([&] {
    // Sampled before each step and remembered, since a scene that appeared briefly and was
    // unloaded would be missing at the end.
    shown = shown || engine::SceneManager::GetSceneByName(GameScenes::LanguageSelect).IsValid();
    return !Loader::IsLoading() && LoadedScenes() == std::vector<std::string>{"Welcome"};
  });
  EXPECT_FALSE(shown);
  EXPECT_THAT(LoadedScenes(), ::testing::ElementsAre("Welcome"));
  // The expectations above do not stop the test when they fail, so the scene or its model may be
  // null here.
  if (auto* welcome = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome); welcome && welcome->GetModel()) {
    welcome->GetModel()->Release();
  }
}

}  // namespace
}  // namespace isle
