#include "src/core/scene_loading/scenes/game_scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/file_system.h"
#include "engine/core/resources.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/ui/text.h"
#include "src/core/damaged_data/damaged_data_report.h"
#include "src/services/localization/localization.h"
#include "src/storage/storage_library/storage.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/log_capture.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/model_loading_services.h"
#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"
#include "src/core/scene_loading/views/fade_group.h"
#include "src/core/scene_loading/views/progress_bar_view.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using ::testing::ElementsAre;

using testing::FindInScene;
using testing::LoadedScenes;

// What the loading screen of a scene change showed, frame by frame.
struct Watch {
  std::vector<float> bar;
  std::vector<std::string> loaderScenes;
};

class GameStartTest : public ::testing::Test {
 public:
  GameStartTest() { GameScenes::Register(); }

  Watch StepUntilIdle(std::string_view loaderScene, int maxFrames = 400) {
    Watch watch;
    for (int i = 0; i < maxFrames; ++i) {
      loop.Step(1.0 / 30);
      if (auto* bar = FindInScene<ProgressBarView>(loaderScene)) {
        watch.bar.push_back(bar->value());
        if (watch.loaderScenes.empty()) watch.loaderScenes.emplace_back(loaderScene);
      }
      if (i > 2 && !Loader::IsLoading() && !engine::SceneManager::GetSceneByName(loaderScene).IsValid()) break;
    }
    return watch;
  }

  testing::RecordedServices services;
  engine::Loop loop;
  AntiCheatDateTime& trusted = AntiCheatDateTime::StartForRun();  // as the start scene would
};

TEST_F(GameStartTest, FreshInstallShowsOnlyTheLanguageSelection) {
  engine::SceneManager::LoadScene(GameScenes::Start);
  for (int i = 0; i < 10; ++i) loop.Step(1.0 / 30);
  EXPECT_THAT(LoadedScenes(), ElementsAre("LanguageSelect"));
  EXPECT_FALSE(Loader::IsLoading());
  EXPECT_EQ(Loader::LastSceneRequest(), nullptr);
}

TEST_F(GameStartTest, WithASaveTheWelcomeSceneOpensBehindTheSplashWithItsModel) {
  StorageController(StorageClock()).Save();
  engine::SceneManager::LoadScene(GameScenes::Start);
  const Watch watch = StepUntilIdle(GameScenes::SplashKorvel);

  EXPECT_THAT(watch.loaderScenes, ElementsAre("SplashKorvel"));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Welcome"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Welcome");
  ASSERT_FALSE(watch.bar.empty());
  for (size_t i = 1; i < watch.bar.size(); ++i) EXPECT_LE(watch.bar[i - 1], watch.bar[i]) << "frame " << i;
  EXPECT_EQ(watch.bar.back(), 1.0f);
  // The model request's own steps fill the first 0.4 of the bar, a tenth of it per step.
  for (float value : watch.bar) {
    if (value > Loader::SceneLoadingWeight) break;
    const float steps = value / (0.1f * Loader::SceneLoadingWeight);
    EXPECT_NEAR(steps, std::round(steps), 1e-4) << value;
  }
  EXPECT_THAT(watch.bar, ::testing::Contains(::testing::FloatNear(Loader::SceneLoadingWeight, 1e-6f)));

  auto* request = dynamic_cast<WelcomeSceneRequest*>(Loader::LastSceneRequest().get());
  ASSERT_NE(request, nullptr);
  ASSERT_NE(request->GetModel(), nullptr);
  auto* bootstrapper = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome);
  ASSERT_NE(bootstrapper, nullptr);
  EXPECT_EQ(bootstrapper->GetModel(), request->GetModel());
  bootstrapper->GetModel()->Release();
}

TEST_F(GameStartTest, GameSceneFadesThroughTheLoadingScreen) {
  engine::SceneManager::LoadScene(GameScenes::LanguageSelect);
  loop.Step(1.0 / 30);
  LogCapture log;
  Loader::LoadScene(std::make_shared<GameSceneRequest>(nullptr));
  std::vector<float> screen;
  std::vector<float> overlay;
  for (int i = 0; i < 200 && (Loader::IsLoading() || i < 3); ++i) {
    loop.Step(0.05);
    engine::Scene loading = engine::SceneManager::GetSceneByName(GameScenes::Loading);
    if (!loading.IsValid()) continue;
    for (engine::GameObject* root : loading.GetRootGameObjects()) {
      if (root->name() == "Loading Screen") screen.push_back(root->GetComponent<FadeGroup>()->alpha());
      if (root->name() == "Cross Fade") overlay.push_back(root->GetComponent<FadeGroup>()->alpha());
    }
  }
  loop.Step(0.05);
  EXPECT_THAT(LoadedScenes(), ElementsAre("Game"));
  // The overlay rises over the old scene, the screen appears under it, the overlay goes, and at the
  // end the screen fades from the new scene.
  ASSERT_FALSE(overlay.empty());
  EXPECT_EQ(*std::max_element(overlay.begin(), overlay.end()), 1.0f);
  EXPECT_EQ(overlay.back(), 0.0f);
  EXPECT_EQ(screen.front(), 0.0f);
  EXPECT_EQ(*std::max_element(screen.begin(), screen.end()), 1.0f);
  EXPECT_EQ(screen.back(), 0.0f);
  // The request carried no model, so the game scene's bootstrapper has none to take.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene was not loaded using Scene Loader!"));
}

struct DirectCase {
  std::string_view scene;
};

class DirectLoadTest : public GameStartTest, public ::testing::WithParamInterface<DirectCase> {};

TEST_P(DirectLoadTest, BootstrapperReachedWithoutASceneRequestSaysSo) {
  LogCapture log;
  engine::SceneManager::LoadScene(GetParam().scene);
  loop.Step(1.0 / 30);
  loop.Step(1.0 / 30);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene was not loaded using Scene Loader!"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, DirectLoadTest,
                         ::testing::Values(DirectCase{GameScenes::Game}, DirectCase{GameScenes::Welcome}));

struct RequestCase {
  std::shared_ptr<SceneRequest> request;
  const char* scene;
  const char* loader;
};

class RequestKindTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RequestKindTest, NamesItsSceneAndLoaderScene) {
  EXPECT_EQ(GetParam().request->SceneName(), GetParam().scene);
  EXPECT_EQ(GetParam().request->LoaderSceneName(), GetParam().loader);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RequestKindTest,
    ::testing::Values(RequestCase{std::make_shared<GameSceneRequest>(nullptr), "Game", "Loading"},
                      RequestCase{std::make_shared<WelcomeSceneRequest>(nullptr), "Welcome", "SplashKorvel"},
                      RequestCase{std::make_shared<SessionRestartSceneRequest>(nullptr), "Welcome", "SplashKorvel"}));

// Seconds of frames until the welcome scene stands after a start with a save, the time server
// answering the clock's first request with success or failure, or never.
double SecondsUntilWelcome(std::optional<bool> answer) {
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  StorageController(StorageClock()).Save();
  engine::SceneManager::LoadScene(GameScenes::Start);
  constexpr double kFrame = 0.05;
  constexpr const char* kServerDate = "Wed, 01 May 2024 08:00:05 GMT";
  double seconds = 0;
  for (int i = 0; i < 400; ++i) {
    clock.Play(kFrame);
    seconds += kFrame;
    if (answer && !clock.server->exchanges.empty() && !clock.server->exchanges.back()->done) {
      clock.server->Answer(*answer ? std::optional<std::string>(kServerDate) : std::nullopt, *answer);
    }
    if (i > 2 && !Loader::IsLoading() && LoadedScenes() == std::vector<std::string>{"Welcome"}) break;
  }
  EXPECT_THAT(LoadedScenes(), ElementsAre("Welcome"));
  auto* welcome = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome);
  if (welcome != nullptr && welcome->GetModel()) welcome->GetModel()->Release();
  return seconds;
}

// The start waits for the server's time only while the clock is still asking for it, and never
// longer than the model-loading request's wait: a request that failed holds nothing up.
TEST(ServerTimeWaitTest, TheStartWaitsOnlyForAnAnswerThatCanStillCome) {
  GameScenes::Register();
  const double answered = SecondsUntilWelcome(true);
  struct Case {
    const char* name;
    std::optional<bool> answer;
    double extraAtLeast;
    double extraAtMost;
  };
  const double wait = LoadModelSceneRequest::ServerTimeWaitSeconds;
  const Case cases[] = {
      {"failed at once", false, -0.11, 0.11},
      {"never answered", std::nullopt, wait - 0.11, wait + 0.11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double extra = SecondsUntilWelcome(c.answer) - answered;
    EXPECT_GE(extra, c.extraAtLeast);
    EXPECT_LE(extra, c.extraAtMost);
  }
}

// A server step that fails while the model is being prepared.
class FailingAbGroups : public ModelLoadingServices {
 public:
  engine::Routine SyncAbGroups(Model& /*model*/) override {
    co_yield nullptr;
    throw std::runtime_error("A/B groups answered nonsense");
  }
};

TEST_F(GameStartTest, FromTheFirstSceneThroughTheWelcomeSceneIntoTheGame) {
  StorageController(StorageClock()).Save();
  engine::SceneManager::LoadScene(GameScenes::Start);
  StepUntilIdle(GameScenes::SplashKorvel);
  auto* welcome = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome);
  ASSERT_NE(welcome, nullptr);
  const std::shared_ptr<Model> model = welcome->GetModel();
  ASSERT_NE(model, nullptr);
  ASSERT_NE(model->GetGame(), nullptr);

  // What the welcome scene's play button asks for.
  FindInScene<WelcomeSceneLoader>(GameScenes::Welcome)->LoadScene(std::make_shared<GameSceneRequest>(model));
  const Watch watch = StepUntilIdle(GameScenes::Loading);
  EXPECT_THAT(watch.loaderScenes, ElementsAre("Loading"));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Game"));
  auto* game = FindInScene<GameBootstrapper>(GameScenes::Game);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->GetModel(), model);
  model->Release();
}

TEST_F(GameStartTest, AFailingLoadingStepOpensTheWelcomeSceneWithoutAModel) {
  StorageController(StorageClock()).Save();
  ModelLoadingServices::Set(std::make_shared<FailingAbGroups>());
  LogCapture log;
  engine::SceneManager::LoadScene(GameScenes::Start);
  StepUntilIdle(GameScenes::SplashKorvel);
  ModelLoadingServices::Set(nullptr);

  EXPECT_THAT(LoadedScenes(), ElementsAre("Welcome"));
  auto* request = dynamic_cast<WelcomeSceneRequest*>(Loader::LastSceneRequest().get());
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetModel(), nullptr);
  EXPECT_EQ(FindInScene<WelcomeBootstrapper>(GameScenes::Welcome)->GetModel(), nullptr);
  EXPECT_FALSE(services.crashReporter->Exceptions().empty());
}

// The shipped data copied aside with one file written over, for the game to read instead.
class DamagedDataFolder {
 public:
  DamagedDataFolder(const char* file, const char* content) {
    const std::filesystem::path data = _folder.path() / "data";
    std::filesystem::copy(engine::Resources::root(), data, std::filesystem::copy_options::recursive);
    std::ofstream(data / file, std::ios::trunc) << content;
    engine::Resources::SetRoot(data);
    Localization::ResetForTests();
  }
  ~DamagedDataFolder() {
    engine::Resources::SetRoot({});
    Localization::ResetForTests();
  }
  DamagedDataFolder(const DamagedDataFolder&) = delete;
  DamagedDataFolder& operator=(const DamagedDataFolder&) = delete;

 private:
  engine::testing::TempFolder _folder;
};

std::vector<std::string> TextsIn(std::string_view sceneName) {
  std::vector<std::string> texts;
  engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
  if (!scene.IsValid()) return texts;
  for (engine::GameObject* root : scene.GetRootGameObjects()) {
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) texts.push_back(text->text());
  }
  return texts;
}

struct DamagedCase {
  const char* name;
  const char* file;
  const char* content;
  bool withSave;
  const char* reasonPart;  // what the reason shown names
};

class DamagedDataStartTest : public GameStartTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedDataStartTest, OpensAScreenThatSaysSoAndKeepsTheSave) {
  const DamagedCase& c = GetParam();
  DamagedDataFolder data(c.file, c.content);
  if (c.withSave) {
    StorageController controller{StorageClock()};
    controller.GameRoot().Set("town", std::string_view("kept"));
    controller.Save();
  }
  LogCapture log;
  engine::SceneManager::LoadScene(GameScenes::Start);
  for (int i = 0; i < 400; ++i) {
    loop.Step(1.0 / 30);
    if (!Loader::IsLoading() && LoadedScenes() == std::vector<std::string>{std::string(DamagedDataReport::SceneName)}) break;
  }
  for (int i = 0; i < 5; ++i) loop.Step(1.0 / 30);

  EXPECT_THAT(LoadedScenes(), ElementsAre(DamagedDataReport::SceneName));
  const std::vector<std::string> texts = TextsIn(DamagedDataReport::SceneName);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Damaged files");
  EXPECT_NE(texts[1].find("Your saved town is kept"), std::string::npos);
  EXPECT_NE(texts[2].find(c.reasonPart), std::string::npos) << texts[2];
  EXPECT_FALSE(texts[2].empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The game cannot start"));
  // The player's town reads back as it was saved.
  if (c.withSave) {
    EXPECT_EQ(StorageController(StorageClock()).GameRoot().Get<std::string>("town", ""), "kept");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDataStartTest,
    ::testing::Values(DamagedCase{"BrokenCulturesOnAFreshInstall", "Localization/CulturesInfo.json", "[{\"identifier\": ",
                                  false, "Localization/"},
                      DamagedCase{"EmptyCulturesWithASave", "Localization/CulturesInfo.json", "[]", true, "CulturesInfo"},
                      DamagedCase{"BrokenBalanceWithASave", "Properties/raxo.objects.properties",
                                  "xpLevels.levels = [1, two]\n", true, "balance data (Properties/raxo.objects.properties)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace isle
