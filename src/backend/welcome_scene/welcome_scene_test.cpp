// The title screen as a player meets it: the town's start drawn offscreen at 1280x720 and driven
// with scripted taps. Screenshots in English and Arabic go to the screenshot folder as welcome-*.png.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/cloud_storage/conflict_resolver.h"
#include "src/backend/vardel/vardel_cloud_saving_api.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/backend/welcome_scene/welcome_scene_cross_promo_icons_view.h"
#include "src/backend/welcome_scene/welcome_scene_popup_manager_view.h"
#include "src/backend/welcome_scene/welcome_scene_social_buttons.h"
#include "src/backend/welcome_scene/welcome_view.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/core/model/device/device.h"
#include "src/core/model/device/user_details_cache.h"
#include "src/core/managers/game_quitter.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"
#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/settings/settings.h"
#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"
#include "src/core/scene_loading/scene_requests/model_loading_services.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/scene_steps.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup_body.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/generic_popup/generic_popup_welcome.h"
#include "src/popups/support_form_popup/support_form_popup.h"
#include "src/services/localization/localization.h"
#include "src/services/performance_monitor/performance_listener.h"
#include "src/services/performance_monitor/performance_listener_view.h"
#include "src/services/localization/system_locale.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

using engine::Vector2;
using engine::testing::LogCapture;
using ::testing::ElementsAre;
using testing::FindInScene;
using testing::LoadedScenes;

constexpr int kWidth = 1280;

std::vector<engine::GameObject*> Children(engine::Transform* transform) {
  std::vector<engine::GameObject*> children;
  for (int i = 0; i < transform->childCount(); ++i) children.push_back(transform->GetChild(i)->gameObject());
  return children;
}

// Asks for activeSelf, so a child counts as shown even while a parent is inactive; the order is
// the sibling order that the social buttons set.
std::vector<std::string> ActiveChildNames(engine::Transform* transform) {
  std::vector<std::string> names;
  for (engine::GameObject* child : Children(transform)) {
    if (child->activeSelf()) names.push_back(child->name());
  }
  return names;
}
constexpr int kHeight = 720;

// A step the model load waits for, failing once the model is built.
class FailingRemoteConfiguration : public ModelLoadingServices {
 public:
  // Yields once before it throws, so the failure comes out of a resumed routine, in the middle of
  // the load, and not from the first call.
  engine::Routine SyncRemoteConfiguration() override {
    co_yield nullptr;
    throw std::runtime_error("remote configuration answered nonsense");
  }
};

// Runs the start scene on a hand-stepped loop: taps and keys come from a script, frames go to an
// offscreen renderer and opened URLs are collected in a list. The scene moves on only when a test
// steps the loop, so each wait is a number of frames.
class WelcomeSceneTest : public ::testing::Test {
 protected:
  engine::testing::ScreenshotFolder shots;
  // The scenes have to be registered before one can be loaded, and the screen view and input are
  // reset because they are static state that an earlier test may have left behind.
  WelcomeSceneTest() {
    GameScenes::Register();
    ScreenView::ResetForTests();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // Reads the script on the loop's poll event, so scripted input has an effect only while the
    // loop steps.
    loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
    frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
    // Answering true reports the URL as opened, so the support form's mail link ends up in the
    // list and no mail app starts.
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  // Undoes the static hooks here because the opener captures this and the input source points at a
  // member, and both would dangle once the fixture is gone.
  ~WelcomeSceneTest() override {
    engine::Application::SetUrlOpener(nullptr);
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    if (auto model = GameBootstrapper::TryGetModelFromSceneRequest()) model->Release();
  }

  // One step is a thirtieth of a second, so Run(30) is one second of scene time.
  void Run(int count) {
    for (int i = 0; i < count; ++i) loop.Step(1.0 / 30);
  }
  void RunUntilIdle() { testing::StepUntilLoaded(loop, 1.0 / 30); }
  // A failed assertion in here returns from this helper alone; the calling test goes on.
  void StartWelcome() {
    engine::SceneManager::LoadScene(GameScenes::Start);
    RunUntilIdle();
    ASSERT_THAT(LoadedScenes(), ElementsAre("Welcome"));
  }

  // The tap is only scripted at first; the three steps let the loop read it and the UI react
  // before the caller checks anything.
  void TapAt(Vector2 at) {
    engine::testing::ScriptTap(script, at);
    Run(3);
  }
  // The centre is worked out at the time of the call, so the component has to be in its final
  // place by then.
  void Tap(const engine::Component* component) { TapAt(engine::testing::Centre(component)); }

  WelcomeView* View() const { return FindInScene<WelcomeView>(GameScenes::Welcome); }
  // The support form with a message typed, drawn, then cancelled.
  void ShotSupportForm(const char* name) {
    auto* popups = FindInScene<WelcomeScenePopupManagerView>(GameScenes::Welcome);
    popups->ShowSupportFormPopup();
    Run(30);
    SupportFormPopupWelcome* form = popups->SupportFormPopup();
    ASSERT_TRUE(form->IsOpen());
    form->gameObject()->GetComponentInChildren<engine::InputField>()->SetText(
        "The town stopped loading after the update, my harbour is gone.");
    Run(5);
    EXPECT_TRUE(renderer->Screenshot(shots / name));
    Tap(testing::NamedInScene<LumoButton>(GameScenes::Welcome, "Cancel Button"));
    Run(30);
    EXPECT_FALSE(form->IsOpen());
  }
  static LumoButton* ButtonNamed(const std::string& name) { return testing::NamedInScene<LumoButton>(GameScenes::Welcome, name); }
  // The overlay is reached as the parent of the play button, which the lookup finds even while the
  // overlay is inactive.
  engine::GameObject* Hud() const { return ButtonNamed("Play Button")->gameObject()->transform()->parent()->gameObject(); }

  testing::RecordedServices services;
  engine::ScriptedInputSource script;
  engine::Loop loop;
  AntiCheatDateTime& trusted = AntiCheatDateTime::StartForRun();
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  // Built on loop and renderer, so it is declared after them and destroyed before them.
  std::unique_ptr<engine::FrameRenderer> frames;
  std::vector<std::string> opened;
};

TEST_F(WelcomeSceneTest, WithASaveTheIntroEndsInThePlayButtonWhichLoadsTheTownOnce) {
  StorageController(StorageClock()).Save();
  StartWelcome();
  WelcomeView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->HasGameCrashed());
  EXPECT_FALSE(Hud()->activeSelf());
  EXPECT_EQ(ScreenView::CurrentScreen(), "welcome_scene");

  // The intro's length in frames plus 40 more, about 1.3 seconds, which leaves room for the cast
  // rounding down and for the overlay to appear.
  Run(static_cast<int>(WelcomeView::AnimationDuration * 30) + 40);
  ASSERT_TRUE(Hud()->activeInHierarchy());
  LumoButton* play = ButtonNamed("Play Button");
  EXPECT_EQ(play->mainText()->text(), "Play");
  // The balance data shows YouTube, Instagram, Facebook and Discord, in that order.
  auto* social = FindInScene<WelcomeSceneSocialButtons>(GameScenes::Welcome);
  EXPECT_THAT(ActiveChildNames(social->transform()), ElementsAre("YouTube", "Instagram", "Facebook", "Discord"));

  Tap(play);
  Tap(play);  // a second tap while the town loads
  RunUntilIdle();
  // A single Game scene in the list means that the second tap brought in no further one.
  EXPECT_THAT(LoadedScenes(), ElementsAre("Game"));
  EXPECT_EQ(FindInScene<GameBootstrapper>(GameScenes::Game)->GetModel(), GameBootstrapper::TryGetModelFromSceneRequest());
}

TEST_F(WelcomeSceneTest, ATapDuringTheIntroShowsTheOverlayOnTheNextFrame) {
  StorageController(StorageClock()).Save();
  StartWelcome();
  Run(10);
  ASSERT_FALSE(Hud()->activeSelf());
  // At 1280x720 this is the point (640, 576), halfway across and at four fifths of the height. The
  // overlay was still hidden just before.
  TapAt({kWidth / 2.0f, kHeight * 0.8f});
  EXPECT_TRUE(Hud()->activeSelf());
}

TEST_F(WelcomeSceneTest, WithoutAModelPlayShowsTheCrashNoticeWhoseButtonsReachSupportAndRestart) {
  StorageController(StorageClock()).Save();
  // Put in place before the start, so that the first load fails and the title comes up without a
  // model.
  ModelLoadingServices::Set(std::make_shared<FailingRemoteConfiguration>());
  LogCapture log;
  StartWelcome();
  // Taken out again right after the failed load, since the restart at the end of the test needs
  // the usual services to succeed.
  ModelLoadingServices::Set(nullptr);
  WelcomeView* view = View();
  ASSERT_TRUE(view->HasGameCrashed());
  Run(static_cast<int>(WelcomeView::AnimationDuration * 30) + 40);
  // No game, so no balance data for the social buttons.
  EXPECT_TRUE(ActiveChildNames(FindInScene<WelcomeSceneSocialButtons>(GameScenes::Welcome)->transform()).empty());

  Tap(ButtonNamed("Play Button"));
  Run(30);
  auto* popups = FindInScene<WelcomeScenePopupManagerView>(GameScenes::Welcome);
  GenericPopupWelcome* notice = popups->GenericPopup();
  ASSERT_TRUE(notice->IsOpen());
  EXPECT_EQ(popups->TopPopup(), notice);
  EXPECT_EQ(ScreenView::CurrentScreen(), "generic_Default_model_crash_notice");
  // The order matters below: the notice's left button is [0] and its right one [1]. The same
  // objects are used again when the notice is reopened.
  std::vector<GenericPopupButton*> buttons = notice->gameObject()->GetComponentsInChildren<GenericPopupButton>(true);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->ShownButton()->mainText()->text(), "Contact us");
  EXPECT_EQ(buttons[1]->ShownButton()->mainText()->text(), "Restart");

  // Contact us opens the scene's own support form; only a message of 50 characters reaches the mail app.
  Tap(buttons[0]->ShownButton());
  Run(30);
  SupportFormPopupWelcome* form = popups->SupportFormPopup();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->IsOpen());
  EXPECT_FALSE(notice->IsOpen());
  EXPECT_EQ(popups->TopPopup(), form);
  EXPECT_EQ(ScreenView::CurrentScreen(), "support_form");
  EXPECT_TRUE(opened.empty());
  auto* field = form->gameObject()->GetComponentInChildren<engine::InputField>();
  LumoButton* send = testing::NamedInScene<LumoButton>(GameScenes::Welcome, "Send Button");
  ASSERT_NE(field, nullptr);
  ASSERT_NE(send, nullptr);
  // 49 characters is one short of the limit; the message set next has 62.
  field->SetText(std::string(49, 'a'));
  Run(2);
  EXPECT_FALSE(send->IsInteractable());
  field->SetText("The town stopped loading after the update, my harbour is gone.");
  Run(2);
  EXPECT_TRUE(send->IsInteractable());
  Tap(send);
  Run(30);
  ASSERT_EQ(opened.size(), 1u);
  // rfind at position 0 tests for a prefix. No blank may be left in the link, so the message must
  // have been encoded, and one of its words shows that it is in there.
  EXPECT_EQ(opened[0].rfind("mailto:", 0), 0u);
  EXPECT_EQ(opened[0].find(' '), std::string::npos);
  EXPECT_NE(opened[0].find("harbour"), std::string::npos);
  EXPECT_FALSE(form->IsOpen());
  EXPECT_EQ(popups->TopPopup(), nullptr);

  // Play again (the click was let go), then restart: the model is built anew behind the splash.
  Tap(ButtonNamed("Play Button"));
  Run(30);
  ASSERT_TRUE(notice->IsOpen());
  Tap(buttons[1]->ShownButton());
  RunUntilIdle();
  // The cast gives null for another kind of request. Its model being set shows that the load
  // filled in what the failed start had left null.
  auto* request = dynamic_cast<WelcomeSceneRequest*>(Loader::LastSceneRequest().get());
  ASSERT_NE(request, nullptr);
  ASSERT_NE(request->GetModel(), nullptr);
  EXPECT_THAT(LoadedScenes(), ElementsAre("Welcome"));
  EXPECT_FALSE(View()->HasGameCrashed());
  request->GetModel()->Release();
}

// The back key on the title screen asks to quit in the scene's own popup, with a game or without one,
// and a second press closes that popup and takes the request back.
class WelcomeSceneBackKeyTest : public WelcomeSceneTest, public ::testing::WithParamInterface<bool> {};

// The parameter says whether the model loads; both runs press the same keys and expect the same
// popup.
TEST_P(WelcomeSceneBackKeyTest, AsksToQuitInTheScenesPopupAndTakesItBack) {
  const bool withGame = GetParam();
  StorageController(StorageClock()).Save();
  if (!withGame) ModelLoadingServices::Set(std::make_shared<FailingRemoteConfiguration>());
  StartWelcome();
  ModelLoadingServices::Set(nullptr);
  std::shared_ptr<Model> model = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome)->GetModel();
  ASSERT_EQ(model != nullptr, withGame);
  Run(static_cast<int>(WelcomeView::AnimationDuration * 30) + 40);
  auto* popups = FindInScene<WelcomeScenePopupManagerView>(GameScenes::Welcome);
  ASSERT_EQ(popups->TopPopup(), nullptr);

  // Scheduled for the next script frame, ahead of what the script has already reached.
  script.KeyPress(script.frame() + 1, engine::KeyCode::Escape);
  Run(20);
  ASSERT_NE(popups->TopPopup(), nullptr);
  EXPECT_EQ(ScreenView::CurrentScreen(), "generic_Default_quit_game_confirm");
  // The quit request is held by the model, so without one only the popup can be checked.
  if (model) {
    EXPECT_TRUE(model->GetGameQuitter().HasQuitGameRequest());
  }
  EXPECT_TRUE(renderer->Screenshot(shots / (withGame ? "welcome-quit-confirm.png" : "welcome-quit-confirm-no-game.png")));

  script.KeyPress(script.frame() + 1, engine::KeyCode::Escape);
  Run(20);
  EXPECT_EQ(popups->TopPopup(), nullptr);
  if (model) {
    EXPECT_FALSE(model->GetGameQuitter().HasQuitGameRequest());
  }
}

// Runs the test twice, with false for no game and true for a loaded one.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutAGame, WelcomeSceneBackKeyTest, ::testing::Bool());

// The frame-rate watch's anti-aliasing switch follows the game's listener while the title shows, and
// leaving the scene turns anti-aliasing off without touching what the listener saved.
TEST_F(WelcomeSceneTest, AntiAliasingFollowsTheGamesListenerUntilTheSceneGoes) {
  StorageController(StorageClock()).Save();
  StartWelcome();
  std::shared_ptr<Model> model = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome)->GetModel();
  ASSERT_NE(model, nullptr);
  PerformanceListener& listener = model->GetGame()->AntiAliasingPerformanceListener();
  // Puts a known value in place, so that the later change to EnabledSamples must come from the
  // listener.
  engine::Application::SetAntiAliasing(0);
  listener.DisableFeature(0);
  EXPECT_EQ(engine::Application::antiAliasing(), 0);
  listener.EnableFeature();
  EXPECT_EQ(engine::Application::antiAliasing(), AntiAliasingPerformanceView::EnabledSamples);

  Run(static_cast<int>(WelcomeView::AnimationDuration * 30) + 40);
  Tap(ButtonNamed("Play Button"));
  RunUntilIdle();
  ASSERT_THAT(LoadedScenes(), ElementsAre("Game"));
  // Off again although the listener still counts the feature as active: leaving the scene changes
  // the application's setting, not the game's.
  EXPECT_EQ(engine::Application::antiAliasing(), 0);
  EXPECT_TRUE(listener.IsFeatureActive());
}

// A cloud save the player's account chose while the title shows starts its game at once, and the
// scene's frame-rate pieces follow that game, not the one it replaced.
TEST_F(WelcomeSceneTest, ACloudSavePickedOnTheTitleStartsItsGameAndTheViewsFollowIt) {
  StorageController(StorageClock()).Save();
  StartWelcome();
  std::shared_ptr<Model> model = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome)->GetModel();
  ASSERT_NE(model, nullptr);
  Game* before = model->GetGame();
  // The level before any XP is earned, which is also the level inside the cloud save.
  const std::int32_t cloudLevel = before->XPLevel().Level();
  // The cloud save is a snapshot of this very storage, compressed before the town below gains XP,
  // so the two differ in level.
  CloudGameState cloud;
  cloud.SaveGameBlob = VardelStringCompression::CompressToBase64(
      StorageController::StorageToString(model->GetStorageController().CloudStorageRoot()));
  before->Balance().EarnCurrencies(Currency::XPCurrency(before->XPLevel().GetXpRequiredForLevel(4)), {});
  testing::CollectReachedLevels(*before);
  // Without this gap the level check further down could not tell the cloud town from the local
  // one.
  ASSERT_GT(before->XPLevel().Level(), cloudLevel);

  CloudStorage& storage = model->GetForever().GetGameServer().VardelServer().CloudStorage();
  // State and result are stored before the event fires, since the event itself carries the
  // solution but not the save.
  storage.LastCloudGameState = cloud;
  storage.LastResolutionResult = ConflictSolution::PickCloud;
  storage.ConflictResolutionCompleteEvent.Fire(ConflictSolution::PickCloud);
  // Read straight after Fire without a step of the loop, so the game has to be replaced within the
  // event.
  Game* loaded = model->GetGame();
  ASSERT_NE(loaded, nullptr);
  // The old game is freed before the new one is built and may leave it its address: the level tells
  // which town is loaded.
  EXPECT_EQ(loaded->XPLevel().Level(), cloudLevel);
  EXPECT_EQ(storage.LastResolutionResult, ConflictSolution::None);

  // Goes through the loaded game's listener, so it fails if the view still hangs on the replaced
  // one.
  loaded->AntiAliasingPerformanceListener().DisableFeature(0);
  EXPECT_EQ(engine::Application::antiAliasing(), 0);
  loaded->AntiAliasingPerformanceListener().EnableFeature();
  EXPECT_EQ(engine::Application::antiAliasing(), AntiAliasingPerformanceView::EnabledSamples);
  // The title's play button takes the loaded town into the game scene.
  Run(static_cast<int>(WelcomeView::AnimationDuration * 30) + 40);
  Tap(ButtonNamed("Play Button"));
  RunUntilIdle();
  ASSERT_THAT(LoadedScenes(), ElementsAre("Game"));
  EXPECT_EQ(model->GetGame(), loaded);
}

TEST_F(WelcomeSceneTest, ScreenshotsInEnglishAndArabic) {
  // A player the older server knows: the title shows the player id, never the key it comes from.
  const std::string key = "00112233445566778899aabbccddeeff";
  {
    // The inner scope ends this controller's life before the start reads the storage.
    StorageController saved{StorageClock()};
    saved.DeviceRoot().GetStorageDict("Device").Set("UserKey", std::string_view(key));
    // The older server's last answer, which the next start takes the ids from.
    const std::string answer = "userId = 5\nuserKey = " + key + "\n";
    saved.ForeverRoot().GetStorageDict("GameServer").GetStorageDict("WebService").Set("LastResponse", std::string_view(answer));
    saved.Save();
  }
  StartWelcome();
  Run(static_cast<int>(WelcomeView::AnimationDuration * 30) + 60);
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-title-en.png"));
  std::vector<std::string> texts;
  for (engine::GameObject* root : engine::SceneManager::GetSceneByName(GameScenes::Welcome).GetRootGameObjects()) {
    // Inactive objects are left out, so these are the texts of what is on the screen.
    for (LumoText* text : root->GetComponentsInChildren<LumoText>(false)) texts.push_back(text->text());
  }
  EXPECT_THAT(texts, ::testing::Contains("Support ID: " + UserDetailsCache::PlayerIdOf(key)));
  // Looks through all the collected texts, not just the info bar, for the raw key and prints the
  // one that holds it.
  for (const std::string& text : texts) EXPECT_EQ(text.find(key), std::string::npos) << text;
  ShotSupportForm("welcome-support-form-en.png");
  std::shared_ptr<Model> model = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome)->GetModel();
  // The player picked Arabic last time: the scene is built again in it.
  model->GetDevice().GetSettings().SwitchLanguage("Arabic", false);
  // The request carries the existing model, so the switched language survives into the rebuilt
  // scene.
  FindInScene<WelcomeSceneLoader>(GameScenes::Welcome)->LoadScene(std::make_shared<WelcomeSceneRequest>(model));
  RunUntilIdle();
  Run(static_cast<int>(WelcomeView::AnimationDuration * 30) + 60);
  EXPECT_EQ(ButtonNamed("Play Button")->mainText()->text(), "العب");
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-title-ar.png"));
  ShotSupportForm("welcome-support-form-ar.png");
  // The language is static state; without the reset later tests could run in Arabic.
  Localization::ResetForTests();
}

// The social buttons and the cross-promotion pick, on their own.
class WelcomePartsTest : public ::testing::Test {
 protected:
  engine::Loop loop;
};

TEST_F(WelcomePartsTest, SocialButtonsFollowTheConfiguredOrderAndSkipTypesWithoutAButton) {
  engine::GameObject* row = engine::GameObject::Create("Row");
  auto* social = row->AddComponent<WelcomeSceneSocialButtons>();
  std::vector<engine::GameObject*> buttons;
  // The creation order matches the parameters of SetButtons, and the button named Discord goes
  // into the x slot, which is where type Discord is looked up.
  for (const char* name : {"YouTube", "Instagram", "Facebook", "Discord"}) {
    buttons.push_back(engine::GameObject::Create(name, row->transform()));
  }
  social->SetButtons(buttons[0], buttons[1], buttons[2], buttons[3]);
  struct Case {
    std::vector<SocialMediaType> types;
    std::vector<std::string> shown;
    bool logged;
  };
  // The first case keeps the order of creation, the second turns Facebook and Discord round, and
  // the third asks for a type without a button, which shows nothing and is logged.
  const Case cases[] = {
      {{SocialMediaType::YouTube, SocialMediaType::Instagram}, {"YouTube", "Instagram"}, false},
      {{SocialMediaType::Discord, SocialMediaType::Facebook}, {"Discord", "Facebook"}, false},
      {{SocialMediaType::X}, {}, true},
  };
  // The cases run on the same component, so the later ones also show that the buttons of the case
  // before are hidden again.
  for (const Case& c : cases) {
    LogCapture log;
    social->Initialize(WelcomeSceneSocialButtonsProperties(c.types));
    EXPECT_EQ(ActiveChildNames(row->transform()), c.shown);
    // Compares in both directions: the error must be there for X and absent for the others.
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "[WelcomeSceneSocialButtons] Could not find button of type 'X'"),
              c.logged);
  }
}

class Ad : public ICrossPromoAd {
 public:
  Ad(std::string name, bool valid, bool installed) : _name(std::move(name)), _valid(valid), _installed(installed) {}
  std::string DisplayName() const override { return _name; }
  bool IsValid() const override { return _valid; }
  bool IsInstalled() const override { return _installed; }

 private:
  std::string _name;
  bool _valid;
  bool _installed;
};

TEST_F(WelcomePartsTest, TheCrossPromotionIconShowsTheFirstGameNotInstalled) {
  using Ads = WelcomeSceneCrossPromoIconsView::Ads;
  const Ads ads{std::make_shared<Ad>("First", true, true), std::make_shared<Ad>("Second", true, false)};
  EXPECT_EQ(WelcomeSceneCrossPromoIconsView::GetSingleItem(ads)->DisplayName(), "Second");
  const Ads installed{std::make_shared<Ad>("Only", true, true)};
  EXPECT_EQ(WelcomeSceneCrossPromoIconsView::GetSingleItem(installed)->DisplayName(), "Only");
  EXPECT_EQ(WelcomeSceneCrossPromoIconsView::GetSingleItem({}), nullptr);

  // Without a model (no game) the list is empty and the view stays hidden.
  engine::GameObject* object = engine::GameObject::Create("Cross Promo");
  auto* view = object->AddComponent<WelcomeSceneCrossPromoIconsView>();
  // The ads are handed in on purpose: without a model even valid ones are ignored, so Show has
  // nothing to pick and hides the object.
  view->Initialize(nullptr, ads);
  view->Show();
  EXPECT_FALSE(object->activeSelf());
  EXPECT_TRUE(view->IconViews().empty());
}

}  // namespace
}  // namespace isle
