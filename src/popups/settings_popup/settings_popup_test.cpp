// The options dialog and the language list in the running town: the game started offscreen at
// 1280x720 from a save, the dialog queued as the heads-up display's settings button will queue it,
// and pressed with scripted taps. Screenshots of each tab go to the screenshot folder as welcome-settings-*.png.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/net/testing/loopback_listener.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/backend/vardel/vardel_credential_manager.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/backend/welcome_scene/welcome_view.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/audio/music_audio_source.h"
#include "src/citylife/audio/music_player.h"
#include "engine/ui/button.h"
#include "sdk/consent/ad_consent_sdk.h"
#include "sdk/consent/consent_dialog.h"
#include "src/core/ads/ad_consent_manager.h"
#include "src/core/ads/admob_ad_consent_requester.h"
#include "src/core/game/game.h"
#include "src/core/model/device/device.h"
#include "src/core/model/device/user.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/economy/newsletter/newsletter_popup_request.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"
#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/settings/settings.h"
#include "src/core/testing/recorded_services.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/support_form_popup/support_form_popup_request.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/scene_steps.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/gui/buttons/animated_toggle.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/language_select_popup/language_select_popup.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/settings_popup/settings_popup.h"
#include "src/popups/settings_popup/settings_popup_contents.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/system_locale.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

using engine::Vector2;
using ::testing::ElementsAre;
using testing::FindInScene;
using testing::LoadedScenes;

// Runs the whole game offscreen and works the settings dialog as a player would, then reads the
// outcome from the live scene objects, the model and the recorded services. The fixture owns the
// loop, the renderer, the scripted input and the model, and it swaps several process-wide hooks
// that its destructor puts back. A test calls StartTown first, because that fills in the model,
// and then OpenSettings, which needs the model's game. Game time moves by loop steps of a
// thirtieth of a second, so a tap or a request is followed by some frames before its effect is
// checked. The signed-in test also starts a small local server that stands in for the account
// service.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class SettingsPopupTest : public ::testing::Test {
 protected:
  engine::testing::ScreenshotFolder shots;
  // The system language is pinned to English before any scene loads, so expected words such as
  // "Log out" do not depend on the machine running the test. The screen view is reset too, so a
  // name left by an earlier test cannot satisfy a check here.
  SettingsPopupTest() {
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    GameScenes::Register();
    ScreenView::ResetForTests();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // Hooks input to the loop's poll event, so scripted taps are read as frames step; nothing else
    // in the fixture polls.
    loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
    frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
    // Addresses are kept in a list instead of reaching a browser, and true reports them as opened.
    // The lambda captures the fixture, which is why the destructor has to take it out again.
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  // The model goes first, while the loop, input and renderer still exist. Then the global hooks
  // are cleared, because the input source and the URL opener point into this object and would
  // dangle once its members are destroyed.
  ~SettingsPopupTest() override {
    // Null when the start failed before a model was found, or when a test had released its model
    // and the reload gave no new one.
    if (model != nullptr) model->Release();
    AdConsentManager::ReleaseRequester();
    sdk::AdConsentSdk::Set(nullptr);
    engine::Application::SetUrlOpener(nullptr);
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    SystemLocale::ResetForTests();
    Localization::ResetForTests();
  }

  // Thirty frames make one second of game time, so Run(150) is five seconds and Run(3) a tenth of
  // one.
  void Run(int count) {
    for (int i = 0; i < count; ++i) loop.Step(1.0 / 30);
  }
  void RunUntilIdle() { testing::StepUntilLoaded(loop, 1.0 / 30); }

  // From a save through the title screen into the town.
  void StartTown() {
    // Written before the start scene is loaded, so the game finds a save when it comes up.
    StorageController(StorageClock()).Save();
    engine::SceneManager::LoadScene(GameScenes::Start);
    RunUntilIdle();
    ASSERT_THAT(LoadedScenes(), ElementsAre("Welcome"));
    // The shared pointer keeps the model alive after the title scene that supplied it has been
    // replaced by the town.
    model = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome)->GetModel();
    ASSERT_NE(model, nullptr);
    // The title's animation length turned into frames, plus 40 to spare: an animation of 1.5
    // seconds would give 45 + 40 = 85 frames. The play button is tapped after that, when it has
    // come to rest.
    Run(static_cast<int>(WelcomeView::AnimationDuration * 30) + 40);
    Tap(ButtonNamed(GameScenes::Welcome, "Play Button"));
    RunUntilIdle();
    ASSERT_THAT(LoadedScenes(), ElementsAre("Game"));
    // The town's opening camera flight ends first.
    Run(150);
  }

  void OpenSettings() {
    // Needs the model's game, so it comes after StartTown. The second of frames that follows lets
    // the dialog finish opening before a test taps in it.
    RequestSettingsPopup(model->GetGame()->PopupManager());
    Run(30);
  }

  void Tap(const engine::Component* component) {
    // A missing control is recorded as a failure here, so callers may pass the result of a lookup
    // without checking it first.
    ASSERT_NE(component, nullptr);
    engine::testing::ScriptTap(script, engine::testing::Centre(component));
    // Gives the loop a few frames to poll the scripted tap and let the control react, yet few
    // enough that a test can still look at what happens right afterwards.
    Run(3);
  }
  // The ad network's consent asked for and refused, so that it can be reviewed; null when the ask
  // never answered.
  std::shared_ptr<sdk::LocalAdConsentSdk> ConsentToReview() {
    auto consentSdk = std::make_shared<sdk::LocalAdConsentSdk>();
    // The order matters: the platform is put in place first, then the requester that talks to it,
    // then the scripted refusal, and the request comes last so that all of it is ready when the
    // form is asked for.
    sdk::AdConsentSdk::Set(consentSdk);
    AdConsentManager::SetRequester(std::make_shared<AdMobAdConsentRequester>());
    consentSdk->ScriptFormAnswer(false);
    bool answered = false;
    AdConsentManager::RequestConsent([&answered](bool) { answered = true; });
    Run(5);
    return answered ? consentSdk : nullptr;
  }
  static LumoButton* ButtonNamed(std::string_view scene, const std::string& name) {
    // With the flag set, hidden buttons are passed over: "Delete Account" gives null while signed
    // out. The consent test leaves the flag out because it wants the hidden entry itself.
    return testing::NamedInScene<LumoButton>(scene, name, true);
  }
  SettingsPopup* Popup() const { return FindInScene<SettingsPopup>(GameScenes::Game); }
  // Hidden toggles are included. The first one is the music switch, which the music test relies on
  // by taking index 0.
  std::vector<AnimatedToggle*> Toggles() const { return Popup()->GetComponentsInChildren<AnimatedToggle>(true); }
  static MusicAudioSource::State MusicState() {
    auto* player = AudioManager::Instance()->gameObject()->GetComponentInChildren<MusicPlayer>(true);
    return player->ActiveMusicAudioSource()->CurrentState();
  }

  testing::RecordedServices services;
  engine::ScriptedInputSource script;
  engine::Loop loop;
  // Started with the members, before the constructor's body and any scene. The signed-in test
  // dates its token by this clock.
  AntiCheatDateTime& trusted = AntiCheatDateTime::StartForRun();
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  // Declared after the loop and the renderer that it is built on, so it is destroyed before them.
  std::unique_ptr<engine::FrameRenderer> frames;
  std::vector<std::string> opened;
  std::shared_ptr<Model> model;
};

// Follows one choice through the setting, the switch and the audio source, and then through a save
// and a new model. On the way it checks what a signed-out panel offers.
TEST_F(SettingsPopupTest, MusicSwitchedOffStopsAtOnceAndIsRememberedAcrossARestart) {
  StartTown();
  OpenSettings();
  ASSERT_TRUE(Popup()->IsOpened());
  EXPECT_EQ(ScreenView::CurrentScreen(), "settings_Settings");
  ASSERT_EQ(Toggles().size(), 3u);
  AnimatedToggle* music = Toggles()[0];
  EXPECT_TRUE(music->isActive());
  Run(60);
  // Two seconds let the fade-in end. This stops the test if the music never played, since the
  // checks after the tap would then pass without proving anything.
  ASSERT_EQ(MusicState(), MusicAudioSource::State::Playing);

  Tap(music);
  EXPECT_FALSE(model->GetDevice().GetSettings().MusicEnabled());
  EXPECT_FALSE(music->isActive());
  // Three frames after the tap the music may be fading out but must no longer be playing or coming
  // in; three more seconds later it must have stopped altogether.
  EXPECT_NE(MusicState(), MusicAudioSource::State::Playing);
  EXPECT_NE(MusicState(), MusicAudioSource::State::FadeIn);
  Run(90);
  EXPECT_EQ(MusicState(), MusicAudioSource::State::Stopped);

  // The support id and the version are shown; the services the game lacks are not offered.
  auto* content = FindInScene<SettingsPopupSettingsContent>(GameScenes::Game);
  std::vector<std::string> texts;
  // Hidden texts are left out, so the list holds what the player can see.
  for (auto* text : content->GetComponentsInChildren<LumoText>(false)) texts.push_back(text->text());
  EXPECT_THAT(texts, ::testing::Contains(::testing::StartsWith("Support ID: ")));
  EXPECT_THAT(texts, ::testing::Contains(::testing::StartsWith("Version 1.4.1")));
  // Rating opens the game's page in the store.
  ASSERT_NE(ButtonNamed(GameScenes::Game, "Rate Us"), nullptr);
  Tap(ButtonNamed(GameScenes::Game, "Rate Us"));
  // Compared with a list of exactly one page, so a tap that opened the store twice would fail as
  // well.
  EXPECT_EQ(services.nativeBindings->StorePagesOpened(),
            std::vector<std::string>{sdk::RecordingNativeBindingsSdk::StorePageUrl(LumoGameConstants::StoreIdentifier())});
  EXPECT_EQ(ButtonNamed(GameScenes::Game, "Delete Account"), nullptr);
  // Add Device stays visible and merely cannot be pressed, so the lookup still finds it, unlike
  // Delete Account.
  EXPECT_FALSE(ButtonNamed(GameScenes::Game, "Add Device")->IsInteractable());
  // Support opens the form on top; nothing goes to the mail app before the player writes.
  Tap(ButtonNamed(GameScenes::Game, "Support"));
  Run(30);
  auto* views = FindInScene<PopupManagerView>(GameScenes::Game);
  ASSERT_NE(views->TopPopup(), nullptr);
  EXPECT_EQ(views->TopPopup()->Request()->PopupType().Name(), SupportFormPopupRequest::PopupTypeName);
  EXPECT_TRUE(opened.empty());
  Tap(ButtonNamed(GameScenes::Game, "Cancel Button"));
  Run(30);

  // A restart from the save keeps the choice.
  model->GetStorageController().Save();
  model->Release();
  // Cleared so that the destructor does not release the same model a second time if the reload
  // below gives no new one.
  model = nullptr;
  engine::SceneManager::LoadScene(GameScenes::Start);
  RunUntilIdle();
  model = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome)->GetModel();
  ASSERT_NE(model, nullptr);
  EXPECT_FALSE(model->GetDevice().GetSettings().MusicEnabled());
}

// The account service as far as a signed-in panel asks it: every call answers with this account.
class AccountBackend : public engine::testing::LoopbackListener<httplib::Server> {
 public:
  // Used both in the stored credentials and in the server's answers, so the test can check that
  // this id appears nowhere on the panel.
  static constexpr const char* AccountId = "5f0c2a9e81d34b7c";
  AccountBackend() {
    // One pattern takes every POST below /api/. It is registered before the listener starts, so no
    // request can arrive while there is no answer for it.
    server.Post(R"(/api/.*)", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(R"({"ResponseCode":1,"MasterAccountData":{"UserId":")") + AccountId +
                               R"(","DisplayName":"Annika"}})",
                           "application/json");
    });
    Start();
    VardelServerSettings settings;
    settings.BaseUrl = "http://127.0.0.1:" + std::to_string(port);
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    VardelServer::Configure(settings);
  }
  // The configuration is shared by the whole process; default settings are put back so that later
  // tests do not call a port nobody listens on.
  ~AccountBackend() { VardelServer::Configure(VardelServerSettings()); }
  // A copy's destructor would reset the shared configuration while the first object was still
  // serving.
  AccountBackend(const AccountBackend&) = delete;
  AccountBackend& operator=(const AccountBackend&) = delete;
};

// Signed in, the support id is still the player id that the title screen shows and the support mail
// carries, and the log-out button reads like its neighbours.
TEST_F(SettingsPopupTest, SignedInThePanelShowsThePlayerIdAndALogOutLabelOfTheButtonsSize) {
  // Created before the town starts, so the game comes up with the local address already
  // configured.
  AccountBackend backend;
  StartTown();
  model->GetDevice().GetUser().SetTavikServerIds(7, "older-server-key");
  VardelServer& server = model->GetForever().GetGameServer().VardelServer();
  // Signs in by handing over a credential directly, with a token that lasts a day from the trusted
  // clock, so no login dialog has to be played through.
  server.API().CredentialManager().SetAuthenticated(
      VardelAuthenticationToken{.Token = "session", .TokenExpirationDate = trusted.UtcNow() + engine::TimeSpan::FromDays(1)},
      std::make_shared<VardelUsernamePasswordAuthData>(AccountBackend::AccountId, "Annika"));
  server.RefreshCachedMasterAccountData();
  // The reply comes over a real socket, so the wait is bounded by ten seconds of real time and not
  // by a number of frames. The loop keeps stepping meanwhile so that the game can take the reply
  // in.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.IsAuthenticated() && std::chrono::steady_clock::now() < deadline) Run(1);
  ASSERT_TRUE(server.IsAuthenticated());
  // With consent to review as well, every button of the panel shows.
  std::shared_ptr<sdk::LocalAdConsentSdk> consentSdk = ConsentToReview();
  ASSERT_NE(consentSdk, nullptr);

  OpenSettings();
  Run(30);
  std::vector<std::string> texts;
  for (auto* text : Popup()->GetComponentsInChildren<LumoText>(false)) texts.push_back(text->text());
  const std::string playerId = User::GetPlayerId(&model->GetDevice().GetUser());
  EXPECT_THAT(texts, ::testing::Contains("Support ID: " + playerId));
  EXPECT_THAT(texts, ::testing::Not(::testing::Contains(::testing::HasSubstr(AccountBackend::AccountId))));
  LumoButton* logOut = ButtonNamed(GameScenes::Game, "Login Button");
  ASSERT_NE(logOut, nullptr);
  ASSERT_EQ(logOut->mainText()->text(), "Log out");
  // Best fit chooses a font size for each label by itself, so a log-out text too long for its
  // button would shrink alone and stand out from these four.
  for (const char* name : {"Language", "Support", "About Us", "Rate Us"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(logOut->mainText()->cachedTextGenerator().fontSizeUsedForBestFit(),
              ButtonNamed(GameScenes::Game, name)->mainText()->cachedTextGenerator().fontSizeUsedForBestFit());
  }
  // Signed in, the grid shows a seventh button; the switches above keep their row, under their labels.
  EXPECT_NE(ButtonNamed(GameScenes::Game, "Delete Account"), nullptr);
  EXPECT_NE(ButtonNamed(GameScenes::Game, "Manage Consent"), nullptr);
  // The label is a sibling of the switch, found through their shared parent. The switch's top edge
  // may lie at most half a unit above the label's bottom edge: with the label's bottom at 300, a
  // top at 300.4 passes and one at 301 fails.
  for (AnimatedToggle* toggle : Toggles()) {
    auto* rect = toggle->gameObject()->GetComponent<engine::RectTransform>();
    engine::Transform* labelObject = toggle->transform()->parent()->Find("Label");
    ASSERT_NE(labelObject, nullptr);
    auto* label = labelObject->gameObject()->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    ASSERT_NE(label, nullptr);
    // Corners run bottom-left, top-left, top-right, bottom-right; y grows upward.
    EXPECT_LE(rect->GetWorldCorners()[1].y, label->GetWorldCorners()[0].y + 0.5f)
        << toggle->transform()->parent()->gameObject()->name();
  }
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-settings-signed-in.png"));
}

TEST_F(SettingsPopupTest, TheTabSeenLastOpensAgainAndEachTabIsPhotographed) {
  StartTown();
  OpenSettings();
  Run(30);
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-settings-settings.png"));
  Tap(ButtonNamed(GameScenes::Game, "community"));
  Run(30);
  EXPECT_EQ(Popup()->ActiveContent()->Tab(), SettingsTabs::Community);
  EXPECT_EQ(ScreenView::CurrentScreen(), "settings_Community");
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-settings-community.png"));
  Tap(ButtonNamed(GameScenes::Game, "Button"));  // the gift code's
  ASSERT_EQ(opened.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so 0 means the address
  // begins with https.
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
  // The newsletter's entry opens its sign-up over the settings.
  Tap(ButtonNamed(GameScenes::Game, "Newsletter Button"));
  Run(30);
  ASSERT_NE(std::dynamic_pointer_cast<NewsletterPopupRequest>(model->GetGame()->PopupManager().TopPopupRequest()),
            nullptr);
  // Closes the sign-up through its request, which leaves the settings on top again and their tabs
  // free to be tapped.
  model->GetGame()->PopupManager().ClosePopup(model->GetGame()->PopupManager().TopPopupRequest(), true);
  Run(30);
  Tap(ButtonNamed(GameScenes::Game, "more_games"));
  Run(30);
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-settings-more-games.png"));
  // The dialog is left on Community, which is not the tab it first opened on, so finding it after
  // reopening shows that the tab was remembered.
  Tap(ButtonNamed(GameScenes::Game, "community"));
  Run(10);

  Popup()->OnCloseClicked();
  Run(40);
  EXPECT_FALSE(model->GetGame()->PopupManager().IsShowingPopup());
  OpenSettings();
  EXPECT_EQ(Popup()->ActiveContent()->Tab(), SettingsTabs::Community);
  model->GetGame()->PopupManager().ClosePopup(Popup()->Request(), true);
  Run(10);
  // A request for a tab opens that one.
  model->GetGame()->PopupManager().RequestSinglePopup(std::make_shared<SettingsPopupRequest>(SettingsTabs::Settings));
  Run(30);
  // Community was the tab seen last, so Settings can only have come from the request.
  EXPECT_EQ(Popup()->ActiveContent()->Tab(), SettingsTabs::Settings);
}

// The consent entry is there only while the ad network's consent can be reviewed; it opens the
// platform's privacy options, whose answer the ads follow.
TEST_F(SettingsPopupTest, TheSwitchesWordsStayBesideTheirKnobsInArabic) {
  // Set before the town starts, so its scenes are built in Arabic from the outset.
  Localization::SetCulture(LanguageType::Arabic);
  StartTown();
  OpenSettings();
  Run(30);
  const std::vector<AnimatedToggle*> toggles = Toggles();
  ASSERT_EQ(toggles.size(), 3u);
  for (AnimatedToggle* toggle : toggles) {
    // Both words are checked whichever way the switch stands, including the one that is hidden at
    // the moment.
    for (const char* side : {"On", "Off"}) {
      SCOPED_TRACE(side);
      engine::Transform* label = toggle->transform()->Find(side);
      ASSERT_NE(label, nullptr);
      auto* text = label->gameObject()->GetComponent<LumoText>();
      EXPECT_FALSE(text->text().empty());
      // The text's natural width may exceed its box by at most one unit: in a box 80 wide, 81
      // still fits and 82 does not.
      EXPECT_LE(text->preferredWidth(), text->rectTransform()->rect().width + 1) << text->text();
    }
  }
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-settings-arabic.png"));

  // The language list names the current language after its label, read from the right.
  Tap(ButtonNamed(GameScenes::Game, "Language"));
  Run(30);
  auto* list = FindInScene<LanguageSelectPopup>(GameScenes::Game);
  ASSERT_NE(list, nullptr);
  const engine::RectTransform* label = nullptr;
  const engine::RectTransform* name = nullptr;
  for (engine::RectTransform* rect : list->GetComponentsInChildren<engine::RectTransform>()) {
    const engine::Transform* parent = rect->transform()->parent();
    // Other objects in the list may also be called "Label" or "Name", so only direct children of
    // the current-language row count.
    if (parent == nullptr || parent->gameObject()->name() != "Current Language") continue;
    if (rect->gameObject()->name() == "Label") label = rect;
    if (rect->gameObject()->name() == "Name") name = rect;
  }
  ASSERT_NE(label, nullptr);
  ASSERT_NE(name, nullptr);
  // Compares left edges. In right-to-left reading the label comes first, so it stands further
  // right: a label at 700 and a name at 560 would pass.
  EXPECT_GT(label->GetWorldCorners()[0].x, name->GetWorldCorners()[0].x);
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-language-list-arabic.png"));
}

// Goes through three states: nothing to review and the entry hidden, a refusal on record and the
// entry shown, then consent given through the form that the entry opens.
TEST_F(SettingsPopupTest, TheConsentEntryShowsWhileConsentCanBeReviewedAndItsFormChangesTheAnswer) {
  StartTown();
  // Without the consent platform's information there is nothing to review: no entry.
  OpenSettings();
  LumoButton* entry = testing::NamedInScene<LumoButton>(GameScenes::Game, "Manage Consent");
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->gameObject()->activeInHierarchy());
  Popup()->OnCloseClicked();
  Run(40);

  std::shared_ptr<sdk::LocalAdConsentSdk> consentSdk = ConsentToReview();
  ASSERT_NE(consentSdk, nullptr);
  // Makes sure the refusal took effect; otherwise having consent at the end would not show that
  // the form changed anything.
  ASSERT_FALSE(AdConsentManager::HasConsent());
  OpenSettings();
  // Looked up afresh because the dialog was closed and opened again since the first lookup.
  entry = testing::NamedInScene<LumoButton>(GameScenes::Game, "Manage Consent");
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->gameObject()->activeInHierarchy());
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-settings-consent.png"));

  Tap(entry);
  Run(10);
  sdk::ConsentDialog* form = consentSdk->Form();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-settings-consent-form.png"));
  engine::Button* consent = nullptr;
  // If no button has this name the pointer stays null, and Tap reports the failure.
  for (engine::Button* button : form->GetComponentsInChildren<engine::Button>()) {
    if (button->name() == "Button 1") consent = button;
  }
  Tap(consent);
  Run(10);
  EXPECT_EQ(consentSdk->Form(), nullptr);
  EXPECT_TRUE(AdConsentManager::HasConsent());
  EXPECT_FALSE(model->GetGame()->PopupManager().IsPopupRequested<GenericPopupRequest>());
}

// Chooses German twice, first cancelling and then confirming, so that the question is shown to
// have a real effect on both the language and the reload.
TEST_F(SettingsPopupTest, ChoosingGermanAsksFirstAndThenReloadsTheTownInGerman) {
  StartTown();
  OpenSettings();
  Tap(ButtonNamed(GameScenes::Game, "Language"));
  Run(30);
  auto* list = FindInScene<LanguageSelectPopup>(GameScenes::Game);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->IsOpened());
  std::vector<std::string> shown;
  LanguageSelectButtonView* german = nullptr;
  // Hidden buttons are visited too, but only active ones count as shown. With five supported
  // languages, four should be listed.
  for (auto* button : list->GetComponentsInChildren<LanguageSelectButtonView>(true)) {
    if (button->gameObject()->activeSelf()) shown.push_back(button->Culture()->Identifier());
    if (button->Culture()->Identifier() == "German") german = button;
  }
  // Every offered language but the current one, in the offered order.
  ASSERT_EQ(shown.size(), Localization::SupportedCultures().size() - 1);
  EXPECT_EQ(shown.front(), "German");
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "English"), shown.end());
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-language-list.png"));

  // Cancelled, nothing changes.
  Tap(german);
  Run(30);
  auto* confirm = FindInScene<GenericPopup>(GameScenes::Game);
  ASSERT_TRUE(confirm->IsOpened());
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-language-confirm.png"));
  std::vector<GenericPopupButton*> buttons = confirm->GetComponentsInChildren<GenericPopupButton>(true);
  // Guards the indexing below: the first button confirms and the second cancels.
  ASSERT_EQ(buttons.size(), 2u);
  Tap(buttons[1]->ShownButton());
  Run(30);
  EXPECT_EQ(Localization::CurrentCulture().Identifier(), "English");
  EXPECT_FALSE(Loader::IsLoading());

  // The list is still open beneath the question, and the buttons found the first time are used
  // again, so the confirmation must show the same button objects on its second opening.
  Tap(german);
  Run(30);
  Tap(buttons[0]->ShownButton());
  EXPECT_EQ(Localization::CurrentCulture().Identifier(), "German");
  EXPECT_EQ(model->GetDevice().GetSettings().CultureIdentifier(), "German");
  // Tap steps just three frames, so the reload is still under way here; running more frames first
  // could let it finish unseen.
  EXPECT_TRUE(Loader::IsLoading());
  RunUntilIdle();
  ASSERT_THAT(LoadedScenes(), ElementsAre("Game"));
  // A change of language reloads the scene around the same model, unlike the restart in the music
  // test, which builds a new one.
  EXPECT_EQ(FindInScene<GameBootstrapper>(GameScenes::Game)->GetModel(), model);

  OpenSettings();
  std::vector<std::string> texts;
  for (auto* text : Popup()->GetComponentsInChildren<LumoText>(false)) texts.push_back(text->text());
  EXPECT_THAT(texts, ::testing::Contains("Einstellungen"));
  EXPECT_THAT(texts, ::testing::Contains("Musik"));
  EXPECT_TRUE(renderer->Screenshot(shots / "welcome-settings-german.png"));
}

}  // namespace
}  // namespace isle
