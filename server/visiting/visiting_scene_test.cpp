// A visit on screen, on the real server on a free port and the game's own scenes drawn offscreen:
// Ana's town is pushed, Ben's game visits it, sees her name, level and likes on the visit's own
// display, likes her once by a tap, goes back to her map and home again. The pictures go to the
// test's screenshot folder.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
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
#include "src/backend/vardel_server/game_profile_cache.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/backend/visiting/islands/visiting_islands_manager.h"
#include "src/backend/visiting/islands/visiting_overworld.h"
#include "src/backend/visiting/vardel_visiting_manager.h"
#include "src/backend/visiting/views/island_visiting_hud_view.h"
#include "src/backend/visiting/views/visiting_island_view.h"
#include "src/backend/visiting/views/visiting_manager_view.h"
#include "src/backend/visiting/visiting_likes_manager.h"
#include "src/backend/visiting/visiting_manager.h"
#include "src/backend/visiting/visiting_player.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/small_town.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/backend/vardel/vardel_utils.h"
#include "src/foundations/tweener/tweener.h"
#include "src/grid/island/grid_object_collection.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;

// Plays one long visit in a single running scene, with a server, Ben's game and a second client
// all held by one fixture. Ana has no scene: she is a bare client whose upload gives Ben's game a
// town to visit. Server answers and scene changes arrive while frames are played, so the test
// moves in pairs: an action, then a PlayUntil on the state it leads to. The key below goes to the
// server and to both clients.
constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";

// The backend settings, the input source and the input state are reached through static calls, not
// through members, so the constructor sets them and the destructor puts them back before the next
// test.
class VisitingSceneTest : public ::testing::Test {
 protected:
  VisitingSceneTest() {
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.GameAPIKey = kApiKey;
    settings.PasswordCost = PasswordHashCost::Minimal();
    // The fake trusted clock's start, so sessions and cool-downs mean the same on both sides.
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder.path() / "db.sqlite3"),
                                          [] { return kStart.ToUnixTimeMilliseconds(); });
    // The server picks a free port, so its address is read after Start and then handed to the
    // client settings.
    server->Start();
    VardelServerSettings backend;
    backend.BaseUrl = server->BaseUrl();
    backend.GameAPIKey = kApiKey;
    VardelServer::Configure(backend);
    engine::Input::Reset();
    // The input system is given the address of a member; the destructor has to take it back before
    // script is destroyed.
    engine::Input::SetSource(&script);
    // Without this poll from the loop, taps written to the script would not reach the buttons.
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
    GameScenes::Register();
  }
  // The clients go first, while the server and the loop they use are still alive: Ana's, then the
  // model. The model is null when the test stopped before loading its scene.
  ~VisitingSceneTest() override {
    ana.reset();
    if (model != nullptr) model->Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    VardelServer::Configure(VardelServerSettings());
  }

  // Plays frames until done returns true or the limit is used up. With a predicate that returns
  // false it is a plain wait: a limit of 45 plays 45 frames, and the result is dropped.
  template <class Done>
  bool PlayUntil(Done done, int frames = 600) {
    return server::PlayUntil(clock, done, frames);
  }

  // The ten frames after the tap give the loop time to poll it and the button time to react. The
  // centre is worked out when Tap is called, so the target must already stand in its place.
  void Tap(engine::Component* target) {
    ASSERT_NE(target, nullptr);
    engine::testing::ScriptTap(script, engine::testing::Centre(target));
    PlayUntil([] { return false; }, 10);
  }
  // True once both views exist and neither is loading. The null checks come first because a lookup
  // may find nothing while scenes change. It does not tell whose town is on screen, so callers
  // pair it with IsVisiting or a similar check.
  bool Shown() {
    auto* overworld = testing::FindInScene<OverworldManagerView>(GameScenes::Game);
    auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
    return overworld != nullptr && islands != nullptr && !overworld->IsLoading() && !islands->IsLoading();
  }

  // Ana plays elsewhere: her own client, on this loop, pushes the town she is visited in.
  struct OtherPlayer {
    // Declared in the order they are built: connector is made from the other two, so it is
    // destroyed before them.
    std::unique_ptr<VardelBackendInstance> backend;
    std::unique_ptr<GameProfileCache> profiles;
    std::unique_ptr<VardelVisitingManager> connector;
    std::string userId;
  };
  // Registers, logs in and builds the connector, waiting for each answer before the next step. She
  // gets a backend instance of her own instead of the configured VardelServer that Ben's game
  // uses, so both can be signed in at once.
  void SignUpAna() {
    ana = std::make_unique<OtherPlayer>();
    VardelBackendSettings settings;
    settings.BaseUrl = server->BaseUrl();
    settings.GameId = "raxo";
    settings.GameVersion = "1.4.1";
    settings.GameAPIKey = kApiKey;
    ana->backend = std::make_unique<VardelBackendInstance>(settings, std::make_shared<RoutineRunner>("AnaRunner"),
                                                           [] { return kStart; });
    bool registered = false;
    ana->backend->UsersAPI().RegisterAccountWithUsernamePassword(
        "Ana", "password-Ana", [&](const auto&) { registered = true; }, [](const auto& e) { ADD_FAILURE() << e.ErrorMessage; });
    ASSERT_TRUE(PlayUntil([&] { return registered; }));
    // The user id is taken from the login reply; while it is empty, no answer has come yet.
    ana->backend->AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>()->Authenticate(
        "Ana", "password-Ana", [&](const auto& reply, auto) { ana->userId = reply.MasterAccountUserId; },
        [](const auto& e) { ADD_FAILURE() << e.ErrorMessage; });
    ASSERT_TRUE(PlayUntil([&] { return !ana->userId.empty(); }));
    ana->profiles = std::make_unique<GameProfileCache>(StorageDictionary(), kStart);
    // The last function reads anaNow when it is called, so the test moves her time by assigning
    // that field.
    ana->connector = std::make_unique<VardelVisitingManager>(
        ana->backend->VisitingAPI(), *ana->profiles, [] { return true; }, [this] { return anaNow; });
  }

  void SignInBen(VardelServer& backend) {
    SignInWithUserName(clock, backend, "Ben");
  }

  // Static, so that the clock functions without a capture can return it.
  static inline const engine::DateTime kStart{2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc};
  GameSortingLayers layers;
  engine::testing::TempFolder serverFolder;
  engine::testing::ScreenshotFolder shots;
  std::unique_ptr<GameServer> server;
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::shared_ptr<Model> model;
  std::unique_ptr<OtherPlayer> ana;
  engine::DateTime anaNow = kStart;
};

// Each step starts from the state the one before it left, so they cannot be reordered: the second
// visit, for example, expects the like given in the first.
TEST_F(VisitingSceneTest, AVisitShowsTheVisitedPlayersDisplayCountsOneLikeAndGoesHome) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  engine::Scene active = engine::SceneManager::GetActiveScene();
  AudioScene::Build(active);
  model = testing::LoadNewGameScene(clock, [](Game& town) { testing::CollectReachedLevels(town); }, true);
  Game& ben = *model->GetGame();
  // Closing one popup may bring up another, so this closes and plays 30 frames until none is
  // showing, for at most 20 rounds or 600 frames. A popup left open could take the taps meant for
  // other buttons.
  for (int i = 0; i < 20 && ben.PopupManager().IsShowingPopup(); ++i) {
    ben.PopupManager().CloseAllPopups(true);
    PlayUntil([] { return false; }, 30);
  }
  SignInBen(model->GetForever().GetGameServer().VardelServer());
  ASSERT_FALSE(testing::GrowSmallTown(ben, clock, {"sprigCottage", "pebblestoneGrocer", "gullwingFlats", "copperkettleCafe", "wishingFountain", "sunflowerBed", "lanternPost"}).empty());
  // Growing the town can bring up popups of its own, so the same clearing runs again.
  for (int i = 0; i < 20 && ben.PopupManager().IsShowingPopup(); ++i) {
    ben.PopupManager().CloseAllPopups(true);
    PlayUntil([] { return false; }, 30);
  }
  BaseIsland* own = ben.IslandsManager().CurrentIsland();
  ASSERT_NE(own, nullptr);
  // Taken once the town has grown; any difference after the visit would be the visit's doing.
  const std::size_t ownObjects = own->GridObjectCollection().GridObjects().size();
  const Currencies wallet = ben.Balance().GetCurrentBalance();

  // Ana's town: a new town like Ben's, at level 9.
  SignUpAna();
  anaNow = kStart.AddSeconds(1);  // her first upload waits for the instant her game started
  // Her town is Ben's own islands manager sent under her account, so its islands carry the same
  // ids as his. The level is passed by hand and comes back in the footer label.
  ana->connector->TryPushIslandVisitingData(ben.IslandsManager(), 9, "ana-save");
  // Shows that the upload really started; had it been held back, the wait below would pass at
  // once.
  ASSERT_TRUE(ana->connector->IsPushing());
  ASSERT_TRUE(PlayUntil([&] { return !ana->connector->IsPushing(); }));

  // The visit opens on Ana's map with its own display; the town's display stands back.
  auto* visitingView = testing::FindInScene<VisitingManagerView>(GameScenes::Game);
  ASSERT_NE(visitingView, nullptr);
  EXPECT_EQ(visitingView->HUDInstance(), nullptr);
  ben.VisitingManager().StartVisiting(ana->userId);
  ASSERT_TRUE(PlayUntil([&] { return ben.OverworldManager().IsVisiting() && Shown(); }));
  PlayUntil([] { return false; }, 45);
  IslandVisitingHUDView* hud = visitingView->HUDInstance();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->gameObject()->activeInHierarchy());
  // The town's display stays in the scene while it is switched off, so the lookup finds it and the
  // pointer serves until the end.
  auto* townHUD = testing::FindInScene<HUDView>(GameScenes::Game);
  ASSERT_NE(townHUD, nullptr);
  EXPECT_FALSE(townHUD->gameObject()->activeInHierarchy());
  // Refers into this visit's display and is good for as long as that display lives; the second
  // visit has to fetch its header anew.
  const IslandVisitingHUDHeader::SceneObjects& header = hud->Objects().header->Objects();
  EXPECT_EQ(header.playerNameLabel->text(), "Ana");
  EXPECT_EQ(header.likeCountLabel->text(), "0");
  EXPECT_EQ(hud->Objects().footer->Objects().levelLabel->text(), "9");
  EXPECT_TRUE(header.likeButton->IsInteractable());
  EXPECT_TRUE(header.likeTweener->IsPlaying());
  // The picture is taken from a frame drawn after the request, so one more step is played.
  frames.RequestScreenshot(shots / "visited_world_map.png");
  clock.Play(1.0 / 30);

  // Ana's island, rebuilt read-only, under the same display.
  VisitedTown* town = ben.VisitingOverworld().Town();
  ASSERT_NE(town, nullptr);
  // Opened through the visited town's manager, not Ben's.
  town->IslandsManager().OpenIsland(own->IslandId());
  ASSERT_TRUE(PlayUntil([&] {
    auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
    // Shown has to run first, as it rules out a null islands view; the cast then tells the visit's
    // view from Ben's own.
    return Shown() && dynamic_cast<VisitingIslandView*>(islands->CurrentIslandView()) != nullptr;
  }));
  PlayUntil([] { return false; }, 30);
  EXPECT_TRUE(hud->gameObject()->activeInHierarchy());
  EXPECT_FALSE(townHUD->gameObject()->activeInHierarchy());

  // A tap likes at once, before the server answers; the count comes back from the server, once.
  Tap(header.likeButton);
  EXPECT_FALSE(header.likeButton->IsInteractable());
  ASSERT_TRUE(PlayUntil([&] { return ben.VisitingManager().VisitingLikesManager().HasLikedUser(ana->userId); }));
  // Gives the label a few frames to follow the model.
  PlayUntil([] { return false; }, 10);
  EXPECT_EQ(header.likeCountLabel->text(), "1");
  EXPECT_FALSE(header.likeButton->IsInteractable());
  EXPECT_FALSE(header.likeTweener->IsPlaying());
  frames.RequestScreenshot(shots / "visited_town.png");
  clock.Play(1.0 / 30);

  // The map button goes back to Ana's map, still visiting.
  Tap(hud->Objects().worldMapButton);
  // No current island in the visited town's manager means that its map is on screen.
  ASSERT_TRUE(PlayUntil([&] { return ben.OverworldManager().CurrentIslandsManager().CurrentIsland() == nullptr && Shown(); }));
  EXPECT_TRUE(ben.OverworldManager().IsVisiting());
  EXPECT_TRUE(hud->gameObject()->activeInHierarchy());

  // The close button ends the visit: Ben's own display and town are back as they were.
  Tap(header.closeButton);
  ASSERT_TRUE(PlayUntil([&] { return !ben.OverworldManager().IsVisiting() && Shown(); }));
  PlayUntil([] { return false; }, 30);
  EXPECT_EQ(visitingView->HUDInstance(), nullptr);
  // The overworld and the visiting manager are asked separately, as both must have ended the
  // visit.
  EXPECT_FALSE(ben.VisitingManager().IsVisiting());
  EXPECT_TRUE(townHUD->gameObject()->activeInHierarchy());
  EXPECT_EQ(own->GridObjectCollection().GridObjects().size(), ownObjects);
  EXPECT_EQ(ben.Balance().GetCurrentBalance(), wallet);

  // Visiting her again shows the like as given: the button off, nothing pulsing.
  ben.VisitingManager().StartVisiting(ana->userId);
  ASSERT_TRUE(PlayUntil([&] { return ben.OverworldManager().IsVisiting() && Shown(); }));
  ASSERT_NE(visitingView->HUDInstance(), nullptr);
  const IslandVisitingHUDHeader::SceneObjects& again = visitingView->HUDInstance()->Objects().header->Objects();
  EXPECT_FALSE(again.likeButton->IsInteractable());
  EXPECT_FALSE(again.likeTweener->IsPlaying());
  EXPECT_EQ(again.likeCountLabel->text(), "1");

  // A visit that replaces the one in progress gets a display of its own.
  IslandVisitingHUDView* replaced = visitingView->HUDInstance();
  // IsVisiting is already true here, so the wait needs another sign: a different player object.
  const VisitingPlayer* before = ben.VisitingManager().TryGetVisitingPlayer();
  ben.VisitingManager().StartVisiting(ana->userId);
  ASSERT_TRUE(PlayUntil([&] { return ben.VisitingManager().TryGetVisitingPlayer() != before && Shown(); }));
  ASSERT_NE(visitingView->HUDInstance(), nullptr);
  // Compared as an address and not read, since the old display may be gone by now.
  EXPECT_NE(visitingView->HUDInstance(), replaced);
  EXPECT_EQ(visitingView->HUDInstance()->Objects().header->Objects().playerNameLabel->text(), "Ana");
  ben.VisitingManager().StopVisiting();
  ASSERT_TRUE(PlayUntil([&] { return !ben.OverworldManager().IsVisiting() && Shown(); }));
}

}  // namespace
}  // namespace isle::server
