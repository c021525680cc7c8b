/*
 * Runs the real game scene on a fake clock and checks what the bootstrapper connects: restart,
 * splash, back key, banners, view order, and pause and quit notices. Each test calls OpenGame,
 * which starts a model, loads the scene through a request and leaves the model in the fixture.
 * From there time moves only through the clock, by single frames, by stays in the background or by
 * stepping until no scene change is under way. A test that needs the restarter off swaps the data
 * folder before OpenGame, since the game reads its properties from there.
 */
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"
#include "src/core/game/game.h"
#include "src/core/managers/critical_processes.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/session_restarter/session_restarter_properties.h"
#include "src/core/splash_screen/splash_screen_trigger_properties.h"
#include "src/core/splash_screen/splash_screen_trigger_view.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/scene_steps.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/gui/hud/hud_notifications.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/model/quests_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "src/core/managers/game_quitter.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/testing/kit_styles.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/core/testing/new_game_scene.h"
#include "engine/ui/events/event_system.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/backend/world_map/world_map_view.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/island/view/islands_manager_view.h"

namespace isle {
namespace {

using ::testing::ElementsAre;

using testing::FindInScene;
using testing::LoadedScenes;

// The shipped data with the session restarter switched off, for the game to read instead.
class DataWithoutRestarter {
 public:
  // Copies the whole data tree into a temporary folder, edits one flag in the copy and points the
  // resource root at it, so the shipped files are never written to.
  DataWithoutRestarter() {
    const std::filesystem::path data = _folder.path() / "data";
    std::filesystem::copy(engine::Resources::root(), data, std::filesystem::copy_options::recursive);
    const std::filesystem::path balance = data / "Properties" / "raxo.objects.properties";
    std::stringstream text;
    // The unnamed input stream closes at the end of this statement, before the same file is opened
    // again for writing.
    text << std::ifstream(balance).rdbuf();
    std::string content = text.str();
    const std::string on = "featureFlags.sessionRestarterEnabled = true";
    const std::size_t at = content.find(on);
    // Without this check a renamed or reworded flag would leave the restarter on, and the tests
    // built on this class would run against the wrong setup.
    if (at == std::string::npos) throw std::runtime_error("the balance data no longer switches the restarter on");
    content.replace(at, on.size(), "featureFlags.sessionRestarterEnabled = false");
    // This unnamed stream is flushed and closed at the end of the statement, so the file is
    // complete before the root is switched to it.
    std::ofstream(balance, std::ios::trunc) << content;
    engine::Resources::SetRoot(data);
  }
  // The body runs before the _folder member is destroyed, so the root stops pointing at the copy
  // while the copy still exists.
  ~DataWithoutRestarter() { engine::Resources::SetRoot({}); }
  // The resource root is global, so a second copy of this object would reset it a second time.
  DataWithoutRestarter(const DataWithoutRestarter&) = delete;
  DataWithoutRestarter& operator=(const DataWithoutRestarter&) = delete;

 private:
  engine::testing::TempFolder _folder;
};

// The fixture is built anew for each test, so the model, clock and recorded events start fresh.
// Its helpers look views up in the loaded game scene, so they work only after OpenGame.
class GameBootstrapperTest : public ::testing::Test {
 public:
  GameBootstrapperTest() { GameScenes::Register(); }

  // Opens the game scene on a started game, as the welcome scene's play button does.
  void OpenGame() {
    clock.Start();
    model = std::make_shared<Model>(clock.clock());
    // A town past its first session: the advisor would hold the display and the input.
    isle::testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
    // The first session is marked in storage before this call, so the game starts with the mark
    // already there. The request comes last, as the scene takes over a model whose game is
    // running.
    model->StartGame();
    Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
    // The ASSERT macros need a function that returns void, which is why the model is kept in a
    // member and not returned.
    ASSERT_THAT(StepUntilIdle(), ElementsAre("Loading"));
    ASSERT_THAT(LoadedScenes(), ElementsAre("Game"));
    ASSERT_EQ(FindInScene<GameBootstrapper>(GameScenes::Game)->GetModel(), model);
  }
  // The platform's notices around a stay in the background: focus goes before the pause, and comes
  // back (bringing the trusted clock up to date) before the resume.
  void Background(double seconds) {
    clock.loop.SetFocused(false);
    clock.loop.SetPaused(true);
    clock.Away(seconds);
    clock.loop.SetFocused(true);
    clock.loop.SetPaused(false);
  }
  // Frames until no scene change is under way; the loader scenes seen meanwhile.
  std::vector<std::string> StepUntilIdle() { return testing::StepUntilIdle(clock); }
  // Goes through the current game, so it needs a started one. The thresholds below come from the
  // loaded properties, and the tests follow when the balance changes.
  const Properties& GameProperties() { return model->GetGame()->Properties(); }
  double RestartSeconds() { return GameProperties().SessionRestarterProperties().RestartAfterReturnFromBackgroundSeconds(); }
  double SplashSeconds() { return GameProperties().SplashScreenTriggerProperties().ShowAfterReturnFromBackgroundSeconds(); }
  // Looks the view up on every call, because a restart replaces the scene and a pointer kept from
  // before would belong to the old one.
  SplashScreenTriggerView* Splash() { return FindInScene<SplashScreenTriggerView>(GameScenes::Game); }
  // True only when both inputs are blocked. A false result therefore says that they are not both
  // blocked, not that each of them is free.
  bool IslandAndWorldMapInputBlocked() {
    const auto& handler = FindInScene<GameBootstrapper>(GameScenes::Game)->GetInputDisableRequestHandler();
    return handler->IsInputDisabled(InputHandlerFlags::Island) && handler->IsInputDisabled(InputHandlerFlags::WorldMap);
  }
  std::vector<sdk::AnalyticsEvent> EngagementEvents() {
    std::vector<sdk::AnalyticsEvent> found;
    for (const sdk::AnalyticsEvent& event : services.analytics->Events()) {
      // Matching events are copied in the order they were recorded, so a list taken earlier does
      // not change as more are sent.
      if (event.name == "qv_engagement") found.push_back(event);
    }
    return found;
  }

  // Members are destroyed from the last to the first: the fixture lets go of the model before the
  // clock, and the clock before the swapped data and the recorded services.
  testing::RecordedServices services;
  std::unique_ptr<DataWithoutRestarter> data;
  testing::FakeTrustedClock clock;
  testing::StartedCloudServices cloud;
  std::shared_ptr<Model> model;
};

TEST_F(GameBootstrapperTest, ALongAbsenceRestartsTheSessionThroughTheSplashAndBackIntoTheGame) {
  OpenGame();
  // Holding the pointer keeps the first request alive, so its address cannot be reused and the
  // later comparison really tells two requests apart.
  const std::shared_ptr<SceneRequest> opening = Loader::LastSceneRequest();
  // One second over the limit is needed, as an absence of exactly the limit does not restart.
  Background(RestartSeconds() + 1);
  EXPECT_FALSE(Splash()->IsShowing());  // the restart covers the town instead

  EXPECT_THAT(StepUntilIdle(), ElementsAre("SplashKorvel"));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Game"));
  // The type of the request tells a restart from an ordinary opening, which uses a
  // GameSceneRequest.
  auto* request = dynamic_cast<SessionRestartSceneRequest*>(Loader::LastSceneRequest().get());
  ASSERT_NE(request, nullptr);
  EXPECT_NE(Loader::LastSceneRequest(), opening);
  EXPECT_EQ(request->GetModel(), model);
  ASSERT_NE(model->GetGame(), nullptr);
  EXPECT_EQ(FindInScene<GameBootstrapper>(GameScenes::Game)->GetModel(), model);

  // The new scene's restarter is connected to the new game.
  Background(RestartSeconds() + 1);
  EXPECT_THAT(StepUntilIdle(), ElementsAre("SplashKorvel"));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Game"));
  model->Release();
}

// Covers the two cases in which a return must leave the scene alone. An unchanged last request
// proves that no load was asked for, even one that ended in the same scene.
TEST_F(GameBootstrapperTest, NoRestartAtTheThresholdOrDuringACriticalProcess) {
  OpenGame();
  const std::shared_ptr<SceneRequest> opening = Loader::LastSceneRequest();
  Background(RestartSeconds());
  StepUntilIdle();
  EXPECT_EQ(Loader::LastSceneRequest(), opening);

  // The fixture's address serves as the key, so the same pointer has to be given when
  // unregistering.
  model->GetGame()->CriticalProcesses().RegisterCriticalProcess(this);
  Background(RestartSeconds() + 1);
  StepUntilIdle();
  model->GetGame()->CriticalProcesses().UnregisterCriticalProcess(this);
  // Steps once more after the process has ended, to show that the skipped restart is not made up
  // for later.
  StepUntilIdle();
  EXPECT_EQ(Loader::LastSceneRequest(), opening);
  EXPECT_THAT(LoadedScenes(), ElementsAre("Game"));
  model->Release();
}

TEST_F(GameBootstrapperTest, WithTheRestarterOffTheSplashCoversTheTownUntilItFinishes) {
  // Has to come before OpenGame, which creates the model and starts the game on whatever data the
  // root points at.
  data = std::make_unique<DataWithoutRestarter>();
  OpenGame();
  const std::shared_ptr<SceneRequest> opening = Loader::LastSceneRequest();
  EXPECT_FALSE(Splash()->IsShowing());

  EXPECT_FALSE(IslandAndWorldMapInputBlocked());
  Background(SplashSeconds());  // not longer than the threshold
  EXPECT_FALSE(Splash()->IsShowing());

  Background(SplashSeconds() + 1);
  EXPECT_TRUE(Splash()->IsShowing());
  EXPECT_TRUE(IslandAndWorldMapInputBlocked());
  // Three frames are a tenth of a second, so the splash must outlast at least that.
  for (int i = 0; i < 3; ++i) clock.Play(1.0 / 30);
  EXPECT_TRUE(Splash()->IsShowing());
  // The limit of 300 frames, ten seconds of play, keeps a splash that never ends from hanging the
  // test; the check below then fails instead.
  for (int i = 0; i < 300 && Splash()->IsShowing(); ++i) clock.Play(1.0 / 30);
  EXPECT_FALSE(Splash()->IsShowing());
  EXPECT_FALSE(IslandAndWorldMapInputBlocked());

  // Even an absence long enough for a restart only shows the splash.
  Background(RestartSeconds() + 1);
  EXPECT_TRUE(Splash()->IsShowing());
  StepUntilIdle();
  EXPECT_EQ(Loader::LastSceneRequest(), opening);
  model->Release();
}

TEST_F(GameBootstrapperTest, TheSplashDrawsOverTheTownOffscreen) {
  data = std::make_unique<DataWithoutRestarter>();
  auto renderer = engine::OffscreenRenderer::Create(64, 36);
  ASSERT_NE(renderer, nullptr);
  // Attached to the loop before the scene opens, so the frames played from here on can be read
  // back from the renderer.
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenGame();
  // The first visit's introduction moves the island's camera; the town stands still once it ends.
  for (int i = 0; i < 200; ++i) clock.Play(1.0 / 30);
  // A corner, clear of the emblem in the middle.
  const engine::Color32 town = renderer->ReadPixel(2, 2);

  Background(SplashSeconds() + 1);
  // One frame that differs is enough. The splash must still be showing after that frame was
  // played, so the frame in which it ends does not count.
  bool covered = false;
  for (int i = 0; i < 300 && Splash()->IsShowing(); ++i) {
    clock.Play(1.0 / 30);
    if (Splash()->IsShowing() && renderer->ReadPixel(2, 2) != town) covered = true;
  }
  EXPECT_TRUE(covered);
  // Plays one more frame after the splash has ended, so the pixel compared comes from a frame that
  // began without it.
  clock.Play(1.0 / 30);
  EXPECT_EQ(renderer->ReadPixel(2, 2), town);
  model->Release();
}

// The town's back key with no popup open asks to quit: the confirmation shows over the town, hides
// the heads-up display's buttons, and the back key dismisses it again.
TEST_F(GameBootstrapperTest, TheBackKeyInTheTownShowsTheQuitConfirmationAndDismissesIt) {
  data = std::make_unique<DataWithoutRestarter>();
  testing::KitStyles styles;
  engine::ScriptedInputSource script;
  // Input is global, so what an earlier test left is cleared before the script becomes its source.
  // The poll handler then reads the script as the clock plays frames.
  engine::Input::Reset();
  engine::Input::SetSource(&script);
  const engine::EventHandle poll = clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
  OpenGame();
  auto* view = FindInScene<PopupManagerView>(GameScenes::Game);
  ASSERT_NE(view, nullptr);
  const auto& hud = FindInScene<GameBootstrapper>(GameScenes::Game)->GetHUDRegionUpdater();
  // The first visit's introduction hides the display while it plays; the back key comes after it.
  for (int i = 0; i < 200 && !hud->CurrentFlags().IsEmpty(); ++i) clock.Play(1.0 / 30);
  ASSERT_TRUE(hud->CurrentFlags().IsEmpty());

  // The press is set for the frame after the script's current one, so a coming poll picks it up.
  script.KeyPress(script.frame() + 1, engine::KeyCode::Escape);
  for (int i = 0; i < 20; ++i) clock.Play(1.0 / 30);
  EXPECT_TRUE(model->GetGameQuitter().HasQuitGameRequest());
  ASSERT_NE(view->TopPopup(), nullptr);
  EXPECT_TRUE(view->TopPopup()->IsOpened());
  EXPECT_EQ(view->TopPopup()->AnalyticsScreenName(), "generic_Default_quit_game_confirm");
  EXPECT_TRUE(hud->IsHidden(HUDRegionType::ShopButton));

  script.KeyPress(script.frame() + 1, engine::KeyCode::Escape);
  for (int i = 0; i < 20; ++i) clock.Play(1.0 / 30);
  EXPECT_FALSE(model->GetGame()->PopupManager().IsShowingPopup());
  EXPECT_TRUE(hud->CurrentFlags().IsEmpty());
  // The script is a local object, so polling stops and the source is cleared before it goes out of
  // scope.
  clock.loop.PollEvent.Remove(poll);
  engine::Input::SetSource(nullptr);
  engine::Input::Reset();
  model->Release();
}

TEST_F(GameBootstrapperTest, AnAchievedQuestIsAnnouncedOnTheDisplaysBannerQueue) {
  OpenGame();
  auto* notifications = FindInScene<HUDNotificationsManager>(GameScenes::Game);
  ASSERT_NE(notifications, nullptr);
  ASSERT_NE(notifications->Queue(), nullptr);
  OngoingQuestsManager& achievements = model->GetGame()->QuestsManager().OngoingQuestsManager();
  // Calling front on an empty list is undefined, so the test stops here if there are no
  // achievements.
  ASSERT_FALSE(achievements.OngoingQuests().empty());
  // Fires the event directly without fulfilling the quest, so only the way from the event to the
  // banner queue is tested.
  achievements.QuestAchievedEvent.Fire(*achievements.OngoingQuests().front());
  for (int i = 0; i < 10; ++i) clock.Play(1.0 / 30);
  // Either state passes, as another banner may be showing while this one waits.
  EXPECT_TRUE(notifications->Queue()->CurrentlyShowingNotification() != nullptr ||
              notifications->Queue()->QueuedCount() > 0);
  model->Release();
}

// The game scene connects its views to the game in one fixed order: the island, world-map and display
// views first, the popups after the display, the tutorials after the popups, saving and restarting last.
TEST_F(GameBootstrapperTest, ConnectsTheScenesViewsInOrder) {
  OpenGame();
  // The whole list is compared, so a view that is added, dropped or moved fails the test. A new
  // view needs its name entered here at its place in the order.
  const std::vector<std::string_view> expected = {
      "TimingView", "RewardDistributorView", "GameplayEventArtView", "IslandsManagerView", "WorldMapView",
      "OverworldManagerView", "PhotoModeView", "HUDController", "HUDView", "HUDNotificationsManager",
      "VisitingManagerView", "BalanceView", "SplashScreenTriggerView",
      "PurchaseHandler", "PopupManagerView", "RatingRequesterView", "GameSceneLoader", "PerformanceMonitorView",
      "CrossPromoPopupSchedulerView", "CurrencyAnimationSpawner", "BackButtonHandler", "TutorialManagerView",
      "DialogManagerView", "CatchingCrooksEventView", "AutoSaver", "CloudSaveResolver", "SessionRestarter",
      "NativeSharingView"};
  EXPECT_EQ(FindInScene<GameBootstrapper>(GameScenes::Game)->InitializationOrder(), expected);
}

TEST_F(GameBootstrapperTest, ReplacingTheTownSwitchesTheIslandsAndWorldMapsTouchOffFirst) {
  OpenGame();
  BaseIslandView* island = FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
  ASSERT_NE(island, nullptr);
  ASSERT_NE(island->IslandInput(), nullptr);
  // Both event systems are fetched before the load and checked as enabled, so the later checks
  // show a change.
  engine::EventSystem* islandEvents = island->IslandInput()->EventSystem();
  WorldMapCameraOperatorView* camera = FindInScene<WorldMapView>(GameScenes::Game)->CameraOperatorView();
  ASSERT_NE(camera, nullptr);
  engine::EventSystem* worldMapEvents = camera->EventSystem();
  ASSERT_NE(islandEvents, nullptr);
  ASSERT_NE(worldMapEvents, nullptr);
  ASSERT_TRUE(islandEvents->enabled());
  ASSERT_TRUE(worldMapEvents->enabled());

  // A restart of the town, as the session restarter asks for it; the old scene still stands.
  FindInScene<GameSceneLoader>(GameScenes::Game)->LoadScene(std::make_shared<GameSceneRequest>(model));
  // No frame is played between the request and these checks, so touch must go off within LoadScene
  // itself. The pointers belong to the old scene and are not used once stepping goes on.
  ASSERT_TRUE(Loader::IsLoading());
  EXPECT_FALSE(islandEvents->enabled());
  EXPECT_FALSE(worldMapEvents->enabled());
  StepUntilIdle();
  EXPECT_THAT(LoadedScenes(), ElementsAre("Game"));
}

TEST_F(GameBootstrapperTest, PauseAndQuitReachTheGamesTrackers) {
  OpenGame();
  for (int i = 0; i < 30; ++i) clock.Play(1.0 / 3);  // ten seconds in the town
  // Opening the town may already have sent events, so the test counts from here: one more after
  // the pause, two more after the quit.
  const std::size_t before = EngagementEvents().size();

  clock.loop.SetPaused(true);
  std::vector<sdk::AnalyticsEvent> sent = EngagementEvents();
  ASSERT_EQ(sent.size(), before + 1);
  ASSERT_EQ(sent.back().parameters.size(), 1u);
  // The value is sent as text in milliseconds: 30 frames of a third of a second make ten seconds,
  // so at least 10,000.
  EXPECT_GE(std::stoll(sent.back().parameters[0].second), 10'000);
  clock.Away(5);
  clock.loop.SetPaused(false);
  EXPECT_EQ(EngagementEvents().size(), before + 1);  // resuming only restarts the count

  // Plays a frame after resuming, so there is some new time to report when the quit comes.
  clock.Play(1.0 / 30);
  clock.loop.RequestQuit();
  EXPECT_EQ(EngagementEvents().size(), before + 2);
}

}  // namespace
}  // namespace isle
