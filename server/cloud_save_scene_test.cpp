// The whole road of a cloud save, on the real server on a free port and the game's own scenes drawn
// offscreen: a new player signs in and plays, and the save arrives; a second data folder signed in to
// the same account is asked in the conflict popup and, choosing the cloud, plays the first town.
// The popup's pictures go to the test's screenshot folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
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
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "server/game_server.h"
#include "server/testing/scene_play.h"
#include "server/storage/sqlite_storage.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/vardel/vardel_utils.h"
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
#include "src/economy/currencies/currency.h"
#include "src/core/wallet/balance.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/cloud_storage_conflict_popup/cloud_storage_conflict_popup.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/settings_popup/settings_popup_request.h"
#include "src/backend/vardel_server/vardel_account_storage.h"
#include "src/core/model/device/device.h"
#include "src/core/settings/settings.h"
#include "src/services/localization/localization.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;

constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class CloudSaveSceneTest : public ::testing::Test {
 protected:
  CloudSaveSceneTest() {
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.GameAPIKey = kApiKey;
    settings.AdminKey = "admin";
    settings.PasswordCost = PasswordHashCost::Minimal();
    // The fake trusted clock's start, so the session's expiry means the same on both sides.
    const std::int64_t now =
        engine::DateTime(2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds();
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder.path() / "db.sqlite3"),
                                          [now] { return now; });
    server->Start();
    VardelServerSettings backend;
    backend.BaseUrl = server->BaseUrl();
    backend.GameAPIKey = kApiKey;
    VardelServer::Configure(backend);
  }
  ~CloudSaveSceneTest() override {
    VardelServer::Configure(VardelServerSettings());
  }

  static void SignIn(testing::FakeTrustedClock& clock, VardelServer& backend, bool registerFirst) {
    SignInWithUserName(clock, backend, "Annika", registerFirst);
  }

  static void Tap(engine::ScriptedInputSource& script, testing::FakeTrustedClock& clock, engine::Component* target) {
    ASSERT_NE(target, nullptr);
    engine::testing::ScriptTap(script, engine::testing::Centre(target));
    PlayUntil(clock, [] { return false; }, 45);
  }

  static std::vector<std::string> Texts(engine::Component* root) {
    std::vector<std::string> texts;
    for (const LumoText* text : root->gameObject()->GetComponentsInChildren<LumoText>()) texts.push_back(text->text());
    return texts;
  }

  // A new town drawn offscreen and driven by scripted taps, its opening popups closed; it lets go of the
  // model and the input when the test ends, also after a failed assertion.
  struct ScreenTown {
    explicit ScreenTown(testing::FakeTrustedClock& clock) {
      engine::Input::Reset();
      engine::Input::SetSource(&script);
      clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
      GameScenes::Register();
      renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
      if (renderer == nullptr) return;
      frames.emplace(clock.loop, *renderer);
      engine::Scene active = engine::SceneManager::GetActiveScene();
      AudioScene::Build(active);
      model = testing::LoadNewGameScene(clock, [](Game& town) { testing::CollectReachedLevels(town); });
      game = model->GetGame();
      if (game == nullptr) return;
      PlayUntil(clock, [] { return false; }, 180);
      for (int i = 0; i < 20 && game->PopupManager().IsShowingPopup(); ++i) {
        game->PopupManager().CloseAllPopups(true);
        PlayUntil(clock, [] { return false; }, 30);
      }
    }
    ~ScreenTown() {
      if (model != nullptr) model->Release();
      engine::Input::SetSource(nullptr);
      engine::Input::Reset();
    }

    engine::ScriptedInputSource script;
    std::unique_ptr<engine::Renderer> renderer;
    std::optional<engine::FrameRenderer> frames;
    std::shared_ptr<Model> model;
    Game* game = nullptr;
  };

  GameSortingLayers layers;
  engine::testing::TempFolder serverFolder;
  engine::testing::ScreenshotFolder shots;
  std::unique_ptr<GameServer> server;
};

TEST_F(CloudSaveSceneTest, ASecondDeviceChoosingTheCloudPlaysTheFirstTown) {
  std::int32_t firstLevel = 0;
  std::string firstSaveGuid;
  {
    // The first device: a new player signs in, plays a few levels, and the save reaches the cloud.
    testing::RecordedServices services;
    services.nativeBindings->SetIds({.advertisingID = "device-one"});
    testing::FakeTrustedClock clock;
    clock.Start();
    auto model = std::make_shared<Model>(clock.clock());
    Game& game = model->StartGame();
    VardelServer& backend = model->GetForever().GetGameServer().VardelServer();
    SignIn(clock, backend, true);
    game.Balance().EarnCurrencies(Currency::XPCurrency(game.XPLevel().GetXpRequiredForLevel(6)), {});
    testing::CollectReachedLevels(game);
    firstLevel = game.XPLevel().Level();
    ASSERT_GT(firstLevel, 1);
    model->GetStorageController().Save();
    CloudStorage& cloud = backend.CloudStorage();
    ASSERT_TRUE(PlayUntil(clock, [&] { return !cloud.IsPushing(); }));
    firstSaveGuid = cloud.SaveGuid;
    // What the cloud holds now is this save, signed by its account.
    bool pulled = false;
    cloud.Pull([&](const VardelGetCloudStorageResponse& reply) {
      pulled = true;
      EXPECT_EQ(reply.CloudSaveData.SaveGuid, firstSaveGuid);
      EXPECT_EQ(reply.CloudSaveData.PlayerLevel, firstLevel);
      EXPECT_EQ(reply.CloudSaveData.LastPushedDeviceId, "device-one");
    }, [](const auto& error) { ADD_FAILURE() << error.ErrorMessage; });
    ASSERT_TRUE(PlayUntil(clock, [&] { return pulled; }));
    model->Release();
  }

  // The second device: a town of its own, then the same account.
  testing::RecordedServices services;
  services.nativeBindings->SetIds({.advertisingID = "device-two"});
  testing::FakeTrustedClock clock;
  ScreenTown town(clock);
  ASSERT_NE(town.game, nullptr);
  std::shared_ptr<Model>& model = town.model;
  Game* game = town.game;
  ASSERT_NE(game->XPLevel().Level(), firstLevel);
  engine::ScriptedInputSource& script = town.script;
  engine::Renderer& renderer = *town.renderer;
  model->GetStorageController().Save();
  const std::string secondSaveGuid = model->GetForever().GetGameServer().VardelServer().CloudStorage().SaveGuid;
  ASSERT_NE(secondSaveGuid, firstSaveGuid);
  // As the model-loading request leaves it: from now on a sign-in pulls.
  VardelServer& backend = model->GetForever().GetGameServer().VardelServer();
  backend.CloudStorage().EnablePullOnAuthenticationChange();
  SignIn(clock, backend, false);

  auto* popups = testing::FindInScene<PopupManagerView>(GameScenes::Game);
  ASSERT_NE(popups, nullptr);
  CloudStorageConflictPopup* conflict = nullptr;
  ASSERT_TRUE(PlayUntil(clock, [&] { return (conflict = dynamic_cast<CloudStorageConflictPopup*>(popups->TopPopup())) != nullptr; }));
  PlayUntil(clock, [] { return false; }, 30);
  const std::vector<std::string> shown = Texts(conflict);
  const auto shows = [&](const std::string& text) { return std::find(shown.begin(), shown.end(), text) != shown.end(); };
  EXPECT_TRUE(shows("Annika"));
  EXPECT_TRUE(shows(std::to_string(firstLevel)));
  EXPECT_TRUE(shows(Localization::Translate(Localization::Key("cloud_conflict.load_cloud"))));
  ASSERT_TRUE(renderer.Screenshot(shots / "cloud-conflict.png"));
  // Nothing of this device reaches the cloud while the player has not chosen.
  model->GetStorageController().Save();
  EXPECT_FALSE(backend.CloudStorage().IsPushing());

  // Keeping this device's lower level is warned about; cancelling lets the player choose again.
  std::vector<LumoButton*> buttons = conflict->gameObject()->GetComponentsInChildren<LumoButton>();
  auto named = [&](const char* name) -> LumoButton* {
    for (LumoButton* button : buttons) {
      if (button->gameObject()->name() == name) return button;
    }
    return nullptr;
  };
  Tap(script, clock, named("Keep Local"));
  auto* warning = dynamic_cast<GenericPopup*>(popups->TopPopup());
  ASSERT_NE(warning, nullptr);
  ASSERT_TRUE(renderer.Screenshot(shots / "cloud-conflict-level-warning.png"));
  std::vector<GenericPopupButton*> answers = warning->gameObject()->GetComponentsInChildren<GenericPopupButton>();
  ASSERT_EQ(answers.size(), 2u);
  Tap(script, clock, answers[1]->ShownButton());
  ASSERT_EQ(popups->TopPopup(), conflict);
  EXPECT_TRUE(conflict->Interactable());

  // The cloud's level is the higher one: straight to the confirmation, then the first town.
  Tap(script, clock, named("Load Cloud"));
  auto* confirmation = dynamic_cast<GenericPopup*>(popups->TopPopup());
  ASSERT_NE(confirmation, nullptr);
  ASSERT_TRUE(renderer.Screenshot(shots / "cloud-conflict-confirm.png"));
  answers = confirmation->gameObject()->GetComponentsInChildren<GenericPopupButton>();
  ASSERT_EQ(answers.size(), 2u);
  Tap(script, clock, answers[0]->ShownButton());
  testing::StepUntilIslandShows(clock);

  Game* loaded = model->GetGame();
  ASSERT_NE(loaded, nullptr);
  // The old game is freed before the new one is built and may leave it its address: the level tells
  // which town is loaded.
  EXPECT_EQ(loaded->XPLevel().Level(), firstLevel);
  CloudStorage& cloud = backend.CloudStorage();
  EXPECT_EQ(cloud.SaveGuid, firstSaveGuid);
  EXPECT_EQ(cloud.LastResolutionResult, ConflictSolution::None);
  // Settled: this device now pushes the first town's lineage as its own.
  ASSERT_TRUE(PlayUntil(clock, [&] { return !cloud.IsPushing(); }));
  EXPECT_NE(testing::FindInScene<PopupManagerView>(GameScenes::Game), nullptr);
}

// The settings' account deletion, as a player meets it: the button shows once signed in, asks twice,
// and after the deletion the account is gone on the server and on this device, the town stays.
TEST_F(CloudSaveSceneTest, TheSettingsDeleteTheAccountAndKeepTheTown) {
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  ScreenTown town(clock);
  ASSERT_NE(town.game, nullptr);
  std::shared_ptr<Model>& model = town.model;
  Game* game = town.game;
  engine::ScriptedInputSource& script = town.script;
  engine::Renderer& renderer = *town.renderer;
  VardelServer& backend = model->GetForever().GetGameServer().VardelServer();
  SignIn(clock, backend, true);
  auto* popups = testing::FindInScene<PopupManagerView>(GameScenes::Game);
  ASSERT_NE(popups, nullptr);
  game->PopupManager().RequestSinglePopup(std::make_shared<SettingsPopupRequest>(SettingsTabs::Settings));
  PlayUntil(clock, [] { return false; }, 45);
  ASSERT_NE(popups->TopPopup(), nullptr);
  LumoButton* deleteButton = nullptr;
  for (LumoButton* button : popups->TopPopup()->gameObject()->GetComponentsInChildren<LumoButton>()) {
    if (button->gameObject()->name() == "Delete Account") deleteButton = button;
  }
  ASSERT_NE(deleteButton, nullptr);
  ASSERT_TRUE(deleteButton->gameObject()->activeInHierarchy());
  const std::vector<std::string> settingsTexts = Texts(popups->TopPopup());
  EXPECT_NE(std::find(settingsTexts.begin(), settingsTexts.end(), "Logged in as Annika"), settingsTexts.end());
  ASSERT_TRUE(renderer.Screenshot(shots / "settings-signed-in.png"));

  Tap(script, clock, deleteButton);
  auto* first = dynamic_cast<GenericPopup*>(popups->TopPopup());
  ASSERT_NE(first, nullptr);
  const std::shared_ptr<PopupRequest> firstRequest = first->Request();
  ASSERT_TRUE(renderer.Screenshot(shots / "delete-account.png"));
  std::vector<GenericPopupButton*> answers = first->gameObject()->GetComponentsInChildren<GenericPopupButton>();
  ASSERT_EQ(answers.size(), 2u);
  Tap(script, clock, answers[1]->ShownButton());
  auto* second = dynamic_cast<GenericPopup*>(popups->TopPopup());
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second->Request(), firstRequest);
  ASSERT_TRUE(renderer.Screenshot(shots / "delete-account-confirm.png"));
  answers = second->gameObject()->GetComponentsInChildren<GenericPopupButton>();
  ASSERT_EQ(answers.size(), 2u);
  Tap(script, clock, answers[1]->ShownButton());
  ASSERT_TRUE(PlayUntil(clock, [&] { return !backend.IsAuthenticated(); }));
  PlayUntil(clock, [] { return false; }, 45);
  ASSERT_TRUE(renderer.Screenshot(shots / "delete-account-done.png"));
  EXPECT_FALSE(model->GetDevice().GetSettings().SocialAuthenticationAllowed());
  EXPECT_EQ(VardelAccountStorage().LoadAccount().Username, "");
  EXPECT_EQ(model->GetGame(), game);  // the town plays on until the player restarts

  // Gone on the server: the same account cannot sign in any more.
  std::optional<VardelErrorResponse> refused;
  backend.AuthenticationController().AuthenticateUserName(
      "Annika", SecurityUtils::ToHashedString("harbour1"), [](const auto&, auto) { ADD_FAILURE(); },
      [&](const VardelErrorResponse& error) { refused = error; });
  ASSERT_TRUE(PlayUntil(clock, [&] { return refused.has_value(); }));
  EXPECT_EQ(refused->ErrorCode, 5);  // the answer of a wrong password, so no name is told to exist
}

}  // namespace
}  // namespace isle::server
