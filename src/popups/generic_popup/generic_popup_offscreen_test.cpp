// The generic popup as a player meets it: drawn offscreen at 1280x720 over a town-blue screen,
// pressed with scripted taps where its buttons are drawn, closed with the back key. Screenshots of
// a generic popup and of the quit confirmation, in English and Arabic, go to the screenshot folder as popups-*.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/managers/game_quitter.h"
#include "src/foundations/back_button_handler/back_button_handler_view_game.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/generic_popup/generic_popup_body.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_modal_background.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/small_popups/small_popup_requests.h"
#include "src/popups/testing/popup_layer.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

using engine::Vector2;
using engine::testing::Centre;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Holds a whole popup layer with its loop, scripted input and offscreen renderer. The constructor
// prepares the shared services, but a test has to call Build itself before it uses view, Popup or
// Left.
class GenericPopupOffscreenTest : public ::testing::Test {
 protected:
  engine::testing::ScreenshotFolder shots;
  GenericPopupOffscreenTest() {
    // These services are static and outlive a test, so each test starts by resetting them. The
    // fixed locale makes English the starting language whatever the machine is set to.
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    FPSLimiter::ResetForTests();
    ScreenView::ResetForTests();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // Input is polled from the loop, so scripted presses take effect only while Run steps it.
    loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
    frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
    kit = std::make_unique<testing::KitStyles>();
  }
  ~GenericPopupOffscreenTest() override {
    // The destructor body runs before the members are destroyed, so input lets go of the script
    // while it still exists.
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
    FPSLimiter::ResetForTests();
  }

  // The town's place behind the popups, and the popups' layer over it.
  void Build() {
    auto style = testing::LoadedPopupStyle();
    view = testing::BuildPopupLayer(style, popup_builders::PopupTemplates(style), manager, nullptr, PopupViewModel{hud, input});
    Run(2);
  }

  void Run(int count) {
    // Each step is a sixtieth of a second: Run(30) plays half a second and Run(40) about two
    // thirds, enough for a popup to finish opening or closing.
    for (int i = 0; i < count; ++i) loop.Step(1.0 / 60);
  }

  void Tap(const engine::Component* component) {
    // The position is taken when the tap is scripted, so the component should already stand where
    // it will be pressed.
    engine::testing::ScriptTap(script, Centre(component));
    Run(3);
  }

  // Null if the view has no popup of that name or it is of another class. Left does not check for
  // this.
  GenericPopup* Popup() const { return dynamic_cast<GenericPopup*>(view->GetPopup("GenericPopup")); }
  GenericPopupButton* Left() const {
    // The left button is simply the first one found under the body, so this depends on the order
    // in which the template creates the two.
    return Popup()->Body()->gameObject()->GetComponentInChildren<GenericPopupButton>(true);
  }
  bool ShadeShown() const { return testing::ShadeShown(*view); }
  engine::Color32 Pixel(Vector2 at) const { return renderer->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y)); }

  // The models outlive the loop, whose teardown destroys the views.
  PopupManager manager;
  GameQuitter quitter;
  std::shared_ptr<HUDRegionUpdater> hud = std::make_shared<HUDRegionUpdater>();
  std::shared_ptr<InputDisableRequestHandler> input = std::make_shared<InputDisableRequestHandler>();
  std::unique_ptr<testing::KitStyles> kit;
  engine::ScriptedInputSource script;
  engine::Loop loop;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  // Built on references to the loop and the renderer, so it is declared after both and destroyed
  // before them.
  std::unique_ptr<engine::FrameRenderer> frames;
  // Not owned here, and null until Build.
  PopupManagerView* view = nullptr;
};

TEST_F(GenericPopupOffscreenTest, OkRunsItsActionOnceThenClosesAndGivesBackTheRegionsAndTheShade) {
  Build();
  // Sampled before any popup is requested, as the reference for whether the middle of the screen
  // is covered and later uncovered.
  const engine::Color32 townBlue = Pixel({kWidth / 2.0f, kHeight / 2.0f});
  int accepted = 0;
  auto request = std::make_shared<GenericPopupRequest>("test_confirm");
  request->SetTexts(Localization::Key("confirm_exit.title"), Localization::Key("confirm_exit.body"))
      .SetLeftOkButton([&] { ++accepted; })
      .SetRightCancelButton(nullptr);
  manager.RequestSinglePopup(request);
  Run(30);
  ASSERT_TRUE(Popup()->IsOpened());
  EXPECT_TRUE(ShadeShown());
  EXPECT_TRUE(hud->IsHidden(HUDRegionType::ShopButton));
  // The last part is the name given to the request's constructor.
  EXPECT_EQ(ScreenView::CurrentScreen(), "generic_Default_test_confirm");
  // The window covers the middle of the screen.
  EXPECT_NE(Pixel({kWidth / 2.0f, kHeight / 2.0f}).b, townBlue.b);

  LumoButton* ok = Left()->ShownButton();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->mainText()->text(), "OK");
  Tap(ok);
  // The first tap has run three frames by now, so the popup is still on its way out. The count
  // below has to stay at 1.
  Tap(ok);  // pressed again while it closes
  Run(40);
  EXPECT_EQ(accepted, 1);
  // From here on, everything that opening changed must be undone: the queue, the popup object, its
  // background, the shade, the hidden regions, the picture and the screen name.
  EXPECT_FALSE(manager.IsPopupRequested(request));
  EXPECT_FALSE(Popup()->gameObject()->activeSelf());
  EXPECT_FALSE(view->gameObject()->GetComponentInChildren<PopupModalBackground>(true)->IsShown());
  EXPECT_FALSE(ShadeShown());
  EXPECT_TRUE(hud->CurrentFlags().IsEmpty());
  const engine::Color32 after = Pixel({kWidth / 2.0f, kHeight / 2.0f});
  EXPECT_EQ(after.b, townBlue.b);
  EXPECT_EQ(ScreenView::CurrentScreen(), "");
}

TEST_F(GenericPopupOffscreenTest, APopupThatCannotBeDismissedIgnoresTheBackKeyAndTheShade) {
  Build();
  // The popup layer does not bring a back key handler, so the test adds one. It gets the quitter
  // as well, since the same key can ask to quit the game.
  auto* back = engine::GameObject::Create("Back Button")->AddComponent<BackButtonHandlerViewGame>();
  back->Initialize(quitter, *view);
  int closed = 0;
  auto request = std::make_shared<GenericPopupRequest>("test_blocking");
  request->SetTexts(Localization::Key("error"), Localization::Key("social_code_error"))
      .SetDismissable(PopupDismissableType::None, [&] { ++closed; })
      .SetLeftOkButton(nullptr);
  manager.RequestSinglePopup(request);
  Run(30);
  script.KeyPress(script.frame() + 1, engine::KeyCode::Escape);
  Run(3);
  // The shade lies over the whole screen; a corner of it is pressed.
  const int frame = script.frame() + 1;
  script.Press(frame, {20, 20}).Release(frame + 1, {20, 20});
  Run(30);
  EXPECT_TRUE(manager.IsPopupRequested(request));
  EXPECT_TRUE(Popup()->IsOpened());
  // The blocking popup also has to swallow the key: passing it on would raise the quit dialog over
  // it.
  EXPECT_FALSE(quitter.HasQuitGameRequest());
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(Popup()->Body()->gameObject()->GetComponentInChildren<GenericPopupButton>(true) == nullptr);

  // A dismissable one closes on the back key, without its closed action.
  request->SetDismissable(PopupDismissableType::All, [&] { ++closed; });
  // The request is already on screen when its setting changes, so this passes only if the new
  // value takes effect without reopening the popup.
  script.KeyPress(script.frame() + 1, engine::KeyCode::Escape);
  Run(40);
  EXPECT_FALSE(manager.IsPopupRequested(request));
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(ShadeShown());
}

TEST_F(GenericPopupOffscreenTest, AnActionThatClosesItsOwnPopupAndOpensAnotherLeavesTheNewOneShowing) {
  Build();
  auto second = std::make_shared<GenericPopupRequest>("second");
  second->SetTexts(Localization::Key("error"), Localization::Key("social_code_error")).SetLeftOkButton(nullptr);
  auto first = std::make_shared<GenericPopupRequest>("first");
  first->SetTexts(Localization::Key("confirm_exit.title"), Localization::Key("confirm_exit.body"))
      .SetLeftOkButton([&] {
        manager.ClosePopup(first, true);
        manager.RequestInActiveSequence(second);
      });
  manager.RequestSinglePopup(first);
  first.reset();  // the queue and the popup hold it from now on
  Run(30);
  Tap(Left()->ShownButton());
  Run(30);
  ASSERT_TRUE(manager.IsShowingPopup());
  EXPECT_EQ(manager.TopPopupRequest(), second);
  // One popup object serves both requests, so being on top of the queue is not enough: the object
  // must also hold the second request and still be open.
  EXPECT_EQ(Popup()->Request(), second);
  EXPECT_TRUE(Popup()->IsOpened());
  EXPECT_TRUE(ShadeShown());
}

// The name picks the dialog and the language its culture; both also become part of the file name
// and the test's name.
struct Shot {
  const char* name;
  const char* language;
};

// A class of its own keeps the parameters to the screenshot test; the plain tests of the base
// fixture are not repeated for each shot.
class PopupScreenshotOffscreenTest : public GenericPopupOffscreenTest, public ::testing::WithParamInterface<Shot> {};

// The small popups have no buttons to check; their screenshots are for a person to look at.
TEST_F(GenericPopupOffscreenTest, TheSpinnerAndAboutUsPopupsAreDrawn) {
  Build();
  auto spinner = std::make_shared<SpinnerPopupRequest>("purchase_wait", Localization::Key("wait"));
  manager.RequestSinglePopup(spinner);
  Run(40);
  ASSERT_TRUE(renderer->Screenshot(shots / "popups-spinner-en.png"));
  EXPECT_TRUE(view->TopPopup()->IsOpened());
  EXPECT_FALSE(view->TopPopup()->CanPressBackButton());
  // The spinner refuses the back key, so it is taken away through the manager before the next
  // popup is requested.
  manager.RemovePopupRequest(spinner, true);
  manager.RequestSinglePopup(std::make_shared<AboutUsPopupRequest>());
  Run(40);
  ASSERT_TRUE(renderer->Screenshot(shots / "popups-about-en.png"));
  EXPECT_EQ(ScreenView::CurrentScreen(), "popup_about_us");
}

TEST_P(PopupScreenshotOffscreenTest, IsDrawnFinished) {
  const Shot shot = GetParam();
  // Set before Build, so that the layer is created in the language of the shot. The fixture's
  // constructor has already reset it, and its destructor resets it again for the next test.
  if (std::string(shot.language) == "ar") Localization::SetCulture(LanguageType::Arabic);
  Build();
  std::shared_ptr<GenericPopupRequest> request;
  if (std::string(shot.name) == "quit") {
    // The real quit dialog is taken from the quitter, so the shot shows what the game itself would
    // request.
    request = quitter.GetPopupRequest();
  } else {
    request = std::make_shared<GenericPopupRequest>("screenshot");
    // This one fills the optional places too: subtitle, second body, small picture and both
    // buttons. The texts are borrowed from other dialogs.
    request->SetTexts(Localization::Key("about_us.title"), Localization::Key("about_us.body"),
                      Localization::Key("confirm_exit.title"))
        .SetBody2(Localization::Key("social_code_error"))
        .SetIcon("icons/info", std::string("icons/check"))
        .SetLeftOkButton(nullptr)
        .SetRightCancelButton(nullptr);
  }
  manager.RequestSinglePopup(request);
  Run(40);
  // The shot of "generic" in "ar" becomes popups-generic-ar.png.
  const std::string path = shots / (std::string("popups-") + shot.name + "-" + shot.language + ".png");
  ASSERT_TRUE(renderer->Screenshot(path));
  LumoButton* ok = Left()->ShownButton();
  ASSERT_NE(ok, nullptr);
  // Compared with the translation and not with a fixed "OK", because the label depends on the
  // language.
  EXPECT_EQ(ok->mainText()->text(), Localization::Translate(Localization::Key("ok")));
  // The green OK button is drawn green where it stands.
  const engine::Color32 green = Pixel(Centre(ok) + Vector2{0, 20});
  // Comparing two channels tells green from red without tying the test to an exact shade.
  EXPECT_GT(green.g, green.r);
}

// The last argument names the cases, such as generic_en. GoogleTest accepts only letters, digits
// and underscores there and needs each name to be unique, so new shots have to keep to that.
INSTANTIATE_TEST_SUITE_P(Shots, PopupScreenshotOffscreenTest,
                         ::testing::Values(Shot{"generic", "en"}, Shot{"generic", "ar"}, Shot{"quit", "en"},
                                           Shot{"quit", "ar"}),
                         [](const auto& info) { return std::string(info.param.name) + "_" + info.param.language; });

}  // namespace
}  // namespace isle
