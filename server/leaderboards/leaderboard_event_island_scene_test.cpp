// The leaderboard event island of the sample timeline in the game's scene, drawn offscreen, with
// the real server on a free port: the event's button on the town's display explains the event, its
// play button flies the signed-in player to the event's own island, whose display shows the
// event's cash, cranes and points and the board's button; the board waits for the island's
// introduction on the first visit, and the button opens it. The introduction itself is played by
// taps: texts, the warehouse, the locked building, the board and its leagues, the start block.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/base/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/taps.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "server/testing/scene_play.h"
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
#include "src/core/wallet/balance.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/eventislands/leaderboard_event_island_event_manager.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/eventislands/views/event_island_view.h"
#include "src/eventislands/views/leaderboard_event_island_event_view.h"
#include "src/eventislands/views/lei_leaderboard_hud_button.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/popups/info_panels_popup/info_panels_popup.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_popup.h"
#include "src/popups/event_island_building_popup/event_island_building_popup.h"
#include "src/popups/building_popup/building_popup_conversion_contents.h"
#include "src/economy/currency_conversion/currency_converter.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/model/features/lei_tutorials.h"
#include "src/tutorials/model/tutorial_manager.h"
#include "src/tutorials/testing/tutorial_overlay.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/tutorials/view/tutorial_manager_view.h"
#include "src/tutorials/view/tutorial_presentation.h"
#include "src/popups/event_island_building_warehouse_popup/event_island_building_warehouse_popup.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "engine/render/camera.h"

namespace isle::server {
namespace {

// The server's settings and the client's settings both take this one key, so the two sides agree
// by construction.
constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";

// Fixture for one game against one server. The constructor prepares the server, scripted input and
// renderer but no game. A test calls StartTheEvent first, which fills model, and then drives
// frames with Run and taps with Tap. Nothing moves between those calls, so a check sees the state
// left by the last frame played.
class LeaderboardEventIslandSceneTest : public ::testing::Test {
 protected:
  // The order matters: the server starts before its BaseUrl is read, because the port is picked at
  // run time, and VardelServer is configured before StartTheEvent loads the model that signs in
  // through it.
  LeaderboardEventIslandSceneTest() {
    // A fixed seed makes draws from the engine's random generator repeat from run to run.
    engine::Random::InitState(23);
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.GameAPIKey = kApiKey;
    settings.PasswordCost = PasswordHashCost::Minimal();
    // The server asks this lambda for its time and gets nowMillis, which no test changes, so
    // server time stands still while the game's own clock advances with the frames. The lambda
    // holds the fixture's address, so the server must not outlive it.
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder.path() / "db.sqlite3"),
                                          [this] { return nowMillis; });
    server->Start();
    VardelServerSettings backend;
    backend.BaseUrl = server->BaseUrl();
    backend.GameAPIKey = kApiKey;
    VardelServer::Configure(backend);
    engine::Input::Reset();
    // The input system keeps a pointer to the fixture's script member, which is why the destructor
    // has to detach it.
    engine::Input::SetSource(&script);
    // Polls input on the loop's poll event. Without this the taps put into the script would never
    // reach the game.
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
    GameScenes::Register();
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
    engine::Scene active = engine::SceneManager::GetActiveScene();
    AudioScene::Build(active);
  }
  // The body runs while all members are still alive, so the model is released with its clock,
  // renderer and server in place. The input source and the VardelServer settings are process-wide
  // and are put back here, or the next test would start with a dangling script and the address of
  // a stopped server.
  ~LeaderboardEventIslandSceneTest() override {
    if (model) model->Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    VardelServer::Configure(VardelServerSettings());
  }

  // The condition is never true, so PlayUntil goes on to its frame limit: Run(30) plays 30 frames.
  void Run(int frameCount) { server::PlayUntil(clock, [] { return false; }, frameCount); }
  // A failed ASSERT leaves only this helper, not the test that called it, so callers check the
  // result of the tap themselves. The 30 frames let the tap be delivered and the interface react.
  void Tap(const engine::Component* target) {
    ASSERT_NE(target, nullptr);
    // The target's centre is taken once, before any further frame. A target that is still sliding
    // in could be missed, so let it settle with Run first.
    engine::testing::ScriptTap(script, engine::testing::Centre(target));
    Run(30);
  }
  // Looks only at the topmost popup. Null can mean that no popup view exists, that nothing is
  // shown, or that a popup of another type lies on top, so it does not prove that a T is absent
  // further down.
  template <class T>
  T* ShownPopup() {
    auto* view = testing::FindInScene<PopupManagerView>(GameScenes::Game);
    return view != nullptr ? dynamic_cast<T*>(view->TopPopup()) : nullptr;
  }
  void CloseAll(Game& game) {
    // Closing one popup may let a waiting one appear, hence the repeated rounds. The bound of 20
    // rounds, at most 600 frames, keeps a popup that returns each time from hanging the test; the
    // helper then returns without reporting it.
    for (int i = 0; i < 20 && game.PopupManager().IsShowingPopup(); ++i) {
      game.PopupManager().CloseAllPopups(true);
      Run(30);
    }
  }
  // Frames until the event's island stands and the cover has lifted.
  EventIslandView* RunUntilOnTheIsland() {
    // Set again at each check below. While the town's island is the current one the cast gives
    // null, so an earlier value is never carried over.
    EventIslandView* shown = nullptr;
    server::PlayUntil(clock, [&] {
      auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
      auto* overworld = testing::FindInScene<OverworldManagerView>(GameScenes::Game);
      shown = islands != nullptr ? dynamic_cast<EventIslandView*>(islands->CurrentIslandView()) : nullptr;
      // The view can exist before loading ends, so its presence is not enough: both the islands
      // view and the overworld view must have finished loading.
      return shown != nullptr && !islands->IsLoading() && overworld != nullptr && !overworld->IsLoading();
    });
    Run(15);
    return shown;
  }
  // The event's button, and the help's play button the first time; the island's view, or null.
  EventIslandView* FlyToTheIsland(LeaderboardEventIslandEvent& event) {
    // Calls the event's handler directly instead of tapping its button; the first test covers the
    // real tap.
    event.OnEventButtonClicked();
    Run(30);
    // The help shows only until play has been pressed once. On later flights there is no popup
    // here and the click alone starts the flight.
    if (auto* help = ShownPopup<InfoPanelsPopup>()) Tap(help->GetParts().button);
    EventIslandView* islandView = RunUntilOnTheIsland();
    Run(30);
    return islandView;
  }
  // Back to the town, once it stands and the cover has lifted.
  void GoHome(Game& game) {
    game.IslandsManager().CloseEventIsland();
    server::PlayUntil(clock, [&] {
      auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
      auto* overworld = testing::FindInScene<OverworldManagerView>(GameScenes::Game);
      // The current view is checked for null as well as for its type, because casting a null view
      // also gives null and a moment with no island at all would otherwise count as being home.
      return islands != nullptr && islands->CurrentIslandView() != nullptr &&
             dynamic_cast<EventIslandView*>(islands->CurrentIslandView()) == nullptr && !islands->IsLoading() &&
             overworld != nullptr && !overworld->IsLoading();
    });
    Run(30);
  }
  // The sample's event added to the running game, signed in; the event, or null.
  LeaderboardEventIslandEvent* StartTheEvent() {
    model = testing::LoadNewGameScene(clock, {}, true);
    Game& game = *model->GetGame();
    Run(120);
    CloseAll(game);
    // Sign-in comes before the event is added, so the event meets a player who already has an
    // account when its button is pressed.
    SignInWithUserName(clock, model->GetForever().GetGameServer().VardelServer(), "Annika");
    LiveOpsEventCommon common;
    common.Id = sample.id;
    // The window is set around the game's clock: begun an hour ago and ending in 72 hours. The
    // event is thus running at once and cannot expire during the frames a test plays.
    common.Start = clock.clock().UtcNow().AddHours(-1);
    common.End = clock.clock().UtcNow().AddHours(72);
    auto liveOpsEvent = std::make_shared<LeaderboardEventIslandLiveOpsEvent>(
        common, game.LiveOps().LiveOpsEventsManager().Dependencies(), sample.contentKey, sample.lines);
    // An event the sample data cannot build comes back as null, which the tests report through
    // their own ASSERT on the result.
    if (!liveOpsEvent->IsValid()) return nullptr;
    game.LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(liveOpsEvent, false);
    // The manager gets some frames to take up the added event before it is asked for the current
    // one.
    Run(30);
    return game.LeaderboardEventIslandEventManager().CurrentLeaderboardEventIslandEvent();
  }
  // Gives the text only if it is really visible: a null label or one under an inactive parent
  // yields an empty string, so comparing with a non-empty translation also proves visibility.
  static std::string Shown(const LumoText* text) {
    return text != nullptr && text->gameObject()->activeInHierarchy() ? text->text() : std::string();
  }

  isle::testing::SampleEventIsland sample{"LeaderboardEventIsland"};
  GameSortingLayers layers;
  engine::testing::TempFolder serverFolder;
  engine::testing::ScreenshotFolder shots;
  // 1 May 2024, 08:00 UTC, which is 1714550400000 in Unix milliseconds. Declared before server,
  // whose clock lambda reads it.
  std::int64_t nowMillis = engine::DateTime(2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds();
  // Members are destroyed in reverse order, so the server goes before serverFolder, which holds
  // its database file.
  std::unique_ptr<GameServer> server;
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  // Built from clock.loop and the renderer, so it has to stay declared after both and be destroyed
  // before them.
  std::unique_ptr<engine::FrameRenderer> frames;
  // Null until StartTheEvent loads the game; the destructor allows for a test that stopped before
  // that. Being last, it is the first member destroyed.
  std::shared_ptr<Model> model;
};

// One continuous visit: help, flight, island display, home, and back. Later steps depend on flags
// set by earlier ones, mainly that play was pressed and that the board's one automatic showing is
// used up, so the blocks cannot be reordered.
TEST_F(LeaderboardEventIslandSceneTest, TheEventsButtonExplainsItsIslandWhoseDisplayOpensTheBoard) {
  ASSERT_FALSE(sample.lines.empty()) << "the sample timeline has a leaderboard event island";
  ASSERT_NE(renderer, nullptr);
  LeaderboardEventIslandEvent* event = StartTheEvent();
  ASSERT_NE(event, nullptr);
  Game& game = *model->GetGame();
  ASSERT_EQ(event->CurrentState(), GameplayEventState::Enabled) << "the shipped content package loads";
  EventIsland* island = EventIslandOpener::IslandOf(*event);
  ASSERT_NE(island, nullptr) << "the event builds its own island from the shipped setup";
  EXPECT_EQ(island->IslandId(), IslandId::LEI_EventIsland01);
  // Asserted rather than expected, because front() on an empty list is undefined.
  ASSERT_FALSE(island->Buildings().empty()) << "the pre-built fountain stands on the island";
  EXPECT_EQ(island->Buildings().front()->State(), BuildingState::Locked) << "it waits for the player to activate it";

  // The event's help: its four panels, then play.
  CloseAll(game);
  auto* eventView = testing::FindInScene<LeaderboardEventIslandEventView>(GameScenes::Game);
  ASSERT_NE(eventView, nullptr);
  ASSERT_NE(eventView->EventButton(), nullptr);
  ASSERT_TRUE(eventView->EventButton()->gameObject()->activeInHierarchy()) << "the event's button is on the display";
  Tap(eventView->EventButton());
  Run(30);
  auto* help = ShownPopup<InfoPanelsPopup>();
  ASSERT_NE(help, nullptr) << "the event explains itself before its island opens";
  EXPECT_EQ(help->ShownPanels().size(), 4u) << "build, earn points, climb, and the final reward";
  EXPECT_EQ(help->AnalyticsScreenName(), "lei_event_help");
  EXPECT_EQ(Shown(help->GetParts().button->mainText()), Localization::Translate(Localization::Key("play_now")));
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-help.png"));

  Tap(help->GetParts().button);
  EventIslandView* islandView = RunUntilOnTheIsland();
  ASSERT_NE(islandView, nullptr) << "the play button flew the signed-in player to the event's island";
  // Compares addresses: the view must show the very island object the event built, not an equal
  // copy.
  EXPECT_EQ(islandView->EventIsland(), island);
  EXPECT_TRUE(event->HasClickedPlayNow());

  // The first visit begins the island's introduction, and the board waits for it: this run it
  // does not open by itself.
  Run(30);
  ASSERT_NE(dynamic_cast<LEIIntroTutorial*>(game.TutorialManager().ActiveTutorial()), nullptr);
  EXPECT_EQ(ShownPopup<LEILeaderboardPopup>(), nullptr);
  // The flag is set although no board was seen: arriving during the introduction uses up the
  // showing. The second arrival below relies on this.
  EXPECT_TRUE(event->HasShownLeaderboard()) << "the run's chance went by";
  // The introduction is abandoned here so that its overlay does not stand between the later taps
  // and the display.
  game.TutorialManager().QuitTutorial();
  Run(30);
  CloseAll(game);

  EventIslandHUDView* hud = eventView->HUDInstance();
  ASSERT_NE(hud, nullptr);
  // activeSelf reads the object's own switch and ignores its parents; the bar and button checks
  // below use activeInHierarchy, which takes the parents into account.
  ASSERT_TRUE(hud->gameObject()->activeSelf()) << "the island's display stands in for the town's";
  EXPECT_EQ(hud->Objects().cashBar->BarView()->CurrencyType(), CurrencyType::LeaderboardEventIsland_Cash);
  EXPECT_EQ(hud->Objects().craneBar->BarView()->CurrencyType(), CurrencyType::LeaderboardEventIsland_Crane);
  ASSERT_NE(eventView->PointsBar(), nullptr);
  EXPECT_EQ(eventView->PointsBar()->BarView()->CurrencyType(), CurrencyType::LeaderboardEventIsland_Points);
  EXPECT_TRUE(eventView->PointsBar()->gameObject()->activeInHierarchy());
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::LeaderboardEventIsland_Cash), 300) << "the start reward was paid";
  // This pointer is used again after the trip home and back, so the test also relies on the
  // display's button surviving a change of island.
  LEILeaderboardHUDButton* boardButton = eventView->LeaderboardButton();
  ASSERT_NE(boardButton, nullptr);
  ASSERT_TRUE(boardButton->gameObject()->activeInHierarchy());
  EXPECT_NE(boardButton->TutorialMaskTransform(), nullptr);
  Run(30);
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-island-hud.png"));

  // Home and back: the board does not open by itself again this run; its button opens it.
  GoHome(game);
  CloseAll(game);
  event->OnEventButtonClicked();
  ASSERT_NE(RunUntilOnTheIsland(), nullptr) << "after play was pressed once, the button goes straight there";
  // A check that something does not appear is worth only as much as the time it was given, so 60
  // frames pass before the board is looked for.
  Run(60);
  EXPECT_EQ(ShownPopup<LEILeaderboardPopup>(), nullptr) << "once a run";
  Tap(boardButton->Button());
  // PlayUntil also returns when its frame limit runs out, so the popup is checked once more
  // afterwards.
  server::PlayUntil(clock, [&] { return ShownPopup<LEILeaderboardPopup>() != nullptr; });
  EXPECT_NE(ShownPopup<LEILeaderboardPopup>(), nullptr) << "the display's board button opens the board";
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-island-board.png"));
}

// Walks the tutorial's states in order. A text step is left with the dialog's button, while steps
// such as OpenWarehouse have no button and are left by tapping the thing pointed at. The state is
// asserted before most taps, since a tap in the wrong state would make later failures hard to
// read.
TEST_F(LeaderboardEventIslandSceneTest, TheIslandsIntroductionIsPlayedByTapsOnceForTheEvent) {
  using State = LEIIntroTutorialState;
  LeaderboardEventIslandEvent* event = StartTheEvent();
  ASSERT_NE(event, nullptr);
  Game& game = *model->GetGame();
  CloseAll(game);
  auto* eventView = testing::FindInScene<LeaderboardEventIslandEventView>(GameScenes::Game);
  auto* tutorials = testing::FindInScene<TutorialManagerView>(GameScenes::Game);
  ASSERT_NE(eventView, nullptr);
  ASSERT_NE(tutorials, nullptr);
  // A reference to the view's own objects, so the checks below read the overlay as it is at that
  // moment.
  const TutorialManagerView::SceneObjects& overlay = tutorials->Objects();
  const auto text = [&] { return testing::DialogText(overlay); };
  const auto translated = [](const char* key) { return Localization::Translate(Localization::Key(key)); };
  // The ASSERT returns from this lambda only. If the button is missing nothing is tapped, and the
  // state check that follows in the test fails.
  const auto proceed = [&] {
    ASSERT_NE(overlay.dialog->ShownButton(), nullptr) << "a text with its button";
    Tap(overlay.dialog->ShownButton());
  };
  EventIslandView* islandView = FlyToTheIsland(*event);
  ASSERT_NE(islandView, nullptr);
  auto* tutorial = dynamic_cast<LEIIntroTutorial*>(game.TutorialManager().ActiveTutorial());
  ASSERT_NE(tutorial, nullptr) << "arriving on the island begins its introduction";
  ASSERT_TRUE(tutorial->CachedTutorialData().has_value());
  // A copy, so the later steps compare with what the tutorial gathered at its start, whatever
  // happens to its cache afterwards.
  const CachedLEIIntroTutorialData data = *tutorial->CachedTutorialData();
  EXPECT_EQ(data.Island, islandView->EventIsland());
  ASSERT_NE(data.FirstExpansionBlock, nullptr);
  EXPECT_EQ(ShownPopup<LEILeaderboardPopup>(), nullptr) << "the board waits for the introduction";

  ASSERT_EQ(tutorial->CurrentState(), State::WelcomeText);
  ASSERT_TRUE(overlay.dialog->Shown().has_value());
  EXPECT_EQ(overlay.dialog->Shown()->CharacterType(), CharacterType::LeaderboardEventIslandEvent);
  // Searches instead of comparing, because the event's name is only a part of the welcome text.
  EXPECT_NE(text().find(Localization::Translate(data.EventName)), std::string::npos) << text();
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-tutorial-welcome.png"));
  proceed();
  // The rows follow the tutorial's own order: the proceed above leads to the first, and each row's
  // proceed leads to the next. The day count comes from the tutorial's data, so with
  // TimeLeftInDays at 2 the dialog must contain "2 days".
  const struct {
    State state;
    std::string shown;
  } texts[] = {
      {State::GoalText, translated("lei_tutorial_goal_leaderboard")},
      {State::TemporaryIslandText, std::to_string(data.TimeLeftInDays) + " days"},
      {State::StartFromScratchText, translated("event_island_tutorial_starting_from_scratch")},
      {State::XpLevelText, translated("event_island_tutorial_xp_level_does_not_matter")},
      {State::SupplyBuildings, translated("event_island_tutorial_supply_buildings")},
  };
  // The trace adds the expected text to a failure, since the checks share the same lines for all
  // rows. The last proceed leaves the tutorial in OpenWarehouse.
  for (const auto& step : texts) {
    SCOPED_TRACE(step.shown);
    EXPECT_EQ(tutorial->CurrentState(), step.state);
    EXPECT_NE(text().find(step.shown), std::string::npos) << text();
    if (step.state == State::GoalText) {
      ASSERT_TRUE(renderer->Screenshot(shots / "lei-tutorial-goal.png"));
    }
    proceed();
  }

  // The warehouse: the hand on its button, whose tap moves on.
  EventIslandHUDView* hud = eventView->HUDInstance();
  ASSERT_NE(hud, nullptr);
  ASSERT_EQ(tutorial->CurrentState(), State::OpenWarehouse);
  EXPECT_TRUE(testing::SpotHolds(overlay, hud->Objects().warehouseButton));
  EXPECT_TRUE(overlay.pointer->IsShown());
  EXPECT_EQ(overlay.dialog->ShownButton(), nullptr) << "the player opens the warehouse";
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-tutorial-warehouse-button.png"));
  Tap(hud->Objects().warehouseButton);
  Run(30);
  ASSERT_NE(ShownPopup<EventIslandBuildingWarehousePopup>(), nullptr);
  ASSERT_EQ(tutorial->CurrentState(), State::InvestText);
  EXPECT_TRUE(overlay.dialog->IsShown()) << "the text shows over the warehouse";
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-tutorial-invest.png"));
  proceed();
  Run(30);
  EXPECT_EQ(ShownPopup<EventIslandBuildingWarehousePopup>(), nullptr) << "its button closes the warehouse";

  // The building locked behind an expansion, when the island has one: its tap opens its popup.
  if (data.LockedBuilding != nullptr) {
    ASSERT_EQ(tutorial->CurrentState(), State::OpenLockedBuilding);
    // The tap point below is computed once from the camera, so frames are played first to let the
    // camera come to rest.
    Run(30);
    EXPECT_TRUE(overlay.pointer->IsShown());
    ASSERT_TRUE(renderer->Screenshot(shots / "lei-tutorial-locked-building.png"));
    engine::Camera& camera = *islandView->CameraOperatorView()->CameraToOperate();
    // A building stands on the grid and is no interface component, so Tap cannot aim at it. Its
    // area's centre is taken from grid to world to screen, and the depth is dropped for the tap.
    const engine::Vector3 at = camera.WorldToScreenPoint(
        islandView->IsometricGridView()->GridPointToWorldPosition(data.LockedBuilding->Area().Center()));
    engine::testing::ScriptTap(script, {at.x, at.y});
    Run(45);
    ASSERT_EQ(tutorial->CurrentState(), State::ActivateBuilding);
    ASSERT_TRUE(renderer->Screenshot(shots / "lei-tutorial-activate.png"));
    proceed();
    Run(30);
  }

  // The board: the hand on its button, then its rows and the way to its leagues.
  ASSERT_EQ(tutorial->CurrentState(), State::OpenLeaderboard);
  // Asking for the base type Popup accepts a popup of any kind, so null here means that nothing is
  // on top.
  EXPECT_EQ(ShownPopup<Popup>(), nullptr) << "every popup closed";
  LEILeaderboardHUDButton* boardButton = eventView->LeaderboardButton();
  ASSERT_NE(boardButton, nullptr);
  EXPECT_TRUE(testing::SpotHolds(overlay, boardButton->Button()));
  EXPECT_EQ(overlay.dialog->Shown()->AdvisorPosition(), AdvisorPositionType::Left);
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-tutorial-board-button.png"));
  Tap(boardButton->Button());
  LEILeaderboardPopup* board = nullptr;
  // The condition stores the popup it finds, so board is set on the frame where waiting ends and
  // stays null if the frames run out.
  server::PlayUntil(clock, [&] { return (board = ShownPopup<LEILeaderboardPopup>()) != nullptr; });
  ASSERT_NE(board, nullptr);
  Run(30);
  ASSERT_EQ(tutorial->CurrentState(), State::CurrentRankText);
  EXPECT_EQ(text(), translated("lei_tutorial_your_standings"));
  EXPECT_TRUE(overlay.mask->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-tutorial-standings.png"));
  proceed();
  ASSERT_EQ(tutorial->CurrentState(), State::ShowLeaderboardInfo);
  ASSERT_NE(board->InfoTutorialMaskTransform(), nullptr);
  EXPECT_TRUE(testing::SpotHolds(overlay, board->InfoTutorialMaskTransform()));
  // Used twice, before and after the leagues are closed by hand. It asserts nothing itself; the
  // state check after each call shows whether the leagues opened.
  const auto openInfo = [&] {
    Tap(board->InfoTutorialMaskTransform());
    server::PlayUntil(clock, [&] { return ShownPopup<LEILeaderboardInfoPopup>() != nullptr; });
    Run(30);
  };
  openInfo();
  ASSERT_EQ(tutorial->CurrentState(), State::LeaderboardRewardsText);
  EXPECT_EQ(overlay.dialog->Shown()->AdvisorPosition(), AdvisorPositionType::Left);
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-tutorial-rewards.png"));
  // Closing the leagues by hand steps back to them.
  game.PopupManager().ClosePopup(game.PopupManager().TopPopupRequest(), false);
  // The tutorial notices the closed popup while frames run, so the step back can be seen only
  // after them.
  Run(30);
  EXPECT_EQ(tutorial->CurrentState(), State::ShowLeaderboardInfo);
  openInfo();
  ASSERT_EQ(tutorial->CurrentState(), State::LeaderboardRewardsText);
  // Its button closes both popups without stepping back, then the camera goes to the start.
  proceed();
  // Longer than the usual wait, as two popups close and the camera moves before the next text.
  Run(60);
  EXPECT_EQ(ShownPopup<Popup>(), nullptr);
  ASSERT_EQ(tutorial->CurrentState(), State::GoodLuckText);
  EXPECT_EQ(text(), translated("tutorial_arena_good_luck"));
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-tutorial-good-luck.png"));
  proceed();
  EXPECT_EQ(game.TutorialManager().ActiveTutorial(), nullptr);
  // Reads the pointer taken at the start although the tutorial is no longer the active one.
  // Finishing is recorded for this event, which is what the second visit below depends on.
  EXPECT_TRUE(tutorial->IsFinishedForCurrentEvent());

  // Home and back: not again for this event.
  GoHome(game);
  event->OnEventButtonClicked();
  ASSERT_NE(RunUntilOnTheIsland(), nullptr);
  Run(30);
  // Checks the type and not just for null: another tutorial may be active on return, but not this
  // one.
  EXPECT_EQ(dynamic_cast<LEIIntroTutorial*>(game.TutorialManager().ActiveTutorial()), nullptr);
}

// Buys a real stall so that the exchange tutorial's conditions come from the game itself, then
// follows the exchange from the tutorial to a paid conversion in the same popup.
TEST_F(LeaderboardEventIslandSceneTest, AStallThatExchangesIntoPointsBeginsTheExchangeTutorialOverItsPopup) {
  LeaderboardEventIslandEvent* event = StartTheEvent();
  ASSERT_NE(event, nullptr);
  Game& game = *model->GetGame();
  CloseAll(game);
  EventIslandView* islandView = FlyToTheIsland(*event);
  ASSERT_NE(islandView, nullptr);
  // The manager has one active tutorial at a time, so the introduction must end before the
  // exchange tutorial can begin.
  game.TutorialManager().QuitTutorial();
  Run(30);
  CloseAll(game);

  // A stall bought and built, with the event's cash to afford an exchange into points.
  EventIsland& island = *islandView->EventIsland();
  const auto* stall = event->EventProperties().BuildingPropertiesList().GetBuildingProperties("regattaStall");
  ASSERT_NE(stall, nullptr);
  // Takes the first place that fits, with y running fastest: (0,0), (0,1) and so on up to (55,47),
  // at most 2688 tries. Both loops test free, so finding a place ends both.
  std::optional<GridArea> free;
  for (int x = 0; x < 56 && !free; ++x) {
    for (int y = 0; y < 48 && !free; ++y) {
      const GridArea at({x, y}, stall->Size());
      if (island.CanPlaceBuilding(*stall, at, stall->SurfaceType(), nullptr)) free = at;
    }
  }
  ASSERT_TRUE(free.has_value());
  IIslandBuilding* bought = nullptr;
  // The callback writes to the local variable bought. If the purchase does not go through, it
  // stays null, the cast below gives null too, and the ASSERT stops the test.
  island.BuyBuilding(*stall, *free, {.Cost = stall->BaseConstructionCost(), .Instant = true},
                     [&bought](IIslandBuilding* building) { bought = building; });
  Run(30);
  auto* building = dynamic_cast<EventIslandBuilding*>(bought);
  ASSERT_NE(building, nullptr);
  // The stall is pressed once before its state is checked for Normal. The popups this may bring up
  // are closed, so that the later press starts from a clear screen.
  building->OnPressed();
  Run(90);
  CloseAll(game);
  ASSERT_EQ(building->State(), BuildingState::Normal);
  // The exchange at the end costs 100, so buying the stall must leave at least that much of the
  // start reward. A balance of exactly 100 is enough and ends at 0.
  ASSERT_GE(game.Balance().GetValue(CurrencyType::LeaderboardEventIsland_Cash), 100);
  // The stall offers the island's exchange, so the tutorial begins and points at it.
  auto* converting = dynamic_cast<ICurrencyConversionBuilding*>(building);
  ASSERT_NE(converting, nullptr);
  ASSERT_NE(converting->CurrencyConverter(), nullptr) << "the island's stalls exchange through the event's conversions";
  EXPECT_FALSE(converting->CurrencyConverter()->GetAvailableCurrencyConversions().empty());
  // Asks for a tutorial explicitly instead of waiting for the game to do it.
  game.TutorialManager().TryStartTutorial();
  Run(30);
  // Checked apart from the active tutorial, so a failure tells whether the conditions were not met
  // or the manager did not start the tutorial.
  ASSERT_TRUE(CachedLEICurrencyConversionTutorialData::TryCacheTutorialData(event).has_value());
  auto* tutorial = dynamic_cast<LEICurrencyConversionTutorial*>(game.TutorialManager().ActiveTutorial());
  ASSERT_NE(tutorial, nullptr) << "a stall that can exchange into points begins the tutorial";
  EXPECT_EQ(tutorial->CurrentState(), LEICurrencyConversionTutorialState::OpenBuilding);

  // Its popup shows the exchange into points; the tutorial explains it, and its button ends it.
  building->OnPressed();
  Run(60);
  auto* popup = ShownPopup<EventIslandBuildingPopup>();
  ASSERT_NE(popup, nullptr);
  // Kept until the end of the test. The later check that the same popup is still on top is what
  // makes reading it again valid.
  BuildingPopupCurrencyConversionsContentParent* offers = popup->GetParts().currencyConversionsContentParent;
  ASSERT_NE(offers, nullptr);
  EXPECT_TRUE(offers->gameObject()->activeInHierarchy()) << "the stall's popup offers its exchange";
  EXPECT_EQ(tutorial->CurrentState(), LEICurrencyConversionTutorialState::ShowConversion);
  auto* tutorials = testing::FindInScene<TutorialManagerView>(GameScenes::Game);
  ASSERT_NE(tutorials, nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-tutorial-exchange.png"));
  ASSERT_NE(tutorials->Objects().dialog->ShownButton(), nullptr);
  Tap(tutorials->Objects().dialog->ShownButton());
  Run(30);
  EXPECT_EQ(game.TutorialManager().ActiveTutorial(), nullptr);

  // The offer starts the exchange; the popup then shows it running and offers nothing to buy.
  const std::int64_t cash = game.Balance().GetValue(CurrencyType::LeaderboardEventIsland_Cash);
  // The tap below takes the first offer, so the list must not be empty.
  ASSERT_FALSE(offers->CurrencyConversionsContent()->Buttons().empty());
  Tap(offers->CurrencyConversionsContent()->Buttons().front()->Button());
  Run(30);
  EXPECT_TRUE(converting->CurrencyConverter()->IsConverting());
  // Compared with the balance read just before the tap, so the stall's cost does not matter: 250
  // before must be 150 after.
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::LeaderboardEventIsland_Cash), cash - 100) << "the exchange's price";
  // Starting the exchange must keep this popup open rather than replace it; the checks after it
  // read through the same pointers.
  ASSERT_EQ(ShownPopup<EventIslandBuildingPopup>(), popup);
  EXPECT_TRUE(offers->gameObject()->activeInHierarchy());
  EXPECT_FALSE(popup->GetParts().purchaseButtonsContent->GetParts().root->activeInHierarchy());
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-stall-exchanging.png"));
}

}  // namespace
}  // namespace isle::server
