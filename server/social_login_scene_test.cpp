// The user-name account's forms as a player meets them, on the real server on a free port and the
// game drawn offscreen: a new player opens the sign-in, goes on to registering, is stopped by the terms,
// registers, plays, and the cloud save arrives. The forms' pictures go to the test's screenshot folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/testing/taps.h"
#include "engine/ui/toggle.h"
#include "server/game_server.h"
#include "server/testing/scene_play.h"
#include "server/storage/sqlite_storage.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/social/social_login_manager.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/cloud_storage_conflict_popup/cloud_storage_conflict_popup.h"
#include "src/popups/link_device_popup/link_device_popups.h"
#include "src/popups/settings_popup/settings_popup_request.h"
#include "src/popups/vardel_login_popup/vardel_login_popups.h"
#include "src/backend/vardel/vardel_utils.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currency.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;

// Given to both the server and the game's backend settings, which have to agree on it.
constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";

// Gives each test a running GameServer with its own SQLite file and points the game's backend at
// it. The helpers drive the game by scripted input and play the clock on between steps, since
// popups and server answers arrive while it plays.
class SocialLoginSceneTest : public ::testing::Test {
 protected:
  SocialLoginSceneTest() {
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.GameAPIKey = kApiKey;
    settings.AdminKey = "admin";
    // These tests register accounts, and the cheapest password hash keeps that short.
    settings.PasswordCost = PasswordHashCost::Minimal();
    // The server's clock stands still at 1714550400000 ms while the game's own clock is played on,
    // so nothing ages on the server during a test, neither sessions nor link codes.
    const std::int64_t now =
        engine::DateTime(2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds();
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder.path() / "db.sqlite3"),
                                          [now] { return now; });
    server->Start();
    VardelServerSettings backend;
    // Read after Start, because the port is left at 0 and the address is settled only once a free
    // one is taken.
    backend.BaseUrl = server->BaseUrl();
    backend.GameAPIKey = kApiKey;
    VardelServer::Configure(backend);
  }
  // The language and the backend settings are static and would reach the next test. This body runs
  // before the members go, so the server is still up here.
  ~SocialLoginSceneTest() override {
    Localization::SetCulture(LanguageType::English);
    VardelServer::Configure(VardelServerSettings());
  }

  // Aims at where the target's centre is now, so the target must have come to rest. The condition
  // is never true, which makes PlayUntil simply play out its 45. A null target fails the test but
  // returns only from this helper; the test body goes on.
  static void Tap(engine::ScriptedInputSource& script, testing::FakeTrustedClock& clock, engine::Component* target) {
    ASSERT_NE(target, nullptr);
    engine::testing::ScriptTap(script, engine::testing::Centre(target));
    PlayUntil(clock, [] { return false; }, 45);
  }

  // Taps the field and types into it, as a player would.
  static void Type(engine::ScriptedInputSource& script, testing::FakeTrustedClock& clock, engine::InputField* field,
                   const std::string& text) {
    Tap(script, clock, field);
    // Scheduled one frame ahead of the script's current frame, after the tap above has played out
    // and given the field the focus. The text is added to what the field already holds.
    script.TypeText(script.frame() + 1, text);
    PlayUntil(clock, [] { return false; }, 10);
  }

  static std::vector<std::string> Texts(engine::Component* root) {
    std::vector<std::string> texts;
    for (const LumoText* text : root->gameObject()->GetComponentsInChildren<LumoText>()) texts.push_back(text->text());
    return texts;
  }
  // Compares whole labels in the language set at the moment of the call, so the popup must have
  // been drawn in that same language.
  static bool Shows(engine::Component* root, const char* key) {
    const std::vector<std::string> texts = Texts(root);
    return std::find(texts.begin(), texts.end(), Localization::Translate(Localization::Key(key))) != texts.end();
  }
  // Finds a button by its translated label, with the same dependence on the current language.
  // Without a match it gives null, which Tap reports as a failure.
  static LumoButton* Button(engine::Component* root, const char* key) {
    const std::string label = Localization::Translate(Localization::Key(key));
    for (LumoButton* button : root->gameObject()->GetComponentsInChildren<LumoButton>()) {
      for (const LumoText* text : button->gameObject()->GetComponentsInChildren<LumoText>()) {
        if (text->text() == label) return button;
      }
    }
    return nullptr;
  }
  // Presses the generic popup's only button.
  static void PressOk(engine::ScriptedInputSource& script, testing::FakeTrustedClock& clock, Popup* popup) {
    // A popup of another type, or none, gives null here and fails the test.
    auto* generic = dynamic_cast<GenericPopup*>(popup);
    ASSERT_NE(generic, nullptr);
    std::vector<GenericPopupButton*> buttons = generic->gameObject()->GetComponentsInChildren<GenericPopupButton>();
    ASSERT_FALSE(buttons.empty());
    Tap(script, clock, buttons[0]->ShownButton());
  }

  // Registers through the controller, as the forms would, and switches social sign-in on.
  static void Register(testing::FakeTrustedClock& clock, VardelServer& backend, const std::string& name) {
    VardelAuthenticationController& controller = backend.AuthenticationController();
    bool answered = false;
    // The password is hashed on this side first. An error adds a failure and leaves answered
    // false, so the wait below fails as well.
    controller.RegisterUsernamePassword(name, SecurityUtils::ToHashedString("harbour1"), [&](const auto&) { answered = true; },
                                        [](const auto& error) { ADD_FAILURE() << error.ErrorMessage; });
    ASSERT_TRUE(PlayUntil(clock, [&] { return answered; }));
    bool switched = false;
    // No error callback is given: a failure shows as the wait below running out.
    controller.SetSocialAuthenticationAllowed(true, [&] { switched = true; }, nullptr);
    ASSERT_TRUE(PlayUntil(clock, [&] { return switched && backend.IsAuthenticated(); }));
  }

  // Goes by the object's name, which does not change with the language, unlike Button.
  static LumoButton* Named(engine::Component* root, const char* name) {
    for (LumoButton* button : root->gameObject()->GetComponentsInChildren<LumoButton>()) {
      if (button->gameObject()->name() == name) return button;
    }
    return nullptr;
  }

  GameSortingLayers layers;
  // Declared before the server, so it is destroyed after it: the server closes its database while
  // the folder still exists.
  engine::testing::TempFolder serverFolder;
  engine::testing::ScreenshotFolder shots;
  std::unique_ptr<GameServer> server;
};

TEST_F(SocialLoginSceneTest, ANewPlayerRegistersInTheFormsAndTheCloudSaveArrives) {
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  // Input is static, so whatever an earlier test left in it is cleared before this script takes
  // over.
  engine::Input::Reset();
  engine::Input::SetSource(&script);
  // Polling hangs on the game loop, so scripted taps and typing take effect only while the clock
  // is played.
  clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
  GameScenes::Register();
  std::unique_ptr<engine::Renderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  // Not named again, but it must stay alive while the test plays: it joins the loop to the
  // renderer that the screenshots are taken from.
  engine::FrameRenderer frames(clock.loop, *renderer);
  engine::Scene active = engine::SceneManager::GetActiveScene();
  AudioScene::Build(active);
  std::shared_ptr<Model> model = testing::LoadNewGameScene(clock, [](Game& town) { testing::CollectReachedLevels(town); });
  // Declared last, so it runs first on the way out, also when an ASSERT returns early. The model
  // is released while the clock and renderer still exist, and Input lets go of the script before
  // the script is destroyed.
  struct Cleanup {
    std::shared_ptr<Model>& model;
    ~Cleanup() {
      if (model) model->Release();
      engine::Input::SetSource(nullptr);
      engine::Input::Reset();
    }
  } cleanup{model};
  Game* game = model->GetGame();
  ASSERT_NE(game, nullptr);
  // Plays on without a condition, to let the popups of a new game turn up before they are cleared.
  PlayUntil(clock, [] { return false; }, 180);
  // Closing popups can bring up further ones, so it is repeated with a pause of 30 in between. The
  // 20 rounds keep a popup that returns each time from hanging the test.
  for (int i = 0; i < 20 && game->PopupManager().IsShowingPopup(); ++i) {
    game->PopupManager().CloseAllPopups(true);
    PlayUntil(clock, [] { return false; }, 30);
  }
  auto* popups = testing::FindInScene<PopupManagerView>(GameScenes::Game);
  ASSERT_NE(popups, nullptr);
  VardelServer& backend = model->GetForever().GetGameServer().VardelServer();
  SocialLoginManager& social = game->SocialLoginManager();

  // The sign-in form first opens in German, then the player carries on in English.
  Localization::SetCulture(LanguageType::German);
  social.Login();
  PlayUntil(clock, [] { return false; }, 45);
  auto* login = dynamic_cast<VardelUserPassLoginPopup*>(popups->TopPopup());
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "login-form-de.png"));
  // Looked up while the language is still German, as Button compares with the label on screen. The
  // pointer stays good after the switch to English.
  LumoButton* toRegister = Button(login, "register");
  Localization::SetCulture(LanguageType::English);
  Tap(script, clock, toRegister);
  auto* registration = dynamic_cast<VardelRegisterPopup*>(popups->TopPopup());
  ASSERT_NE(registration, nullptr);
  // Moving from the sign-in form to registering is still the same sign-in, so the manager stays
  // busy.
  EXPECT_TRUE(social.IsBusy());

  // Without the terms accepted nothing is sent.
  Type(script, clock, registration->GetParts().usernameField, "Annika");
  Type(script, clock, registration->GetParts().passwordField, "harbour1");
  // Checked after the password was typed, so it also shows that the second text did not land in
  // the first field.
  EXPECT_EQ(registration->GetParts().usernameField->text(), "Annika");
  ASSERT_TRUE(renderer->Screenshot(shots / "register-form.png"));
  Tap(script, clock, Button(registration, "ok"));
  Popup* refused = popups->TopPopup();
  // TopPopup may be the form itself if the tap did nothing, so the two are compared before the
  // text is looked for.
  ASSERT_NE(refused, registration);
  EXPECT_TRUE(Shows(refused, "QVP_TOS_ACCEPT"));
  ASSERT_TRUE(renderer->Screenshot(shots / "register-terms-refused.png"));
  PressOk(script, clock, refused);
  // The very same form object is back on top. What was typed is still in it, and the second
  // attempt below sends it without typing again.
  ASSERT_EQ(popups->TopPopup(), registration);
  EXPECT_FALSE(backend.IsAuthenticated());

  Tap(script, clock, registration->GetParts().touToggle);
  EXPECT_TRUE(registration->TermsAccepted());
  Tap(script, clock, Button(registration, "ok"));
  Popup* success = nullptr;
  ASSERT_TRUE(PlayUntil(clock, [&] {
    success = popups->TopPopup();
    // The top popup can be null between two popups, and Shows would dereference it, so the null
    // test has to stand before it.
    return success != registration && success != nullptr && Shows(success, "QVP_ACCOUNT_CREATED");
  }));
  ASSERT_TRUE(renderer->Screenshot(shots / "register-success.png"));
  PressOk(script, clock, success);
  PlayUntil(clock, [] { return false; }, 30);
  EXPECT_EQ(popups->TopPopup(), nullptr);
  EXPECT_FALSE(social.IsBusy());
  // Waited for on its own, since being signed in may come later than the closing of the last
  // popup.
  ASSERT_TRUE(PlayUntil(clock, [&] { return backend.IsAuthenticated(); }));
  EXPECT_TRUE(social.IsLoggedIn());
  EXPECT_EQ(backend.AuthenticationController().AccountStorage().LoadAccount().Username, "Annika");
  // The sign-in is reported with its kind and account.
  const std::vector<RecordedAnalyticsCall> logins = RecordedAnalytics::Calls("Analytics.VardelLogin");
  // An ASSERT, because back() on an empty vector is undefined.
  ASSERT_FALSE(logins.empty());
  EXPECT_EQ(logins.back().Arguments,
            (std::vector<std::string>{"UsernamePassword", backend.CachedMasterAccountUserData()->UserId}));

  // Playing on: the save reaches the cloud.
  model->GetStorageController().Save();
  CloudStorage& cloud = backend.CloudStorage();
  // This wait would also end at once if no push had begun. The proof is the pull below, whose save
  // must carry this game's SaveGuid.
  ASSERT_TRUE(PlayUntil(clock, [&] { return !cloud.IsPushing(); }));
  bool pulled = false;
  cloud.Pull([&](const VardelGetCloudStorageResponse& reply) {
    // The comparison counts only if the callback runs, which the wait on pulled makes sure of.
    // That wait also keeps the captured local alive until the answer is in.
    pulled = true;
    EXPECT_EQ(reply.CloudSaveData.SaveGuid, cloud.SaveGuid);
  }, [](const auto& error) { ADD_FAILURE() << error.ErrorMessage; });
  ASSERT_TRUE(PlayUntil(clock, [&] { return pulled; }));
}

// A second data folder takes a link code made by the first and, after confirming, plays the first town.
TEST_F(SocialLoginSceneTest, ASecondDeviceLinkedWithACodeFromTheFirstPlaysTheFirstTown) {
  // The level and the link code are all that passes directly from the first device to the second;
  // the rest goes through the server.
  std::int32_t firstLevel = 0;
  std::string code;
  {
    // The first device is played without scenes or rendering. Its services, clock and model end
    // with this block, so the second device starts with its own.
    testing::RecordedServices services;
    testing::FakeTrustedClock clock;
    clock.Start();
    auto model = std::make_shared<Model>(clock.clock());
    Game& game = model->StartGame();
    VardelServer& backend = model->GetForever().GetGameServer().VardelServer();
    Register(clock, backend, "Annika");
    // Earns the experience that level 6 asks for. The level reached is read back below instead of
    // being taken for granted.
    game.Balance().EarnCurrencies(Currency::XPCurrency(game.XPLevel().GetXpRequiredForLevel(6)), {});
    testing::CollectReachedLevels(game);
    firstLevel = game.XPLevel().Level();
    // The checks at the end compare with this level, and they would say little if the first town
    // had not advanced.
    ASSERT_GT(firstLevel, 1);
    model->GetStorageController().Save();
    // The push must be finished before the second device links, as the cloud save is what it will
    // load.
    ASSERT_TRUE(PlayUntil(clock, [&] { return !backend.CloudStorage().IsPushing(); }));
    bool made = false;
    game.SocialLoginManager().GetLinkCode([&](const AccountLinkingCode& link) {
      code = link.Code;
      made = true;
    }, [](const auto& error) { ADD_FAILURE() << error.ErrorMessage; });
    ASSERT_TRUE(PlayUntil(clock, [&] { return made; }));
    // Released before the second model is loaded.
    model->Release();
  }

  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  engine::Input::Reset();
  engine::Input::SetSource(&script);
  clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
  GameScenes::Register();
  std::unique_ptr<engine::Renderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  engine::Scene active = engine::SceneManager::GetActiveScene();
  AudioScene::Build(active);
  std::shared_ptr<Model> model = testing::LoadNewGameScene(clock, [](Game& town) { testing::CollectReachedLevels(town); });
  // As in the first test, this runs before the clock, script and renderer go. It holds a reference
  // to the pointer, so it releases the model that is current at the end.
  struct Cleanup {
    std::shared_ptr<Model>& model;
    ~Cleanup() {
      if (model) model->Release();
      engine::Input::SetSource(nullptr);
      engine::Input::Reset();
    }
  } cleanup{model};
  Game* game = model->GetGame();
  ASSERT_NE(game, nullptr);
  PlayUntil(clock, [] { return false; }, 180);
  for (int i = 0; i < 20 && game->PopupManager().IsShowingPopup(); ++i) {
    game->PopupManager().CloseAllPopups(true);
    PlayUntil(clock, [] { return false; }, 30);
  }
  VardelServer& backend = model->GetForever().GetGameServer().VardelServer();
  auto* popups = testing::FindInScene<PopupManagerView>(GameScenes::Game);
  ASSERT_NE(popups, nullptr);

  // Signed out, the settings offer the sign-in and keep the add-device button off.
  game->PopupManager().RequestSinglePopup(std::make_shared<SettingsPopupRequest>(SettingsTabs::Settings));
  PlayUntil(clock, [] { return false; }, 45);
  Popup* settings = popups->TopPopup();
  ASSERT_NE(settings, nullptr);
  LumoButton* addDevice = Named(settings, "Add Device");
  ASSERT_NE(addDevice, nullptr);
  // The button is there but off, as no account is signed in yet.
  EXPECT_FALSE(addDevice->IsInteractable());
  ASSERT_TRUE(renderer->Screenshot(shots / "settings-signed-out.png"));
  // Closed and requested again after registering, so that the popup is built for the signed-in
  // state.
  game->PopupManager().CloseAllPopups(true);
  PlayUntil(clock, [] { return false; }, 30);

  // A different account from the first device's, so the name "Annika" at the end can only come
  // from the link.
  Register(clock, backend, "Bertil");
  game->PopupManager().RequestSinglePopup(std::make_shared<SettingsPopupRequest>(SettingsTabs::Settings));
  PlayUntil(clock, [] { return false; }, 45);
  // Both pointers are fetched again: the earlier popup was closed, and its button with it.
  settings = popups->TopPopup();
  addDevice = Named(settings, "Add Device");
  ASSERT_NE(addDevice, nullptr);
  EXPECT_TRUE(addDevice->IsInteractable());
  ASSERT_TRUE(renderer->Screenshot(shots / "settings-signed-in.png"));
  Tap(script, clock, addDevice);
  auto* choice = dynamic_cast<LinkDevicePopup*>(popups->TopPopup());
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "link-device.png"));

  // This device's own code, counting down.
  Tap(script, clock, Button(choice, "link_get_code"));
  Popup* own = nullptr;
  // The assignment inside the condition keeps the popup once it appears. It is waited for because
  // the code has to come from the server first.
  ASSERT_TRUE(PlayUntil(clock, [&] { return (own = dynamic_cast<LinkGetCodePopup*>(popups->TopPopup())) != nullptr; }));
  PlayUntil(clock, [] { return false; }, 30);
  ASSERT_TRUE(renderer->Screenshot(shots / "link-get-code.png"));
  // A copy of the text, to compare with the label after the clock has played on.
  const std::string before = static_cast<LinkGetCodePopup*>(own)->GetParts().timerLabel->text();
  PlayUntil(clock, [] { return false; }, 75);
  EXPECT_NE(static_cast<LinkGetCodePopup*>(own)->GetParts().timerLabel->text(), before);
  own->ClosePopupRequest(true);
  PlayUntil(clock, [] { return false; }, 30);
  // Closing the code popup uncovers the same choice popup, so its buttons can be used again.
  ASSERT_EQ(popups->TopPopup(), choice);

  // The first device's code.
  Tap(script, clock, Button(choice, "link_use_code"));
  auto* use = dynamic_cast<LinkUseCodePopup*>(popups->TopPopup());
  ASSERT_NE(use, nullptr);
  Type(script, clock, use->GetParts().inputField, "   ");
  // Three spaces do not count as a code, so the button stays off.
  EXPECT_FALSE(use->GetParts().confirmButton->IsInteractable());
  // Typing adds to the field, so without this the code would follow the three spaces.
  use->GetParts().inputField->SetText(std::string());
  Type(script, clock, use->GetParts().inputField, code);
  EXPECT_TRUE(use->GetParts().confirmButton->IsInteractable());
  ASSERT_TRUE(renderer->Screenshot(shots / "link-use-code.png"));
  Tap(script, clock, use->GetParts().confirmButton);
  LinkConfirmPopup* confirm = nullptr;
  // Looking up the code takes an answer from the server, hence another wait.
  ASSERT_TRUE(PlayUntil(clock, [&] { return (confirm = dynamic_cast<LinkConfirmPopup*>(popups->TopPopup())) != nullptr; }));
  PlayUntil(clock, [] { return false; }, 30);
  // The name and level shown are the first device's, so the player sees whose town will be linked
  // before agreeing to it.
  EXPECT_EQ(confirm->GetParts().displayNameLabel->text(), "Annika");
  EXPECT_EQ(confirm->GetParts().levelLabel->text(), std::to_string(firstLevel));
  ASSERT_TRUE(renderer->Screenshot(shots / "link-confirm.png"));
  Tap(script, clock, Button(confirm, "link_confirm"));
  Popup* success = nullptr;
  ASSERT_TRUE(PlayUntil(clock, [&] {
    success = popups->TopPopup();
    // The confirm popup stays on top until the server answers, so it is ruled out first; null is
    // ruled out before Shows.
    return success != confirm && success != nullptr && Shows(success, "link_account_success");
  }));
  ASSERT_TRUE(renderer->Screenshot(shots / "link-success.png"));
  // A save before the restart must not push this device's town over the linked account's.
  model->GetStorageController().Save();
  PlayUntil(clock, [] { return false; }, 30);
  // Pressed only after the save above has had its time, as the session restarts from here.
  PressOk(script, clock, success);

  // The session restarts on the linked account, whose cloud town is offered against this one.
  CloudStorageConflictPopup* conflict = nullptr;
  ASSERT_TRUE(PlayUntil(clock, [&] {
    // The view is looked up again in each pass and may be missing for a while: the restart
    // replaces the scene, so the earlier popups pointer must no longer be used. The limit of 1200
    // leaves room for the reload.
    auto* view = testing::FindInScene<PopupManagerView>(GameScenes::Game);
    conflict = view != nullptr ? dynamic_cast<CloudStorageConflictPopup*>(view->TopPopup()) : nullptr;
    return conflict != nullptr;
  }, 1200));
  PlayUntil(clock, [] { return false; }, 30);
  EXPECT_TRUE(Shows(conflict, "cloud_conflict.load_cloud"));
  Tap(script, clock, Named(conflict, "Load Cloud"));
  auto* view = testing::FindInScene<PopupManagerView>(GameScenes::Game);
  ASSERT_NE(view, nullptr);
  // Choosing the cloud town brings up one more question, a generic popup whose first button
  // agrees.
  auto* confirmation = dynamic_cast<GenericPopup*>(view->TopPopup());
  ASSERT_NE(confirmation, nullptr);
  std::vector<GenericPopupButton*> answers = confirmation->gameObject()->GetComponentsInChildren<GenericPopupButton>();
  ASSERT_FALSE(answers.empty());
  Tap(script, clock, answers[0]->ShownButton());
  testing::StepUntilIslandShows(clock);
  // The game is fetched anew, since loading the cloud town replaces the one that game points to.
  Game* loaded = model->GetGame();
  ASSERT_NE(loaded, nullptr);
  // The first device's level shows that its town was loaded, not just its account.
  EXPECT_EQ(loaded->XPLevel().Level(), firstLevel);
  // The backend reference was taken before the restart and is used again here, so it relies on the
  // model keeping that object across it.
  ASSERT_NE(backend.CachedMasterAccountUserData(), nullptr);
  EXPECT_EQ(backend.CachedMasterAccountUserData()->DisplayName, "Annika");
}

}  // namespace
}  // namespace isle::server
