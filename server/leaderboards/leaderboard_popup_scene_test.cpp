// The global leaderboard popup on the real server on a free port and the game's scene drawn
// offscreen: other players have posted, the player signs in and reaches the unlock level, the
// display's leaderboard button opens the popup with the top of the board and the board around the
// player with the player's own row, and signed out the button asks for the sign-in first.
// The pictures go to the test's screenshot folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "server/game_server.h"
#include "server/testing/scene_play.h"
#include "server/storage/sqlite_storage.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/backend/social/social_login_manager.h"
#include "src/backend/vardel/vardel_utils.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/backend/visiting/visiting_game.h"
#include "src/backend/visiting/visiting_manager.h"
#include "src/core/model/model.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/storage/tagged_value/tagged_value_text.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currency.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud/hud_unlockable_feature_buttons.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/leaderboards/managers/leaderboards_managers.h"
#include "src/popups/leaderboard_popup/leaderboard_popup.h"
#include "src/popups/leaderboard_popup/leaderboard_popup_request.h"
#include "src/popups/login_popup/login_popup.h"
#include "src/popups/login_popup/login_popup_request.h"
#include "src/popups/social_login_button/social_login_button.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/vardel_login_popup/vardel_login_popup_requests.h"
#include "src/popups/vardel_login_popup/vardel_login_popups.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;

constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Each test gets its own server, database and clock. The constructor body runs after the members
// are built, so the server can use the folder and the time. Members are destroyed in reverse
// order, so the server is gone before its folder is.
class LeaderboardPopupSceneTest : public ::testing::Test {
 protected:
  LeaderboardPopupSceneTest() {
    // A fixed seed makes the game's random draws the same on each run, so the pictures and the new
    // game do not vary.
    engine::Random::InitState(17);
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.GameAPIKey = kApiKey;
    settings.PasswordCost = PasswordHashCost::Minimal();
    // The server reads its time through this lambda, so server sessions follow the fixture's
    // nowMillis and not the machine's clock.
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder.path() / "db.sqlite3"),
                                          [this] { return nowMillis; });
    // The server must be started before BaseUrl is read below, because the port is chosen while
    // starting.
    server->Start();
    VardelServerSettings backend;
    backend.BaseUrl = server->BaseUrl();
    backend.GameAPIKey = kApiKey;
    // The game reaches its backend through this static configuration, so it has to be in place
    // before the test loads the game scene.
    VardelServer::Configure(backend);
  }
  ~LeaderboardPopupSceneTest() override {
    // The configuration outlives the fixture. Putting the defaults back keeps a later test from
    // calling a server that no longer exists.
    VardelServer::Configure(VardelServerSettings());
  }

  template <class Done>
  bool PlayUntil(Done done, int frames = 600) {
    // Plays frames until done returns true or the frames run out, and returns whether it came
    // true. With a condition that is always false it simply plays that many frames, which the
    // tests use to let the scene settle.
    return server::PlayUntil(clock, done, frames);
  }

  // Another player's game posts a score of its own, and pushes a town for visitors when given one.
  void PostOtherPlayer(const std::string& name, std::int32_t level, std::int32_t primary, std::int32_t secondary,
                       std::int32_t tertiary, const std::string& town = {}) {
    VardelBackendSettings settings;
    settings.BaseUrl = server->BaseUrl();
    settings.GameId = VardelServer::VardelGameShortCode;
    settings.GameVersion = VardelServer::GameVersion;
    settings.GameAPIKey = kApiKey;
    // The other player has a backend instance and a routine runner of its own, so its session
    // never mixes with the one of the game under test. It lives only for this call, which is why
    // each request is waited for before the next begins.
    VardelBackendInstance other(settings, std::make_shared<RoutineRunner>("OtherPlayer"),
                                [this] { return engine::DateTime::FromUnixTimeMilliseconds(nowMillis); });
    bool done = false;
    // Both callbacks end the wait, so a refused registration does not stop here. It shows at the
    // score post, which needs a session.
    other.UsersAPI().RegisterAccountWithUsernamePassword(
        name, "password", [&](const auto&) { done = true; }, [&](const auto&) { done = true; });
    ASSERT_TRUE(PlayUntil([&] { return done; }));
    // The flag is shared by all the requests here and must be cleared before each one, or the next
    // wait would end at once on the previous answer.
    done = false;
    other.AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>()->Authenticate(
        name, "password", [&](const auto&, auto) { done = true; }, [&](const auto&) { done = true; });
    ASSERT_TRUE(PlayUntil([&] { return done; }));
    done = false;
    // From here on an error is reported and leaves done false, so the wait below runs out and
    // fails too.
    other.SimpleLeaderboardsAPI().PostLeaderboardScore(
        level, primary, secondary, tertiary, [&](const auto&) { done = true; },
        [&](const auto& error) { ADD_FAILURE() << error.ErrorMessage; });
    ASSERT_TRUE(PlayUntil([&] { return done; }));
    // Without a town the player has a score but nothing to visit, which the row checks rely on to
    // tell Bruno from the others.
    if (town.empty()) return;
    done = false;
    other.VisitingAPI().PushVisitingData(
        0, "save-" + name, level, town, nullptr, [&](const auto&) { done = true; },
        [&](const auto& error) { ADD_FAILURE() << error.ErrorMessage; });
    ASSERT_TRUE(PlayUntil([&] { return done; }));
  }

  void SignIn(VardelServer& backend) {
    SignInWithUserName(clock, backend, "Annika");
  }

  void Tap(engine::Component* target) {
    // A fatal assertion leaves only this helper, not the test that called it. The check comes
    // before Centre needs the target.
    ASSERT_NE(target, nullptr);
    // The tap goes through the scripted input source at the target's centre, so it also proves
    // that nothing lies over the target. The 30 frames after it let the polled input reach the
    // scene.
    engine::testing::ScriptTap(script, engine::testing::Centre(target));
    PlayUntil([] { return false; }, 30);
  }

  static std::vector<std::string> Texts(engine::Component* root) {
    std::vector<std::string> texts;
    for (const LumoText* text : root->gameObject()->GetComponentsInChildren<LumoText>()) {
      // Text on a hidden object is left out, so a filled but switched off label does not count as
      // shown.
      if (text->gameObject()->activeInHierarchy()) texts.push_back(text->text());
    }
    return texts;
  }
  static bool Shows(const std::vector<std::string>& texts, const std::string& text) {
    // Compares whole texts, so looking for "1" is not satisfied by a label reading "12".
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Each shown row reads rank, level, name and the three scores from where reading starts.
  static void ExpectRowsReadFromTheStart(const LeaderboardPopup& popup, bool rightToLeft) {
    // Counts the rows that were really checked. Without the count a popup with no filled rows
    // would pass, since the loop would compare nothing.
    int shown = 0;
    for (const LeaderboardItemView* row : popup.gameObject()->GetComponentsInChildren<LeaderboardItemView>()) {
      // Skips hidden rows and rows that hold no entry, so the loop may read Entry() freely
      // afterwards.
      if (!row->gameObject()->activeInHierarchy() || !row->Entry()) continue;
      const LeaderboardItemView::Parts& parts = row->GetParts();
      // The labels are listed in reading order, so one comparison of neighbours serves both
      // directions.
      const std::vector<const LumoText*> order = {parts.rankLabel,        parts.levelLabel,         parts.displayNameLabel,
                                                  parts.primaryScoreText, parts.secondaryScoreText, parts.tertiaryScoreText};
      for (std::size_t i = 1; i < order.size(); ++i) {
        // Each part is compared with the one before it. In English the level must not stand left
        // of the rank, so the comparison gives false and equals rightToLeft. In Arabic it must
        // stand left of it, so both are true.
        EXPECT_EQ(engine::testing::Centre(order[i]).x < engine::testing::Centre(order[i - 1]).x, rightToLeft)
            << row->Entry()->DisplayName() << ": part " << i;
      }
      // A name stands at its own cell's reading start.
      EXPECT_EQ(parts.displayNameLabel->alignment(),
                rightToLeft ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
      ++shown;
    }
    // Four rows: the three other players and the one signed in.
    EXPECT_EQ(shown, 4);
  }

  GameSortingLayers layers;
  // Declared ahead of the server so that it is destroyed after it, when the database files are no
  // longer open.
  engine::testing::TempFolder serverFolder;
  engine::testing::ScreenshotFolder shots;
  // The fake trusted clock's start, so sessions mean the same on both sides.
  std::int64_t nowMillis = engine::DateTime(2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds();
  std::unique_ptr<GameServer> server;
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  // Input keeps only a pointer to this source, so the test takes it away again before the fixture
  // ends.
  engine::ScriptedInputSource script;
};

// One long run, because each step builds on the state the last one left: the posted scores, the
// session, the reached level and the language.
TEST_F(LeaderboardPopupSceneTest, TheTopAndTheBoardAroundThePlayerShowTheirRows) {
  // Input is static state shared by all tests in the process, so it is cleared before the script
  // is attached.
  engine::Input::Reset();
  engine::Input::SetSource(&script);
  // The test drives the loop itself, so polling has to be hooked in here. Without it scripted taps
  // would never be read.
  clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
  GameScenes::Register();
  auto renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
  ASSERT_NE(renderer, nullptr);
  // Ties drawing to the same loop that PlayUntil steps, so the screenshots show the latest played
  // frame.
  engine::FrameRenderer frames(clock.loop, *renderer);
  engine::Scene active = engine::SceneManager::GetActiveScene();
  AudioScene::Build(active);
  std::shared_ptr<Model> model = testing::LoadNewGameScene(clock);
  Game* game = model->GetGame();
  ASSERT_NE(game, nullptr);
  PlayUntil([] { return false; }, 120);
  // Closing one popup can let the next waiting one open, so this repeats until none shows. The
  // limit of 20 rounds keeps a popup that returns each time from hanging the test.
  for (int i = 0; i < 20 && game->PopupManager().IsShowingPopup(); ++i) {
    game->PopupManager().CloseAllPopups(true);
    PlayUntil([] { return false; }, 30);
  }
  auto* popups = testing::FindInScene<PopupManagerView>(GameScenes::Game);
  ASSERT_NE(popups, nullptr);

  // Signed out, the popup closes at once.
  game->PopupManager().RequestSinglePopup(std::make_shared<LeaderboardPopupRequest>());
  PlayUntil([] { return false; }, 60);
  // The cast gives null both when no popup is open and when another kind is on top, so either
  // counts as closed.
  EXPECT_EQ(dynamic_cast<LeaderboardPopup*>(popups->TopPopup()), nullptr);

  // The three primary scores are 12, 3 and 5 in posting order, so the expected order Bruno, Dario,
  // Cleo can come only from ranking and not from who posted first. Bruno's town is the new game's
  // own islands written as text, so it is one the game can load again.
  PostOtherPlayer("Bruno", 31, 12, 40, 900,
                  DictToString(VisitingGame::CreateVisitingStorage(game->IslandsManager())));
  PostOtherPlayer("Cleo", 18, 3, 9, 120);
  PostOtherPlayer("Dario", 25, 5, 22, 480);
  VardelServer& backend = model->GetForever().GetGameServer().VardelServer();
  // Signing in comes after the others have posted, so the board already holds three rows when the
  // player's own score arrives.
  SignIn(backend);
  // At the unlock level the town's score is posted and the display's leaderboard button opens.
  game->Balance().EarnCurrencies(Currency::XPCurrency(game->XPLevel().GetXpRequiredForLevel(8)), {});
  // Earning the experience is not enough for the unlock: the syncer and the button wait for the
  // last rewarded level, so the reached levels are collected as well.
  testing::CollectReachedLevels(*game);
  // The level is reached when its reward is collected, as its popup closes.
  for (int i = 0; i < 20 && game->PopupManager().IsShowingPopup(); ++i) {
    game->PopupManager().CloseAllPopups(true);
    PlayUntil([] { return false; }, 30);
  }
  ASSERT_GE(game->XPLevel().LastRewardedLevel(), 8);
  SimpleLeaderboardScoreSyncer& syncer = game->LeaderboardScoreSyncer();
  EXPECT_TRUE(syncer.IsSyncLoopRunning());
  // The sync runs in the background. Waiting for its entry makes sure the player's row is on the
  // server before the popup asks for the board.
  ASSERT_TRUE(PlayUntil([&] { return syncer.LastSyncedEntry().has_value(); }));
  EXPECT_EQ(syncer.LastSyncedEntry()->DisplayName(), "Annika");
  auto* hud = testing::FindInScene<HUDView>(GameScenes::Game);
  ASSERT_NE(hud, nullptr);
  HUDLeaderboardButton* leaderboardButton = hud->Objects().leaderboardButton;
  ASSERT_NE(leaderboardButton, nullptr);
  // The click below is fired directly and not tapped, so this is what proves that a player could
  // press the button.
  ASSERT_TRUE(leaderboardButton->Button()->interactable());

  // Signed in, the button opens the leaderboard at once.
  leaderboardButton->Button()->onClick.Fire();
  LeaderboardPopup* popup = nullptr;
  // The popup appears before its data does. The wait therefore needs both, and looks the popup up
  // again on each frame because it does not exist at first.
  ASSERT_TRUE(PlayUntil([&] {
    popup = dynamic_cast<LeaderboardPopup*>(popups->TopPopup());
    return popup != nullptr && popup->ShownLeaderboard().has_value();
  }));
  // Plays on a little so that the rows are filled and in place before their texts and positions
  // are read.
  PlayUntil([] { return false; }, 30);
  EXPECT_EQ(popup->ShownType(), LeaderboardType::Top);
  EXPECT_EQ(popup->AnalyticsScreenName(), "leaderboards_top");
  std::vector<std::string> names;
  for (const auto& entry : popup->ShownLeaderboard()->Entries()) names.push_back(entry.DisplayName());
  // This must hold before the next line, which takes the first three names and would run past the
  // end of a shorter list.
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), (std::vector<std::string>{"Bruno", "Dario", "Cleo"}));
  EXPECT_EQ(names.back(), "Annika");  // a new town's score is the lowest
  std::vector<std::string> shown = Texts(popup);
  EXPECT_TRUE(Shows(shown, "Bruno"));
  EXPECT_TRUE(Shows(shown, "1"));  // the first rank, shown from 1
  EXPECT_TRUE(Shows(shown, "900"));
  // The player's own row has its own background.
  std::vector<LeaderboardItemView*> rows = popup->gameObject()->GetComponentsInChildren<LeaderboardItemView>();
  int own = 0;
  for (LeaderboardItemView* row : rows) {
    if (!row->gameObject()->activeInHierarchy() || !row->Entry()) continue;
    const bool isMe = row->Entry()->DisplayName() == "Annika";
    // Checked on every shown row, so the test fails both when the player's row lacks its own look
    // and when another row has it.
    EXPECT_EQ(row->GetParts().background->IsMe(), isMe) << row->Entry()->DisplayName();
    EXPECT_EQ(row->GetParts().myLikesObject->activeSelf(), isMe);
    // A bool adds as 0 or 1, so this counts the player's rows. A row missing from the popup would
    // otherwise go unnoticed.
    own += isMe;
  }
  EXPECT_EQ(own, 1);
  // Only Bruno pushed a town, so only his row offers a visit (he has no likes yet).
  LeaderboardItemView* bruno = nullptr;
  for (LeaderboardItemView* row : rows) {
    if (!row->gameObject()->activeInHierarchy() || !row->Entry()) continue;
    const bool visitable = row->Entry()->DisplayName() == "Bruno";
    // Cleo and Dario posted scores without a town, so their rows must offer no visit at all. The
    // other visit button stays off for Bruno too.
    EXPECT_EQ(row->GetParts().visitNoLikesButton->gameObject()->activeSelf(), visitable) << row->Entry()->DisplayName();
    EXPECT_FALSE(row->GetParts().visitButton->gameObject()->activeSelf()) << row->Entry()->DisplayName();
    if (visitable) bruno = row;
  }
  ASSERT_NE(bruno, nullptr);
  ExpectRowsReadFromTheStart(*popup, false);
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-top.png"));

  // Opened in Arabic, the rows read from the right; back in English, from the left again.
  for (const LanguageType language : {LanguageType::Arabic, LanguageType::English}) {
    // The popup is closed first, so the rows are opened anew under the language set next. The
    // popup pointer taken before is replaced once the new one is up.
    game->PopupManager().CloseAllPopups(true);
    PlayUntil([] { return false; }, 30);
    // English comes last on purpose: it is the language for the rest of the test, and the medal
    // text checked further down is English.
    Localization::SetCulture(language);
    leaderboardButton->Button()->onClick.Fire();
    ASSERT_TRUE(PlayUntil([&] {
      popup = dynamic_cast<LeaderboardPopup*>(popups->TopPopup());
      return popup != nullptr && popup->ShownLeaderboard().has_value();
    }));
    PlayUntil([] { return false; }, 30);
    // The second pass, with false, shows that nothing of the mirrored layout stays behind in the
    // rows.
    ExpectRowsReadFromTheStart(*popup, language == LanguageType::Arabic);
    if (language == LanguageType::Arabic) {
      ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-top-ar.png"));
    }
  }

  // The tab around the player.
  std::vector<LeaderboardTabView*> tabs = popup->gameObject()->GetComponentsInChildren<LeaderboardTabView>();
  // Needed before the second tab is taken by its index.
  ASSERT_EQ(tabs.size(), 2u);
  Tap(tabs[1]);
  // The type, the board and its four entries are all waited for, because the tab can change before
  // the answer has arrived.
  ASSERT_TRUE(PlayUntil([&] {
    return popup->ShownType() == LeaderboardType::Around && popup->ShownLeaderboard().has_value() &&
           popup->ShownLeaderboard()->Entries().size() == 4;
  }));
  PlayUntil([] { return false; }, 30);
  EXPECT_EQ(popup->AnalyticsScreenName(), "leaderboards_around_me");
  ASSERT_TRUE(popup->MyEntry().has_value());
  // Ranks count from 0, so 3 is the fourth and last place, behind Bruno, Dario and Cleo.
  EXPECT_EQ(popup->MyEntry()->Rank(), 3);
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-around.png"));

  // The info button explains the medals.
  for (LumoButton* button : popup->gameObject()->GetComponentsInChildren<LumoButton>()) {
    // The button is found by its object's name. If none has that name nothing is tapped, and the
    // check for the info popup below fails.
    if (button->gameObject()->name() == "Info") Tap(button);
  }
  PlayUntil([] { return false; }, 30);
  auto* info = dynamic_cast<LeaderboardInfoPopup*>(popups->TopPopup());
  ASSERT_NE(info, nullptr);
  // The medal's name is looked up in the current language, while the explanation after it is
  // compared as fixed English text.
  EXPECT_EQ(info->GetParts().goldText->text(),
            Localization::Translate(Localization::Key("gold_medal$n")) + ": one for each kind of building at level 10");
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-info.png"));

  // Bruno's visit button takes the player to his town, and closing the visit brings them home.
  game->PopupManager().CloseAllPopups(true);
  PlayUntil([] { return false; }, 30);
  leaderboardButton->Button()->onClick.Fire();
  ASSERT_TRUE(PlayUntil([&] {
    popup = dynamic_cast<LeaderboardPopup*>(popups->TopPopup());
    return popup != nullptr && popup->ShownLeaderboard().has_value();
  }));
  PlayUntil([] { return false; }, 30);
  // The row found earlier belonged to a popup that has since been closed, so it has to be looked
  // up again in the new one.
  bruno = nullptr;
  for (LeaderboardItemView* row : popup->gameObject()->GetComponentsInChildren<LeaderboardItemView>()) {
    if (row->gameObject()->activeInHierarchy() && row->Entry() && row->Entry()->DisplayName() == "Bruno") bruno = row;
  }
  ASSERT_NE(bruno, nullptr);
  Tap(bruno->GetParts().visitNoLikesButton);
  // The visit starts only after the town has been fetched from the server, so it is waited for
  // rather than checked at once.
  ASSERT_TRUE(PlayUntil([&] { return game->OverworldManager().IsVisiting(); }));
  ASSERT_NE(game->VisitingManager().TryGetVisitingPlayer(), nullptr);
  // Compares account ids, which ties the visit to the account behind the tapped row.
  EXPECT_EQ(game->VisitingManager().TryGetVisitingPlayer()->UserId(), bruno->Entry()->UserId());
  game->VisitingManager().StopVisiting();
  // Leaving is waited for as well, so that the sign-out below starts from the player's own town.
  ASSERT_TRUE(PlayUntil([&] { return !game->OverworldManager().IsVisiting(); }));

  // Signed out, the display's button asks for the sign-in; signing in there opens the board next.
  game->PopupManager().CloseAllPopups(true);
  PlayUntil([] { return false; }, 30);
  bool switched = false;
  backend.AuthenticationController().SetSocialAuthenticationAllowed(false, [&] { switched = true; }, nullptr);
  // The callback and the login manager's state are both waited for, since the button decides by
  // whether the player is logged in.
  ASSERT_TRUE(PlayUntil([&] { return switched && !game->SocialLoginManager().IsLoggedIn(); }));
  leaderboardButton->Button()->onClick.Fire();
  PlayUntil([] { return false; }, 30);
  // The gate says why, and its button opens the sign-in form.
  auto* gate = dynamic_cast<LoginPopup*>(popups->TopPopup());
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->GetParts().descriptionText->text(),
            Localization::Translate(Localization::Key("korvnest.username.leaderboard")));
  // Being asked to sign in is no error, so the gate must open without its error text.
  EXPECT_FALSE(gate->GetParts().genericErrorTextGroup->activeSelf());
  // The leaderboard must not be queued behind the gate while the player is signed out.
  EXPECT_FALSE(game->PopupManager().IsPopupRequested<LeaderboardPopupRequest>());
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-login-gate.png"));
  Tap(gate->GetParts().socialLoginButton->Button());
  PlayUntil([] { return false; }, 30);
  EXPECT_NE(dynamic_cast<VardelUserPassLoginPopup*>(popups->TopPopup()), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-sign-in.png"));
  bool signedIn = false;
  // Signs in through the controller and not by typing into the form. The password is passed in its
  // hashed form.
  backend.AuthenticationController().AuthenticateUserName(
      "Annika", SecurityUtils::ToHashedString("harbour1"), [&](const auto&, auto) { signedIn = true; },
      [](const auto& error) { ADD_FAILURE() << error.ErrorMessage; });
  ASSERT_TRUE(PlayUntil([&] { return signedIn; }));
  // Still true from the sign-out. Left so, the wait after the next call would not wait for that
  // call's own callback.
  switched = false;
  backend.AuthenticationController().SetSocialAuthenticationAllowed(true, [&] { switched = true; }, nullptr);
  ASSERT_TRUE(PlayUntil([&] { return switched && game->SocialLoginManager().IsLoggedIn(); }));
  // Signed in beside the form, which the player then closes, as its success message does.
  game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
  EXPECT_TRUE(PlayUntil([&] { return dynamic_cast<LeaderboardPopup*>(popups->TopPopup()) != nullptr; }));
  // The gate must be gone from the requests too, or it would come back after the leaderboard is
  // closed.
  EXPECT_FALSE(game->PopupManager().IsPopupRequested<LoginPopupRequest>());
  model->Release();
  // The script is a member of the fixture and is destroyed with it, so the static Input has to let
  // go of it here.
  engine::Input::SetSource(nullptr);
  engine::Input::Reset();
}

}  // namespace
}  // namespace isle::server
