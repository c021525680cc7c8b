// The leaderboard event island of the sample timeline in the game's scene, drawn offscreen, with
// the real server on a free port: rivals have posted, the player signs in and scores, and the
// leaderboard popup shows the board by league; after the event the final board's Continue shows
// the league reward and Collect pays it. The pictures go to the test's screenshot folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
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
#include "engine/ui/testing/taps.h"
#include "server/game_server.h"
#include "server/testing/scene_play.h"
#include "server/storage/sqlite_storage.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/backend/vardel/vardel_utils.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/eventislands/leaderboard_event_island_event_manager.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_popup.h"
#include "src/popups/lei_leaderboard_popup/lei_rank_changed_animation.h"
#include "src/popups/lei_leaderboard_popup/lei_receive_rewards_animation.h"
#include "src/economy/currencies/popup/reward_view.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;

// One key goes to the server, to the game's own backend and to the backend of each rival, so all
// of them are set up alike.
constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The fixture owns everything the test plays against: the server with its storage folder, the
// game's fake clock and the scripted taps. The constructor only starts the server and points the
// backend at it; the scene itself is loaded in the test body. Its helpers return after playing
// frames, because requests and popups move on only while the clock's loop runs.
class LEILeaderboardPopupSceneTest : public ::testing::Test {
 protected:
  LEILeaderboardPopupSceneTest() {
    // Seeded before anything else happens, so random draws from this generator repeat from run to
    // run.
    engine::Random::InitState(17);
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.GameAPIKey = kApiKey;
    settings.PasswordCost = PasswordHashCost::Minimal();
    // The server reads its time through this lambda on each call, so it follows the nowMillis
    // member and not the wall clock or the game's fake clock. The lambda holds a pointer to the
    // fixture, which therefore has to outlive the server.
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder.path() / "db.sqlite3"),
                                          [this] { return nowMillis; });
    server->Start();
    VardelServerSettings backend;
    // Read only after Start, since the address includes the port the server listens on.
    backend.BaseUrl = server->BaseUrl();
    backend.GameAPIKey = kApiKey;
    VardelServer::Configure(backend);
  }
  // The backend's configuration is static and would outlive the fixture. Putting the defaults back
  // keeps a later test in the same process from calling a server that is gone.
  ~LEILeaderboardPopupSceneTest() override {
    VardelServer::Configure(VardelServerSettings());
  }

  // Plays frames until the condition holds and returns false if they run out first. Many callers
  // pass a condition that is never true, simply to let a fixed number of frames go by, and ignore
  // the result.
  template <class Done>
  bool PlayUntil(Done done, int frames = 600) {
    // The qualified name is needed: inside the class, a plain PlayUntil would find this member and
    // not the free function.
    return server::PlayUntil(clock, done, frames);
  }

  // Another player of the event posts a score of its own.
  void PostRival(const std::string& name, std::int32_t level, std::int32_t score) {
    VardelBackendSettings settings;
    settings.BaseUrl = server->BaseUrl();
    settings.GameId = VardelServer::VardelGameShortCode;
    settings.GameVersion = VardelServer::GameVersion;
    settings.GameAPIKey = kApiKey;
    // Each rival gets a backend instance of its own, so its sign-in does not replace the player's
    // session. It takes its time from nowMillis as the server does, so the two agree on the hour.
    VardelBackendInstance other(settings, std::make_shared<RoutineRunner>("Rival"),
                                [this] { return engine::DateTime::FromUnixTimeMilliseconds(nowMillis); });
    // The three requests must run in order: the account has to exist before it can sign in, and
    // the score is posted as the signed-in user. The flag is cleared between them so that an old
    // answer does not end the next wait.
    bool done = false;
    other.UsersAPI().RegisterAccountWithUsernamePassword(
        name, "password", [&](const auto&) { done = true; }, [&](const auto&) { done = true; });
    ASSERT_TRUE(PlayUntil([&] { return done; }));
    done = false;
    other.AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>()->Authenticate(
        name, "password", [&](const auto&, auto) { done = true; }, [&](const auto&) { done = true; });
    ASSERT_TRUE(PlayUntil([&] { return done; }));
    done = false;
    // Here an error leaves the flag unset. The message is recorded at once, and the wait below
    // then runs through its frames and fails as well.
    other.EventLeaderboardsAPI().PostScore(
        level, score, sample.id, [&](const auto&) { done = true; },
        [&](const auto& error) { ADD_FAILURE() << error.ErrorMessage; });
    ASSERT_TRUE(PlayUntil([&] { return done; }));
  }

  void SignIn(VardelServer& backend) {
    SignInWithUserName(clock, backend, "Annika");
  }

  // The centre is worked out when the tap is scripted, so the target should already be in its
  // final place. The 30 frames let the loop poll the press and release and let the interface react
  // before the caller checks anything.
  void Tap(engine::Component* target) {
    ASSERT_NE(target, nullptr);
    engine::testing::ScriptTap(script, engine::testing::Centre(target));
    PlayUntil([] { return false; }, 30);
  }
  // Returns the first button of that name that is active together with all its parents, or null.
  // Tests use the null to prove that a button is not offered, and Tap turns it into a failure when
  // the button was expected.
  LumoButton* Button(engine::Component* root, const std::string& name) {
    for (LumoButton* button : root->gameObject()->GetComponentsInChildren<LumoButton>()) {
      if (button->gameObject()->name() == name && button->gameObject()->activeInHierarchy()) return button;
    }
    return nullptr;
  }
  // Collects only labels active in the hierarchy, so a text that is present in a hidden part of
  // the popup does not count as shown.
  static std::vector<std::string> Texts(engine::Component* root) {
    std::vector<std::string> texts;
    for (const LumoText* text : root->gameObject()->GetComponentsInChildren<LumoText>()) {
      if (text->gameObject()->activeInHierarchy()) texts.push_back(text->text());
    }
    return texts;
  }
  // The whole label has to match: looking for "Rank 1" does not find "Rank 1 - 3".
  static bool Shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  isle::testing::SampleEventIsland sample{"LeaderboardEventIsland"};
  GameSortingLayers layers;
  // Declared before the server, so it is destroyed after it: the database is closed before its
  // folder goes away.
  engine::testing::TempFolder serverFolder;
  engine::testing::ScreenshotFolder shots;
  // Nothing here advances this value, so the server's time stands still while the game's clock
  // plays on. It is declared before the server, whose clock reads it.
  std::int64_t nowMillis = engine::DateTime(2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds();
  std::unique_ptr<GameServer> server;
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
};

// One long play-through in which each stage relies on the one before: a posted score, the running
// board, the info popup, the rank count, the final board, the reward and its payment. The popup
// and event pointers are carried from stage to stage, so moving a stage means checking what it
// leaves open on the popup stack.
TEST_F(LEILeaderboardPopupSceneTest, TheBoardShowsByLeagueAndTheFinalBoardPaysTheLeagueOnCollect) {
  ASSERT_FALSE(sample.lines.empty()) << "the sample timeline has a leaderboard event island";
  engine::Input::Reset();
  // Input is global and keeps a pointer to the fixture's script, so the source is cleared at the
  // end of the test while the script still exists.
  engine::Input::SetSource(&script);
  // Polling is hooked to the loop's event, so scripted taps are read as frames are played and not
  // when they are scripted.
  clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
  GameScenes::Register();
  auto renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
  ASSERT_NE(renderer, nullptr);
  // Ties the renderer to the clock's loop, so the frames played by the helpers are drawn and a
  // screenshot shows the latest state.
  engine::FrameRenderer frames(clock.loop, *renderer);
  engine::Scene active = engine::SceneManager::GetActiveScene();
  AudioScene::Build(active);
  std::shared_ptr<Model> model = testing::LoadNewGameScene(clock);
  Game* game = model->GetGame();
  ASSERT_NE(game, nullptr);
  PlayUntil([] { return false; }, 120);
  // Closing one popup can let another come up, so this closes and plays in rounds. The limit of 20
  // keeps a popup that returns each time from hanging the test.
  const auto closeAll = [&] {
    for (int i = 0; i < 20 && game->PopupManager().IsShowingPopup(); ++i) {
      game->PopupManager().CloseAllPopups(true);
      PlayUntil([] { return false; }, 30);
    }
  };
  closeAll();
  auto* popups = testing::FindInScene<PopupManagerView>(GameScenes::Game);
  ASSERT_NE(popups, nullptr);

  // The scores leave a gap around the 700 the player earns later: one rival above it and two
  // below. They are posted under the sample's event id, before the game itself has been given the
  // event.
  PostRival("Bruno", 31, 900);
  PostRival("Cleo", 18, 450);
  PostRival("Dario", 25, 120);
  SignIn(model->GetForever().GetGameServer().VardelServer());

  // The sample's event, ending in a few minutes of play.
  LiveOpsEventCommon common;
  common.Id = sample.id;
  // The start lies an hour back so that the event is already running when it is added. The end is
  // 180 seconds ahead, which has to cover all the play up to the final board.
  common.Start = clock.clock().UtcNow().AddHours(-1);
  common.End = clock.clock().UtcNow().AddSeconds(180);
  auto liveOpsEvent = std::make_shared<LeaderboardEventIslandLiveOpsEvent>(
      common, game->LiveOps().LiveOpsEventsManager().Dependencies(), sample.contentKey, sample.lines);
  ASSERT_TRUE(liveOpsEvent->IsValid());
  game->LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(liveOpsEvent, false);
  PlayUntil([] { return false; }, 30);
  // Adding an event may bring up popups of its own; they are cleared so that the leaderboard popup
  // opens on an empty stack.
  closeAll();
  LeaderboardEventIslandEvent* event = game->LeaderboardEventIslandEventManager().CurrentLeaderboardEventIslandEvent();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->CurrentState(), GameplayEventState::Enabled);
  // The event's own currency is what raises the leaderboard score. The checks further down read
  // the score from the event, as it may be more than the 700 earned here.
  game->Balance().EarnCurrencies(Currency("LeaderboardEventIsland_Cash", 700), CurrenciesEarnedReason::Unknown);
  event->LeaderboardScoreSyncer().UpdateSyncScoreLoopRoutine();
  // The popup gets its board from the server, so it is opened only once the last synced entry
  // carries the current score. The entry is empty until a first sync has succeeded, hence the
  // check before it is read.
  ASSERT_TRUE(PlayUntil([&] {
    const auto& posted = event->LeaderboardScoreSyncer().LastSyncedEntry();
    return posted.has_value() && posted->EventScore() == event->GetLeaderboardScore();
  }));
  const std::int32_t score = event->GetLeaderboardScore();
  EXPECT_GE(score, 700);

  event->OpenLeaderboardPopup();
  LEILeaderboardPopup* popup = nullptr;
  // The cast gives null while another popup, or none, is on top. Waiting for the content type as
  // well skips the time in which the popup is open but has no board yet.
  ASSERT_TRUE(PlayUntil([&] {
    popup = dynamic_cast<LEILeaderboardPopup*>(popups->TopPopup());
    return popup != nullptr && popup->ShownContent() == LEILeaderboardPopup::ContentType::Leaderboard;
  }));
  PlayUntil([] { return false; }, 30);
  EXPECT_EQ(popup->AnalyticsScreenName(), "lei_leaderboard");
  ASSERT_TRUE(popup->Data().has_value());
  // Ranks count from 0 in the data and from 1 on screen. With a score of 700 only the rival with
  // 900 is ahead, so the rank is 1 and reads as 2; above 900 it is 0. Both fall within "Rank 1 -
  // 3".
  EXPECT_EQ(popup->Data()->MyEntry.Rank(), score > 900 ? 0 : 1);
  EXPECT_EQ(popup->Data()->MyLeague->LeagueType(), LEILeagueType::Diamond);
  const std::vector<std::string> shown = Texts(popup);
  EXPECT_TRUE(Shows(shown, "Bruno"));
  EXPECT_TRUE(Shows(shown, "Annika"));
  EXPECT_TRUE(Shows(shown, "Diamond League"));
  EXPECT_TRUE(Shows(shown, "Rank 1 - 3"));
  EXPECT_TRUE(Shows(shown, "Earn Coins to climb the leaderboard"));
  EXPECT_EQ(Button(popup, "Continue"), nullptr) << "only once the event is over";
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard.png"));

  // The info button shows the leagues with their ranks, best first.
  Tap(Button(popup, "Info"));
  auto* info = dynamic_cast<LEILeaderboardInfoPopup*>(popups->TopPopup());
  ASSERT_NE(info, nullptr);
  const std::vector<std::string> leagues = Texts(info);
  for (const char* text : {"Diamond League", "Gold League", "Silver League", "Bronze League", "Rank 1 - 3",
                           "Rank 4 - 10", "Rank 11 - 50", "Rank 51+", "Earn Coins to climb the leaderboard"}) {
    EXPECT_TRUE(Shows(leagues, text)) << text;
  }
  // Each league's header shows its reward, and a building's card opens the building's information.
  const std::vector<LEILeagueHeaderView*>& headers = info->GetParts().headers;
  ASSERT_FALSE(headers.empty());
  const LEILeagueProperties& best = *headers[0]->League();
  // A header shows at most three cards: a reward of five cards gives three views, one of two cards
  // gives two.
  EXPECT_EQ(headers[0]->RewardViews().size(),
            std::min<std::size_t>(3, LEIHeaderRewardCards(best.Reward(), 99).size()));
  EXPECT_FALSE(headers[0]->RewardViews().empty());
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard-info.png"));
  game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
  PlayUntil([] { return false; }, 30);
  // The info popup was stacked over the board, so closing it must bring back the same popup
  // object. The pointer is still used below.
  ASSERT_EQ(dynamic_cast<LEILeaderboardPopup*>(popups->TopPopup()), popup);

  // The first opening only records the rank shown. Had the board last shown the player in the
  // Silver league, the next opening counts up from there; closing during the count keeps the old
  // rank as shown, so the opening after counts again and records the new one at the end.
  EventLeaderboardsManager& boards = event->LeaderboardsManager();
  ASSERT_TRUE(boards.LastShownEntry().has_value());
  EXPECT_EQ(boards.LastShownEntry()->Rank, popup->Data()->MyEntry.Rank());
  // Fetched once and read again after the popup has been closed and reopened, so these checks rely
  // on the same animation object serving each opening.
  auto* counting = popup->GetParts().rankChangedAnimation;
  ASSERT_NE(counting, nullptr);
  EXPECT_FALSE(counting->gameObject()->activeSelf());
  const auto reopen = [&] {
    game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
    PlayUntil([] { return false; }, 30);
    event->OpenLeaderboardPopup();
    EXPECT_TRUE(PlayUntil([&] {
      popup = dynamic_cast<LEILeaderboardPopup*>(popups->TopPopup());
      return popup != nullptr && popup->ShownContent() == LEILeaderboardPopup::ContentType::Leaderboard;
    }));
  };
  // Rank 12 counts from 0 and so reads as 13, inside "Rank 11 - 50", the Silver league. With the
  // player at rank 1 the count takes 12 - 1 = 11 ticks and runs from 13 down to 2.
  boards.SetLastShownEntry(LastShownLeaderboardEntry(12, 100));
  reopen();
  EXPECT_TRUE(popup->IsAnimating());
  EXPECT_FALSE(popup->CanPressBackButton());
  ASSERT_TRUE(counting->CurrentSteps().has_value());
  EXPECT_TRUE(counting->CurrentSteps()->IsRankUp);
  EXPECT_EQ(counting->CurrentSteps()->Ticks, 12 - popup->Data()->MyEntry.Rank());
  EXPECT_EQ(counting->ShownRank(), 13);
  EXPECT_TRUE(Shows(Texts(counting), "Silver League"));
  game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
  PlayUntil([] { return false; }, 30);
  // The stored rank is still the old one, as the count was cut short; that is what makes the next
  // opening count again.
  EXPECT_EQ(boards.LastShownEntry()->Rank, 12);
  event->OpenLeaderboardPopup();
  ASSERT_TRUE(PlayUntil([&] {
    popup = dynamic_cast<LEILeaderboardPopup*>(popups->TopPopup());
    return popup != nullptr && popup->ShownContent() == LEILeaderboardPopup::ContentType::Leaderboard;
  }));
  ASSERT_TRUE(popup->IsAnimating());
  // Past the wait and most of the count: the new league shows once the last step is reached.
  ASSERT_TRUE(PlayUntil([&] { return counting->StepsPlayed() == counting->CurrentSteps()->Ticks; }, 200));
  PlayUntil([] { return false; }, 10);
  EXPECT_EQ(counting->ShownRank(), popup->Data()->MyEntry.Rank() + 1);
  EXPECT_EQ(counting->ShownScore(), score);
  EXPECT_TRUE(Shows(Texts(counting), "Diamond League"));
  EXPECT_TRUE(Shows(Texts(counting), "Annika"));
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard-rank-changed.png"));
  // The new rank is recorded at the end of the animation and not at the last tick, so the stored
  // entry is checked only after this wait.
  ASSERT_TRUE(PlayUntil([&] { return !popup->IsAnimating(); }, 300));
  EXPECT_FALSE(counting->gameObject()->activeSelf());
  EXPECT_TRUE(popup->CanPressBackButton());
  EXPECT_EQ(boards.LastShownEntry()->Rank, popup->Data()->MyEntry.Rank());
  EXPECT_EQ(boards.LastShownEntry()->Score, score);
  // While the event runs there is no final reward to present.
  ASSERT_NE(popup->GetParts().receiveRewardsAnimation, nullptr);
  EXPECT_FALSE(popup->GetParts().receiveRewardsAnimation->TryShowAnimation(*popup->Data()));
  EXPECT_FALSE(popup->GetParts().receiveRewardsAnimation->IsShowing());

  // The event runs out with the popup open: the final board, then the reward on Continue.
  for (int i = 0; i < 240 && event->CurrentState() != GameplayEventState::Expired; ++i) clock.Play(1.0);
  ASSERT_EQ(event->CurrentState(), GameplayEventState::Expired);
  ASSERT_TRUE(PlayUntil([&] { return Button(popup, "Continue") != nullptr; }));
  // Back is blocked on the final board, so the way on leads through Continue and its reward.
  EXPECT_FALSE(popup->CanPressBackButton());
  EXPECT_TRUE(Shows(Texts(popup), "Final ranking"));
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard-final.png"));
  Tap(Button(popup, "Continue"));
  ASSERT_TRUE(popup->IsShowingReward());
  // The presentation grows in before Collect is offered.
  LEIReceiveRewardsAnimation* presentation = popup->GetParts().receiveRewardsAnimation;
  ASSERT_NE(presentation, nullptr);
  EXPECT_TRUE(presentation->IsShowing());
  ASSERT_TRUE(PlayUntil([&] { return !popup->IsAnimating(); }, 120));
  ASSERT_NE(Button(popup, "Collect"), nullptr);
  const LEIReceiveRewardsAnimation::Parts& shownParts = presentation->GetParts();
  const std::vector<std::string> final = Texts(presentation);
  EXPECT_TRUE(Shows(final, "Diamond League"));
  EXPECT_TRUE(Shows(final, std::to_string(popup->Data()->MyEntry.Rank() + 1)));
  // The expected text is made with the same formatting call and language as the game's, so the
  // check does not depend on how digits are written.
  EXPECT_TRUE(Shows(final, Localization::Translate(Localization::Integer(score, NumberFormatting::None))));
  const std::string fountain = Localization::Translate(
      game->Properties().BuildingPropertiesList().GetBuildingProperties("wishingFountain")->LocalizedName());
  // The building first, then the currencies, each on a card of its own.
  ASSERT_EQ(presentation->RewardViews().size(), 2U);
  EXPECT_EQ(presentation->RewardViews()[0]->Caption()->text(), fountain);
  EXPECT_FALSE(shownParts.missedLeagueRoot->activeSelf()) << "no league above the first";
  // The building's card shows the building's information over the board, the currency's takes no tap.
  EXPECT_EQ(Button(presentation->RewardViews()[1], "Button"), nullptr);
  Tap(Button(presentation->RewardViews()[0], "Button"));
  EXPECT_TRUE(game->PopupManager().IsPopupRequested<InfoBuildingPopupRequest>());
  PlayUntil([] { return false; }, 30);
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard-reward-building.png"));
  game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
  PlayUntil([] { return false; }, 30);
  ASSERT_EQ(dynamic_cast<LEILeaderboardPopup*>(popups->TopPopup()), popup);
  EXPECT_TRUE(shownParts.trophyRays->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard-reward.png"));

  // Lower on the board: the league just above shows as missed, and only the top two leagues shine.
  struct FinalRank {
    std::int64_t rank;
    const char* league;
    const char* missed;
    bool rays;
  };
  // A copy, so the popup's own data stays as the server gave it and can be shown again after the
  // loop.
  LEILeaderboardData lower = *popup->Data();
  // Rank 5 reads as 6 and lies in 4 - 10, Gold. Rank 20 reads as 21 and lies in 11 - 50, Silver.
  // Rank 80 reads as 81 and lies in 51+, Bronze.
  for (const FinalRank& expected : {FinalRank{5, "Gold League", "Diamond League", true},
                                    FinalRank{20, "Silver League", "Gold League", false},
                                    FinalRank{80, "Bronze League", "Silver League", false}}) {
    SCOPED_TRACE(expected.league);
    lower.MyEntry = lower.MyEntry.WithRank(expected.rank);
    // The league is held apart from the entry and does not follow a changed rank, so both have to
    // be set together.
    lower.MyLeague = lower.Leagues->GetLeagueProperties(expected.rank);
    ASSERT_TRUE(presentation->TryShowAnimation(lower));
    PlayUntil([] { return false; }, 30);
    const std::vector<std::string> texts = Texts(presentation);
    EXPECT_TRUE(Shows(texts, expected.league));
    EXPECT_TRUE(Shows(texts, std::to_string(expected.rank + 1)));
    EXPECT_TRUE(shownParts.missedLeagueRoot->activeSelf());
    ASSERT_NE(shownParts.missedLeagueHeader->League(), nullptr);
    EXPECT_TRUE(Shows(Texts(shownParts.missedLeagueHeader), expected.missed));
    EXPECT_EQ(shownParts.trophyRays->activeSelf(), expected.rays);
    if (expected.rank == 20) {
      ASSERT_TRUE(renderer->Screenshot(shots / "lei-leaderboard-reward-silver.png"));
    }
  }
  // Puts the player's real result back on the presentation before Collect is tapped.
  ASSERT_TRUE(presentation->TryShowAnimation(*popup->Data()));
  PlayUntil([] { return false; }, 30);
  // The league's gold, waiting in the distributor or already in the wallet.
  const auto gold = [&] {
    std::int64_t total = game->Balance().GetValue(CurrencyType::Gold);
    for (const PendingReward& pending : game->RewardDistributor().PendingRewards()) {
      total += pending.Reward().Currencies().GetValue("Gold");
    }
    return total;
  };
  const std::int64_t goldBefore = gold();
  Tap(Button(popup, "Collect"));
  PlayUntil([] { return false; }, 30);
  // Collecting ends the event and closes its popup, so the event and popup pointers taken earlier
  // are not used from here on.
  EXPECT_EQ(game->LeaderboardEventIslandEventManager().CurrentLeaderboardEventIslandEvent(), nullptr);
  EXPECT_EQ(dynamic_cast<LEILeaderboardPopup*>(popups->TopPopup()), nullptr);
  EXPECT_EQ(gold(), goldBefore + 50);
  model->Release();
  engine::Input::SetSource(nullptr);
  engine::Input::Reset();
}

}  // namespace
}  // namespace isle::server
