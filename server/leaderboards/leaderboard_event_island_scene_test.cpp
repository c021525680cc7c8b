// The leaderboard event island of the sample timeline in the game's scene, drawn offscreen, with
// the real server on a free port: the event's button on the town's display explains the event, its
// play button flies the signed-in player to the event's own island, whose display shows the
// event's cash, cranes and points and the board's button; the board opens by itself on the first
// visit of a run only, and the button opens it again.
#include <gtest/gtest.h>

#include <memory>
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
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/services/localization/localization.h"

namespace isle::server {
namespace {

constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";

class LeaderboardEventIslandSceneTest : public ::testing::Test {
 protected:
  LeaderboardEventIslandSceneTest() {
    engine::Random::InitState(23);
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.GameAPIKey = kApiKey;
    settings.PasswordCost = PasswordHashCost::Minimal();
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder.path() / "db.sqlite3"),
                                          [this] { return nowMillis; });
    server->Start();
    VardelServerSettings backend;
    backend.BaseUrl = server->BaseUrl();
    backend.GameAPIKey = kApiKey;
    VardelServer::Configure(backend);
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
    GameScenes::Register();
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
    engine::Scene active = engine::SceneManager::GetActiveScene();
    AudioScene::Build(active);
  }
  ~LeaderboardEventIslandSceneTest() override {
    if (model) model->Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    VardelServer::Configure(VardelServerSettings());
  }

  void Run(int frameCount) { server::PlayUntil(clock, [] { return false; }, frameCount); }
  void Tap(const engine::Component* target) {
    ASSERT_NE(target, nullptr);
    engine::testing::ScriptTap(script, engine::testing::Centre(target));
    Run(30);
  }
  template <class T>
  T* ShownPopup() {
    auto* view = testing::FindInScene<PopupManagerView>(GameScenes::Game);
    return view != nullptr ? dynamic_cast<T*>(view->TopPopup()) : nullptr;
  }
  void CloseAll(Game& game) {
    for (int i = 0; i < 20 && game.PopupManager().IsShowingPopup(); ++i) {
      game.PopupManager().CloseAllPopups(true);
      Run(30);
    }
  }
  // Frames until the event's island stands and the cover has lifted.
  EventIslandView* RunUntilOnTheIsland() {
    EventIslandView* shown = nullptr;
    server::PlayUntil(clock, [&] {
      auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
      auto* overworld = testing::FindInScene<OverworldManagerView>(GameScenes::Game);
      shown = islands != nullptr ? dynamic_cast<EventIslandView*>(islands->CurrentIslandView()) : nullptr;
      return shown != nullptr && !islands->IsLoading() && overworld != nullptr && !overworld->IsLoading();
    });
    Run(15);
    return shown;
  }
  static std::string Shown(const LumoText* text) {
    return text != nullptr && text->gameObject()->activeInHierarchy() ? text->text() : std::string();
  }

  isle::testing::SampleEventIsland sample{"LeaderboardEventIsland"};
  GameSortingLayers layers;
  engine::testing::TempFolder serverFolder;
  engine::testing::ScreenshotFolder shots;
  std::int64_t nowMillis = engine::DateTime(2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds();
  std::unique_ptr<GameServer> server;
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  std::shared_ptr<Model> model;
};

TEST_F(LeaderboardEventIslandSceneTest, TheEventsButtonExplainsItsIslandWhoseDisplayOpensTheBoard) {
  ASSERT_FALSE(sample.lines.empty()) << "the sample timeline has a leaderboard event island";
  ASSERT_NE(renderer, nullptr);
  model = testing::LoadNewGameScene(clock, {}, true);
  Game& game = *model->GetGame();
  Run(120);
  CloseAll(game);
  SignInWithUserName(clock, model->GetForever().GetGameServer().VardelServer(), "Annika");

  LiveOpsEventCommon common;
  common.Id = sample.id;
  common.Start = clock.clock().UtcNow().AddHours(-1);
  common.End = clock.clock().UtcNow().AddHours(72);
  auto liveOpsEvent = std::make_shared<LeaderboardEventIslandLiveOpsEvent>(
      common, game.LiveOps().LiveOpsEventsManager().Dependencies(), sample.contentKey, sample.lines);
  ASSERT_TRUE(liveOpsEvent->IsValid());
  game.LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(liveOpsEvent, false);
  Run(30);
  LeaderboardEventIslandEvent* event = game.LeaderboardEventIslandEventManager().CurrentLeaderboardEventIslandEvent();
  ASSERT_NE(event, nullptr);
  ASSERT_EQ(event->CurrentState(), GameplayEventState::Enabled) << "the shipped content package loads";
  EventIsland* island = EventIslandOpener::IslandOf(*event);
  ASSERT_NE(island, nullptr) << "the event builds its own island from the shipped setup";
  EXPECT_EQ(island->IslandId(), IslandId::LEI_EventIsland01);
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
  EXPECT_EQ(islandView->EventIsland(), island);
  EXPECT_TRUE(event->HasClickedPlayNow());

  // The board opens by itself on the first visit of the run.
  LEILeaderboardPopup* board = nullptr;
  server::PlayUntil(clock, [&] { return (board = ShownPopup<LEILeaderboardPopup>()) != nullptr; });
  ASSERT_NE(board, nullptr) << "the board shows by itself on entering the island";
  EXPECT_TRUE(event->HasShownLeaderboard());
  CloseAll(game);

  EventIslandHUDView* hud = eventView->HUDInstance();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->gameObject()->activeSelf()) << "the island's display stands in for the town's";
  EXPECT_EQ(hud->Objects().cashBar->BarView()->CurrencyType(), CurrencyType::LeaderboardEventIsland_Cash);
  EXPECT_EQ(hud->Objects().craneBar->BarView()->CurrencyType(), CurrencyType::LeaderboardEventIsland_Crane);
  ASSERT_NE(eventView->PointsBar(), nullptr);
  EXPECT_EQ(eventView->PointsBar()->BarView()->CurrencyType(), CurrencyType::LeaderboardEventIsland_Points);
  EXPECT_TRUE(eventView->PointsBar()->gameObject()->activeInHierarchy());
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::LeaderboardEventIsland_Cash), 300) << "the start reward was paid";
  LEILeaderboardHUDButton* boardButton = eventView->LeaderboardButton();
  ASSERT_NE(boardButton, nullptr);
  ASSERT_TRUE(boardButton->gameObject()->activeInHierarchy());
  EXPECT_NE(boardButton->TutorialMaskTransform(), nullptr);
  Run(30);
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-island-hud.png"));

  // Home and back: the board does not open by itself again this run; its button opens it.
  game.IslandsManager().CloseEventIsland();
  server::PlayUntil(clock, [&] {
    auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
    auto* overworld = testing::FindInScene<OverworldManagerView>(GameScenes::Game);
    return islands != nullptr && islands->CurrentIslandView() != nullptr &&
           dynamic_cast<EventIslandView*>(islands->CurrentIslandView()) == nullptr && !islands->IsLoading() &&
           overworld != nullptr && !overworld->IsLoading();
  });
  Run(30);
  CloseAll(game);
  event->OnEventButtonClicked();
  ASSERT_NE(RunUntilOnTheIsland(), nullptr) << "after play was pressed once, the button goes straight there";
  Run(60);
  EXPECT_EQ(ShownPopup<LEILeaderboardPopup>(), nullptr) << "once a run";
  Tap(boardButton->Button());
  server::PlayUntil(clock, [&] { return ShownPopup<LEILeaderboardPopup>() != nullptr; });
  EXPECT_NE(ShownPopup<LEILeaderboardPopup>(), nullptr) << "the display's board button opens the board";
  ASSERT_TRUE(renderer->Screenshot(shots / "lei-island-board.png"));
}

}  // namespace
}  // namespace isle::server
