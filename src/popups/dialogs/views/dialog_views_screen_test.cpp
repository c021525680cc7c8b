// The dialog views drawn offscreen for a dialog of the test's own: the banner before the first line,
// the characters at their places with the silent one darkened, the bubble beside the speaker, one view
// kept across lines, a line without a view logged, and the quit confirmation that finds no dialog.
#include "src/popups/dialogs/views/dialog_views.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/screen_fixture.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/dialogs/views/dialog_views_builder.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// SetUp replaces the settings stored under this type and TearDown puts them back, so both tests
// run the fixture's own three lines.
constexpr DialogType kType = DialogType::CatchingCrooks_Fail;

// One character stands on the left and one on the right, and just one of them talks: with
// leftTalks true the left one speaks and the right one is silent. No character is given for the
// middle, which the first test checks.
DialogLineSettingsAsset Line(const char* text, bool leftTalks) {
  DialogLineSettingsAsset line;
  line.DialogLocalizationKey = text;
  line.Characters = {{{"characters/Rudo", "vuza"}, DialogCharacterPositionType::Left, leftTalks},
                     {{"characters/CurrencyTrader", "vuza"}, DialogCharacterPositionType::Right, !leftTalks}};
  return line;
}

class DialogViewsScreenTest : public engine::testing::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.16f, 0.38f, 0.56f, 1});
    // Copied before SetAsset below replaces the entry; TearDown could not restore it otherwise.
    shipped = *DialogSettingsAssetCollection::GetAsset(kType);
    DialogSettingsAsset asset;
    asset.BannerLocalizationKey = "catch_the_crooks";
    asset.DialogLines = {Line("catching_crooks_dialog_start_1", true), Line("catching_crooks_dialog_start_2", false),
                         Line("catching_crooks_dialog_go", true)};
    // A kind of line that no view draws.
    asset.DialogLines[2].VisualisationType = static_cast<DialogVisualisationType>(7);
    DialogSettingsAssetCollection::SetAsset(kType, asset);
    engine::Scene scene = engine::SceneManager::GetActiveScene();
    view = dialog_views_builder::Build(scene);
    ASSERT_NE(view, nullptr);
    // The view gets the same managers the fixture holds, so a test can drive it through dialogs
    // and read the effects back from popups, input and hud.
    view->Initialize(dialogs, popups, input, hud);
    // The cast gives null if the first configured view is of another kind, and the assertion then
    // ends the set-up before a test can use it.
    full = dynamic_cast<FullDialogView*>(view->GetParts().dialogVisualisationTypeSettings.front().dialogView);
    ASSERT_NE(full, nullptr);
  }
  void TearDown() override {
    // The collection is shared by the whole process, so the test's lines would otherwise leak into
    // later tests.
    DialogSettingsAssetCollection::SetAsset(kType, shipped);
    ScreenFixture::TearDown();
  }

  // Places follow the order left, right, middle: 0, 1 and 2.
  DialogCharacterView* At(std::size_t place) const { return full->GetParts().characterViews[place].dialogCharacterView; }
  std::string Shown() const { return full->GetTextParts().dialogText->text(); }
  // Expected texts go through the same translation as the shown ones, so the tests don't depend on
  // the wording.
  static std::string Text(const char* key) { return Localization::Translate(Localization::Key(key)); }

  // Declared before dialogs, which is constructed from it, and so also destroyed after it.
  PopupManager popups;
  DialogManager dialogs{popups, nullptr};
  std::shared_ptr<InputDisableRequestHandler> input = std::make_shared<InputDisableRequestHandler>();
  std::shared_ptr<HUDRegionUpdater> hud = std::make_shared<HUDRegionUpdater>();
  DialogSettingsAsset shipped;
  DialogManagerView* view = nullptr;
  FullDialogView* full = nullptr;
  engine::testing::ScreenshotFolder shots;
};

TEST_F(DialogViewsScreenTest, TheBannerComesFirstThenOneViewSaysEachLineAndRestsAfterTheEnd) {
  EXPECT_FALSE(view->gameObject()->activeSelf()) << "the view rests while no dialog runs";
  dialogs.StartDialog(kType, {}, true, {}, true);
  ASSERT_TRUE(view->gameObject()->activeSelf());
  // Input and HUD are already blocked while the banner shows, before a single line is visible.
  EXPECT_TRUE(input->IsInputDisabled(InputHandlerFlags::IslandInput));
  EXPECT_TRUE(hud->IsHidden(HUDRegionType::ShopButton));
  EXPECT_TRUE(view->GetParts().banner->IsShowing());
  EXPECT_FALSE(full->gameObject()->activeSelf()) << "the characters wait for the banner";
  Run(45);
  ASSERT_TRUE(full->gameObject()->activeInHierarchy());
  EXPECT_EQ(Shown(), Text("catching_crooks_dialog_start_1"));
  EXPECT_TRUE(At(0)->IsTalking());
  EXPECT_TRUE(At(1)->IsActive() && !At(1)->IsTalking());
  EXPECT_FALSE(At(2)->IsActive()) << "nobody stands in the middle";
  // The bubble is moved by re-parenting it to the speaker's own anchor, so its parent tells whose
  // line it is.
  EXPECT_EQ(full->GetParts().dialogTransform->transform()->parent(), At(0)->DialogParent()->transform());
  EXPECT_TRUE(full->GetParts().skipButton->gameObject()->activeSelf());
  frames->RequestScreenshot(shots / "dialog-first-line.png");
  Run(1);

  // The next line re-fills the same view, now with the right one speaking.
  full->OnContinueClicked();
  EXPECT_TRUE(full->gameObject()->activeSelf());
  EXPECT_EQ(Shown(), Text("catching_crooks_dialog_start_2"));
  EXPECT_TRUE(At(1)->IsTalking() && !At(0)->IsTalking());
  EXPECT_EQ(full->GetParts().dialogTransform->transform()->parent(), At(1)->DialogParent()->transform());
  Run(20);
  frames->RequestScreenshot(shots / "dialog-second-line.png");
  Run(1);

  // A line that no view draws is logged; the last line's view stays as it was.
  {
    // The capture lives just for this block, so the error must come from this click and not from
    // the earlier lines.
    engine::testing::LogCapture log;
    full->OnContinueClicked();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There are no suitable"));
  }
  EXPECT_EQ(Shown(), Text("catching_crooks_dialog_start_2"));
  // The undrawn third line doesn't end the dialog, so the skip below still has something to end.
  ASSERT_TRUE(dialogs.HasActiveDialog());

  view->OnSkipDialogClicked();
  EXPECT_FALSE(dialogs.HasActiveDialog());
  // Input and HUD come back at once with the skip, while the view is given further steps before it
  // must be inactive.
  EXPECT_FALSE(input->IsInputDisabled(InputHandlerFlags::IslandInput));
  EXPECT_FALSE(hud->IsHidden(HUDRegionType::ShopButton));
  Run(30);
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(DialogViewsScreenTest, ConfirmingTheQuitQuitsTheRunningDialogAndAfterItsEndNothing) {
  int quits = 0;
  // The first pass confirms while the dialog runs, taking quits from 0 to 1. The second ends the
  // dialog behind the open confirmation, so confirming finds nothing to quit and quits stays 1.
  for (const bool endedFirst : {false, true}) {
    SCOPED_TRACE(endedFirst);
    dialogs.StartDialog(kType, {}, true, [&] { ++quits; }, true);
    ASSERT_TRUE(dialogs.HasActiveDialog());
    view->OnQuitDialogClicked();
    // Clicking quit only asks: the dialog goes on until the left button's action runs.
    auto request = std::dynamic_pointer_cast<GenericPopupRequest>(popups.TopPopupRequest());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->AnalyticsScreenName(), DialogManagerView::QuitScreenName);
    ASSERT_TRUE(request->LeftButton().has_value());
    if (endedFirst) dialogs.ActiveDialog()->SkipDialog();
    request->LeftButton()->Action();
    // The action is called directly rather than by a click, so the test closes the popup itself
    // before the next pass.
    popups.ClosePopup(request, true);
    EXPECT_FALSE(dialogs.HasActiveDialog());
    EXPECT_EQ(quits, 1) << "only the dialog still running is quit";
    Run(2);
  }
}

}  // namespace
}  // namespace isle
