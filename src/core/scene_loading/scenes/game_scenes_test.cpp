/*
 * Runs the game's start and its scene changes frame by frame against recorded services, then
 * checks which scenes are left loaded, what the loading screen showed on the way and which model
 * reached the bootstrapper. A save written before the Start scene is loaded makes the start go on
 * to the welcome scene instead of stopping at the language selection. The model travels from the
 * scene request to the bootstrapper of the opened scene, and a test that receives one releases it
 * at the end. Replacement loading services and the resource root are process-wide, so they are set
 * before Start is loaded and put back afterwards.
 */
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
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/model_loading_services.h"
#include "src/core/scene_loading/scene_requests/server_syncs.h"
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
  // One value for each stepped frame in which the loader scene held a progress bar, so frames
  // before it appears or after it is gone leave no entry.
  std::vector<float> bar;
  // Holds the loader scene's name once, or nothing if its bar was never found; it is not a list of
  // frames.
  std::vector<std::string> loaderScenes;
};

// Fixture for tests that drive the engine loop themselves. The members exist before the
// constructor body registers the scenes, so a test body can load a scene by name at once.
class GameStartTest : public ::testing::Test {
 public:
  GameStartTest() { GameScenes::Register(); }

  // Steps frames of a thirtieth of a second until the loader is idle and the given loader scene is
  // gone, collecting the bar on the way. Running out of frames is not reported here: 400 frames
  // are about 13 seconds, after which the watch is returned as it stands, so callers check the
  // loaded scenes themselves.
  Watch StepUntilIdle(std::string_view loaderScene, int maxFrames = 400) {
    Watch watch;
    for (int i = 0; i < maxFrames; ++i) {
      loop.Step(1.0 / 30);
      // The bar is looked up anew in each frame because its scene comes and goes during the run,
      // and a pointer kept from an earlier frame could outlive it.
      if (auto* bar = FindInScene<ProgressBarView>(loaderScene)) {
        watch.bar.push_back(bar->value());
        if (watch.loaderScenes.empty()) watch.loaderScenes.emplace_back(loaderScene);
      }
      // The first three frames cannot end the loop. Right after LoadScene the loader may not have
      // begun yet, and that looks the same as having finished. The loader scene must be gone as
      // well, since the callers go on to compare the full list of loaded scenes.
      if (i > 2 && !Loader::IsLoading() && !engine::SceneManager::GetSceneByName(loaderScene).IsValid()) break;
    }
    return watch;
  }

  // Declared ahead of the loop, so it is destroyed after it and is still there while the loop is
  // torn down.
  testing::RecordedServices services;
  engine::Loop loop;
  AntiCheatDateTime& trusted = AntiCheatDateTime::StartForRun();  // as the start scene would
};

// No save is written here, which is what sends the start to the language selection. The null last
// request shows that this path does not go through the loader at all, rather than having finished
// with it.
TEST_F(GameStartTest, FreshInstallShowsOnlyTheLanguageSelection) {
  engine::SceneManager::LoadScene(GameScenes::Start);
  for (int i = 0; i < 10; ++i) loop.Step(1.0 / 30);
  EXPECT_THAT(LoadedScenes(), ElementsAre("LanguageSelect"));
  EXPECT_FALSE(Loader::IsLoading());
  EXPECT_EQ(Loader::LastSceneRequest(), nullptr);
}

// Follows one whole start with a save: the splash is the loader scene, the bar never runs
// backwards and ends full, and the bootstrapper holds the very model that the request prepared.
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
    // Values above the weight belong to the loading of the scene itself, which does not move in
    // tenths. As the bar was checked to be rising, the first such value ends the check.
    if (value > Loader::SceneLoadingWeight) break;
    const float steps = value / (0.1f * Loader::SceneLoadingWeight);
    // With a weight of 0.4 one step is 0.04 of the bar, so a value of 0.12 gives 3 and passes,
    // while 0.10 gives 2.5 and fails. The tolerance covers float rounding.
    EXPECT_NEAR(steps, std::round(steps), 1e-4) << value;
  }
  // The request's part has to be seen complete in some frame. Without this the bar could jump past
  // the boundary and the loop above would still pass.
  EXPECT_THAT(watch.bar, ::testing::Contains(::testing::FloatNear(Loader::SceneLoadingWeight, 1e-6f)));

  // The loader keeps its last request under a base type; the cast also proves which kind of
  // request the start made.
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
  // A null model is enough here, as the test looks at the fades alone and the missing model gives
  // the logged error checked at the end.
  Loader::LoadScene(std::make_shared<GameSceneRequest>(nullptr));
  std::vector<float> screen;
  std::vector<float> overlay;
  // Takes at least three frames, so that a loader which has not begun yet does not end the
  // sampling, and at most 200 frames of 0.05, which is ten seconds.
  for (int i = 0; i < 200 && (Loader::IsLoading() || i < 3); ++i) {
    loop.Step(0.05);
    engine::Scene loading = engine::SceneManager::GetSceneByName(GameScenes::Loading);
    // Frames without the loading scene are skipped, so the first and last samples are those of its
    // first and last frame on show rather than of the whole run.
    if (!loading.IsValid()) continue;
    for (engine::GameObject* root : loading.GetRootGameObjects()) {
      // The two fade groups are told apart by the names of their root objects, so renaming either
      // object in the loading scene leaves its list empty.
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

// Takes the loop and the registered scenes from the fixture and the scene name from the parameter.
// The scenes are opened through the scene manager, past the loader, so no request exists for the
// bootstrapper to read.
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

// Expected scene and loader scene for one kind of request. The requests are built with the
// parameters, before any test body runs, so they are given a null model and are asked for their
// names only.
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

constexpr const char* kServerDate = "Wed, 01 May 2024 08:00:05 GMT";

// Seconds of frames until the welcome scene stands after a start with a save, the time server
// answering the clock's first request with success or failure, or not yet. The clock is kept for
// the caller to see what it holds afterwards.
double SecondsUntilWelcome(testing::FakeTrustedClock& clock, std::optional<bool> answer) {
  StorageController(StorageClock()).Save();
  engine::SceneManager::LoadScene(GameScenes::Start);
  constexpr double kFrame = 0.05;
  double seconds = 0;
  for (int i = 0; i < 400; ++i) {
    clock.Play(kFrame);
    seconds += kFrame;
    // An exchange is answered once: the clock may not have asked yet in the first frames, and one
    // already done must not be answered again in the next. With no answer given the exchange is
    // left open.
    if (answer && !clock.server->exchanges.empty() && !clock.server->exchanges.back()->done) {
      // A failure carries no date at all, so the clock cannot take a time from it.
      clock.server->Answer(*answer ? std::optional<std::string>(kServerDate) : std::nullopt, *answer);
    }
    if (i > 2 && !Loader::IsLoading() && LoadedScenes() == std::vector<std::string>{"Welcome"}) break;
  }
  EXPECT_THAT(LoadedScenes(), ElementsAre("Welcome"));
  return seconds;
}

// Copes with a start that did not reach the welcome scene or reached it without a model, so a
// failed expectation before it does not turn into a crash.
void ReleaseWelcomeModel() {
  auto* welcome = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome);
  if (welcome != nullptr && welcome->GetModel()) welcome->GetModel()->Release();
}

// The start never waits for the server's time: a clock still asking opens the welcome scene as soon
// as one that was answered, and takes the server's time when it comes.
TEST(ServerTimeWaitTest, TheStartGoesOnWhileTheClockAsksAndTakesTheAnswerLater) {
  GameScenes::Register();
  double answered = 0;
  {
    // The block ends the first start's services and clock before the loop below builds its own;
    // what is kept from it is the number of seconds.
    testing::RecordedServices services;
    testing::FakeTrustedClock clock;
    answered = SecondsUntilWelcome(clock, true);
    ReleaseWelcomeModel();
  }
  struct Case {
    const char* name;
    std::optional<bool> answer;
  };
  for (const Case& c : {Case{"failed at once", false}, Case{"not answered yet", std::nullopt}}) {
    SCOPED_TRACE(c.name);
    testing::RecordedServices services;
    testing::FakeTrustedClock clock;
    // Two frames are 0.10 seconds, so the tolerance of 0.11 allows the starts to differ by two
    // frames plus rounding, but not by three.
    EXPECT_NEAR(SecondsUntilWelcome(clock, c.answer), answered, 0.11);
    // The late answer is tried just where the exchange is still open. The clock has to be asking
    // up to this point, or the answer would prove nothing about arriving after the welcome scene.
    if (!c.answer) {
      ASSERT_TRUE(clock.clock().IsAskingServer());
      clock.server->Answer(kServerDate);
      clock.Play(0.05);
      EXPECT_EQ(clock.clock().LastConfirmedTimestampSource(), TimestampSource::Server);
    }
    ReleaseWelcomeModel();
  }
}

// A step the request waits for that fails while the model is being prepared.
class FailingRemoteConfiguration : public ModelLoadingServices {
 public:
  engine::Routine SyncRemoteConfiguration() override {
    // Yielding once lets the step begin normally, so the exception comes out when the routine is
    // resumed in the middle of loading and not on its first run.
    co_yield nullptr;
    throw std::runtime_error("remote configuration answered nonsense");
  }
};

// A server step that fails beside the game, after its first frame.
class FailingAbGroups : public ModelLoadingServices {
 public:
  engine::Routine SyncAbGroups(Model& /*model*/) override {
    co_yield nullptr;
    throw std::runtime_error("A/B groups answered nonsense");
  }
};

// One model is carried through the welcome scene and two game scenes. Comparing pointers shows
// that it is handed on and not loaded again, and so it is released once, at the very end.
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
  LogCapture log;
  FindInScene<WelcomeSceneLoader>(GameScenes::Welcome)->LoadScene(std::make_shared<GameSceneRequest>(model));
  const Watch watch = StepUntilIdle(GameScenes::Loading);
  EXPECT_THAT(watch.loaderScenes, ElementsAre("Loading"));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Game"));
  auto* game = FindInScene<GameBootstrapper>(GameScenes::Game);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->GetModel(), model);
  // Gives the opened scene one second of frames, as the start-up line need not be logged in the
  // frame where the loader goes idle.
  for (int i = 0; i < 30; ++i) loop.Step(1.0 / 30);
  EXPECT_EQ(log.Count(LogLevel::Info, "[Start-up] The town can be played"), 1u);

  // A later game scene of the same run is no start.
  FindInScene<GameSceneLoader>(GameScenes::Game)->LoadScene(std::make_shared<GameSceneRequest>(model));
  StepUntilIdle(GameScenes::Loading);
  for (int i = 0; i < 30; ++i) loop.Step(1.0 / 30);
  // The capture has been open since before the first game scene, so the count covers both. It
  // stays at 1 only if the second scene logged nothing.
  EXPECT_EQ(log.Count(LogLevel::Info, "[Start-up] The town can be played"), 1u);
  model->Release();
}

// A step that the request waits for takes the model with it when it throws, yet the player still
// gets the welcome scene, and the exception reaches the crash reporter. Compare the failing A/B
// step further down, where the model survives.
TEST_F(GameStartTest, AFailingLoadingStepOpensTheWelcomeSceneWithoutAModel) {
  StorageController(StorageClock()).Save();
  ModelLoadingServices::Set(std::make_shared<FailingRemoteConfiguration>());
  LogCapture log;
  engine::SceneManager::LoadScene(GameScenes::Start);
  StepUntilIdle(GameScenes::SplashKorvel);
  // The replacement is process-wide and would otherwise fail the loading of whichever test runs
  // next.
  ModelLoadingServices::Set(nullptr);

  EXPECT_THAT(LoadedScenes(), ElementsAre("Welcome"));
  auto* request = dynamic_cast<WelcomeSceneRequest*>(Loader::LastSceneRequest().get());
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetModel(), nullptr);
  EXPECT_EQ(FindInScene<WelcomeBootstrapper>(GameScenes::Welcome)->GetModel(), nullptr);
  EXPECT_FALSE(services.crashReporter->Exceptions().empty());
}

// Server steps that answer only when told, recording what came after what.
class HeldServerSteps : public ModelLoadingServices {
 public:
  // The counter rises when the routine first runs, before any answer, so a second request for the
  // same pull shows even while the first is held. The pulled flag is set only once the answer is
  // let through.
  engine::Routine SyncWebService(Model& /*model*/) override {
    ++pulls;
    while (!answer) co_yield nullptr;
    pulled = true;
  }
  engine::Routine SyncAbGroups(Model& /*model*/) override {
    while (!answer) co_yield nullptr;
  }
  engine::Routine SyncBackendSession(Model& /*model*/) override {
    ++signIns;
    while (!answer) co_yield nullptr;
    signedIn = true;
  }
  engine::Routine SyncCloudStorage(Model& /*model*/) override {
    // Copies the flag at the moment this step runs. Reading signedIn at the end of the test would
    // say that both happened, but not in which order.
    cloudPulledAfterSignIn = signedIn;
    co_return;
  }
  void SendStartUpAnalytics(Model& /*model*/) override {
    ++reports;
    // Overwritten by each report, so the value left is that of the last one.
    reportedAfterPull = pulled;
  }

  // One switch releases all the held routines, each of them when it is next resumed.
  bool answer = false;
  int pulls = 0;
  int signIns = 0;
  int reports = 0;
  bool pulled = false;
  bool signedIn = false;
  bool cloudPulledAfterSignIn = false;
  bool reportedAfterPull = false;
};

// Holds the servers' answers back until the game is open, restarts meanwhile, and lets them
// through only then. The first half shows that nothing on screen waits for them, the second that
// the order of sign-in, cloud pull and report is kept once they come.
TEST_F(GameStartTest, TheServersAnswerBesideTheGameWhichOpensWithoutThem) {
  StorageController(StorageClock()).Save();
  auto steps = std::make_shared<HeldServerSteps>();
  ModelLoadingServices::Set(steps);
  engine::SceneManager::LoadScene(GameScenes::Start);
  StepUntilIdle(GameScenes::SplashKorvel);
  ASSERT_THAT(LoadedScenes(), ElementsAre("Welcome"));
  const std::shared_ptr<Model> model = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome)->GetModel();
  ASSERT_NE(model, nullptr);
  ASSERT_NE(model->GetGame(), nullptr);
  EXPECT_TRUE(ServerSyncs::IsPulling(*model));
  EXPECT_EQ(steps->reports, 0) << "the first session's report waits for the pull, not the town";
  CloudStorage& cloud = model->GetForever().GetGameServer().VardelServer().CloudStorage();
  EXPECT_TRUE(cloud.PushesHeldForTheStartPull()) << "the town played meanwhile waits for the cloud's";

  // A restart while the first answers are still out asks nothing again.
  FindInScene<WelcomeSceneLoader>(GameScenes::Welcome)->LoadScene(std::make_shared<SessionRestartSceneRequest>(model));
  StepUntilIdle(GameScenes::SplashKorvel);
  ASSERT_THAT(LoadedScenes(), ElementsAre("Game"));
  // Still one pull and one sign-in after the restart: the held routines of the first start go on
  // serving the same model.
  EXPECT_EQ(steps->pulls, 1);
  EXPECT_EQ(steps->signIns, 1);

  steps->answer = true;
  // The answers are followed by work that depends on them, the cloud pull after the sign-in and
  // the reports after the pull, so a few frames are stepped before anything is checked.
  for (int i = 0; i < 5; ++i) loop.Step(1.0 / 30);
  EXPECT_FALSE(ServerSyncs::IsPulling(*model));
  EXPECT_TRUE(steps->cloudPulledAfterSignIn);
  EXPECT_FALSE(cloud.PushesHeldForTheStartPull());
  EXPECT_EQ(steps->reports, 2);  // one for each game started
  EXPECT_TRUE(steps->reportedAfterPull);
  ModelLoadingServices::Set(nullptr);
  model->Release();
}

// This step runs beside the game, so its exception costs neither the scene nor the model. Exactly
// one exception is expected, which also rules out the same failure being reported twice.
TEST_F(GameStartTest, AServerStepFailingBesideTheGameIsReportedAndTheModelStays) {
  StorageController(StorageClock()).Save();
  ModelLoadingServices::Set(std::make_shared<FailingAbGroups>());
  engine::SceneManager::LoadScene(GameScenes::Start);
  StepUntilIdle(GameScenes::SplashKorvel);
  ModelLoadingServices::Set(nullptr);

  EXPECT_THAT(LoadedScenes(), ElementsAre("Welcome"));
  const std::shared_ptr<Model> model = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome)->GetModel();
  ASSERT_NE(model, nullptr);
  EXPECT_NE(model->GetGame(), nullptr);
  EXPECT_THAT(services.crashReporter->Exceptions(), ::testing::SizeIs(1));
  model->Release();
}

// The shipped data copied aside with one file written over, for the game to read instead.
class DamagedDataFolder {
 public:
  // The file is a path relative to the data folder. The copy has to be made before the root is
  // changed, since it reads from the current root. The stream is a temporary and so is closed,
  // with its content written, before the game is pointed at the folder. Localization is reset
  // last, so that what it read earlier is not used in place of the damaged file.
  DamagedDataFolder(const char* file, const char* content) {
    const std::filesystem::path data = _folder.path() / "data";
    std::filesystem::copy(engine::Resources::root(), data, std::filesystem::copy_options::recursive);
    std::ofstream(data / file, std::ios::trunc) << content;
    engine::Resources::SetRoot(data);
    Localization::ResetForTests();
  }
  // The temporary folder is a member and is removed after this body has run, so the root has
  // already left it by then.
  ~DamagedDataFolder() {
    engine::Resources::SetRoot({});
    Localization::ResetForTests();
  }
  // A copy would put the root back when it is destroyed, while the first object still relies on
  // it.
  DamagedDataFolder(const DamagedDataFolder&) = delete;
  DamagedDataFolder& operator=(const DamagedDataFolder&) = delete;

 private:
  engine::testing::TempFolder _folder;
};

// Texts come root by root in the scene's order, which the caller relies on when it picks them by
// index. A scene that is not loaded gives an empty list.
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
  // Becomes part of the test's name, so it must be unique among the cases and hold nothing but
  // letters and digits.
  const char* name;
  const char* file;
  const char* content;
  bool withSave;
  const char* reasonPart;  // what the reason shown names
};

class DamagedDataStartTest : public GameStartTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedDataStartTest, OpensAScreenThatSaysSoAndKeepsTheSave) {
  const DamagedCase& c = GetParam();
  // Declared before everything else in the test, so the damaged root stays in place until the
  // other locals are gone.
  DamagedDataFolder data(c.file, c.content);
  // The controller lives in this block alone, so it is gone before the game starts and opens the
  // storage for itself.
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
  // The loop above stops at the first frame that shows the scene; these frames make sure nothing
  // else opens after it.
  for (int i = 0; i < 5; ++i) loop.Step(1.0 / 30);

  EXPECT_THAT(LoadedScenes(), ElementsAre(DamagedDataReport::SceneName));
  const std::vector<std::string> texts = TextsIn(DamagedDataReport::SceneName);
  // An assertion and not an expectation, because the lines below index the three texts.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Damaged files");
  EXPECT_NE(texts[1].find("Your saved town is kept"), std::string::npos);
  EXPECT_NE(texts[2].find(c.reasonPart), std::string::npos) << texts[2];
  EXPECT_FALSE(texts[2].empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The game cannot start"));
  // The player's town reads back as it was saved.
  if (c.withSave) {
    // Read through a new controller, so the value comes from what was stored. The default is
    // empty, which keeps a lost town apart from a kept one.
    EXPECT_EQ(StorageController(StorageClock()).GameRoot().Get<std::string>("town", ""), "kept");
  }
}

// The cases break the data in different ways: JSON cut off in the middle, JSON that parses but
// lists no cultures, and a level list with a word where a number belongs. The first runs without a
// save, so the damage must also be caught on the way to the language selection.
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
