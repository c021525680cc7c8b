/*
 * Runs whole scene changes on a real engine loop, with empty scenes and a loader that records its
 * hooks in a journal. The fixture registers the scenes, opens "Old" and steps the loop by hand, so
 * each test decides in which frame something interferes. StepRequest supplies work of a chosen
 * length that can fail half way. The tests then compare the journal, the log and the list of
 * loaded scenes. A separate parameterised test checks the progress arithmetic without changing
 * scenes.
 */
#include "src/core/scene_loading/core/loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_registry.h"
#include "engine/core/testing/log_capture.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/scene_request.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Le;

// What a test's loader saw: every progress value and the order of intro and outro.
struct LoaderJournal {
  std::vector<float> progress;
  std::vector<std::string> events;
  // Frames the intro lasts; more than zero leaves a test time to act before the old scenes are
  // unloaded.
  int introFrames = 2;
};

// The scene builder creates the loader, so a test can't hand it a journal directly. It must be set
// whenever a RecordingLoader runs, as the hooks use it unchecked.
LoaderJournal* g_journal = nullptr;

class RecordingLoader : public Loader {
 protected:
  void OnStartIntro() override { g_journal->events.push_back("intro"); }
  engine::Routine DoIntroAnimation() override {
    for (int i = 0; i < g_journal->introFrames; ++i) co_yield nullptr;
  }
  void OnStartOutro() override {
    // Recording the active scene's name proves that the target was activated before the outro
    // began.
    g_journal->events.push_back("outro in " + engine::SceneManager::GetActiveScene().name());
  }
  void SetProgress(float normalisedProgress) override { g_journal->progress.push_back(normalisedProgress); }
};

// Work in steps of one frame each, or work that fails half way.
class StepRequest : public SceneRequest {
 public:
  StepRequest(std::string scene, int steps, bool fails = false)
      : _scene(std::move(scene)), _steps(steps), _fails(fails) {}

  std::string SceneName() const override { return _scene; }
  std::string LoaderSceneName() const override { return "TestLoader"; }

 protected:
  engine::Routine LoadDuringSceneSwitch() override {
    for (int i = 1; i <= _steps; ++i) {
      co_yield nullptr;
      // Throws in the first step past the half: with 4 steps, i = 3 gives 6 > 4, so the last
      // progress reported is 2 of 4.
      if (_fails && i * 2 > _steps) throw std::runtime_error("work broke");
      UpdateProgress(i, _steps);
    }
  }

 private:
  std::string _scene;
  int _steps;
  bool _fails;
};

class LoaderTest : public ::testing::Test {
 public:
  // The members are built before this body runs, so the loop already exists for the reset and for
  // loading "Old".
  LoaderTest() {
    Loader::ResetForTests();
    g_journal = &journal;
    engine::SceneRegistry::Register("Old", [](engine::Scene&) {});
    engine::SceneRegistry::Register("Old2", [](engine::Scene&) {});
    engine::SceneRegistry::Register("Target", [](engine::Scene&) {});
    engine::SceneRegistry::Register("TestLoader", [](engine::Scene& scene) {
      scene.CreateGameObject("Loader")->AddComponent<RecordingLoader>();
    });
    engine::SceneManager::LoadScene("Old");
    loop.Step(0.1);
  }
  ~LoaderTest() override {
    g_journal = nullptr;
    Loader::ResetForTests();
  }

  // The "i == 0" makes at least one step happen even if nothing is loading yet, which lets a
  // waiting SceneLoader take its turn. The frame limit turns a change that hangs into a failed
  // expectation instead of an endless test.
  void StepUntilIdle(int maxFrames = 60) {
    for (int i = 0; i < maxFrames && (Loader::IsLoading() || i == 0); ++i) loop.Step(0.1);
    loop.Step(0.1);  // the loader scene's unload is carried out at the end of a frame
  }

  std::vector<std::string> LoadedScenes() const {
    std::vector<std::string> names;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) names.push_back(engine::SceneManager::GetSceneAt(i).name());
    return names;
  }

  LoaderJournal journal;
  // Declared after the journal, so it is destroyed before it.
  engine::Loop loop;
};

TEST_F(LoaderTest, ChangesSceneWithProgressRisingToOne) {
  auto request = std::make_shared<StepRequest>("Target", 4);
  Loader::LoadScene(request);
  EXPECT_TRUE(Loader::IsLoading());
  StepUntilIdle();

  EXPECT_FALSE(Loader::IsLoading());
  EXPECT_EQ(Loader::LastSceneRequest(), request);
  EXPECT_THAT(LoadedScenes(), ElementsAre("Target"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Target");
  EXPECT_THAT(journal.events, ElementsAre("intro", "outro in Target"));

  ASSERT_FALSE(journal.progress.empty());
  EXPECT_EQ(journal.progress.front(), 0.0f);
  EXPECT_EQ(journal.progress.back(), 1.0f);
  // Also covers the hand-over at 0.4 from the request's share to the scene load's: the bar must
  // not step back there.
  for (size_t i = 1; i < journal.progress.size(); ++i) EXPECT_LE(journal.progress[i - 1], journal.progress[i]);
  // The request's own work fills the first 0.4, a quarter at a time.
  EXPECT_THAT(journal.progress, ::testing::IsSupersetOf({0.1f, 0.2f, 0.3f}));
}

TEST_F(LoaderTest, SecondRequestWhileLoadingIsRefusedAndTheFirstGoesOn) {
  LogCapture log;
  Loader::LoadScene(std::make_shared<StepRequest>("Target", 2));
  loop.Step(0.1);
  Loader::LoadScene(std::make_shared<StepRequest>("Old2", 1));
  // The loader is busy, so this must give the busy message with the placeholder name, not the
  // error for a missing request.
  Loader::LoadScene(nullptr);
  StepUntilIdle();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Requested scene 'Old2' while 'Target' is being loaded."));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Requested scene '(data.SceneName is null)' while 'Target' is being loaded."));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Target"));
}

// "Old2" is valid when the request lists it and gone when its turn to unload comes. The loader
// must log that and go on with "Old".
TEST_F(LoaderTest, OldSceneThatWentAwayIsSkippedWithAnError) {
  engine::SceneManager::LoadSceneAsync("Old2", engine::LoadSceneMode::Additive);
  loop.Step(0.1);
  loop.Step(0.1);
  ASSERT_THAT(LoadedScenes(), ElementsAre("Old", "Old2"));
  LogCapture log;
  Loader::LoadScene(std::make_shared<StepRequest>("Target", 1));
  loop.Step(0.1);  // the loader scene is loaded; its intro runs
  // Falls within the two intro frames, after the list of old scenes was taken and before it is
  // used.
  engine::SceneManager::UnloadSceneAsync("Old2");
  StepUntilIdle();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Tried to unload scene 'Old2', but it is invalid!"));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Target"));
}

// An exception in the request's work must still count as completion, otherwise the loader would
// wait on HasCompleted without end.
TEST_F(LoaderTest, FailingWorkStillCompletesTheChange) {
  LogCapture log;
  Loader::LoadScene(std::make_shared<StepRequest>("Target", 4, /*fails=*/true));
  StepUntilIdle();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "work broke"));
  EXPECT_FALSE(Loader::IsLoading());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Target");
  EXPECT_THAT(journal.progress, Each(Le(1.0f)));
}

TEST_F(LoaderTest, UnknownTargetEndsTheLoadingInsteadOfWaitingForEver) {
  LogCapture log;
  Loader::LoadScene(std::make_shared<StepRequest>("Nowhere", 1));
  StepUntilIdle();
  EXPECT_FALSE(Loader::IsLoading());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' could not be loaded; the loading screen stays."));
  // "Old" was unloaded before the target was tried, so the loading screen is the one scene left.
  EXPECT_THAT(LoadedScenes(), ElementsAre("TestLoader"));
}

// Counts the hook calls, which shows when and how often a request is handed over.
class Requester : public SceneLoader {
 public:
  int startedLoading = 0;

 protected:
  void OnStartLoading() override { ++startedLoading; }
};

TEST_F(LoaderTest, SceneLoaderWaitsForTheLoaderAndHandsOverOneRequestInItsLife) {
  auto* sceneLoader = engine::GameObject::Create("Requester")->AddComponent<Requester>();
  // The requester must outlive the scene it was created in, because the change to "Old2" replaces
  // that scene while it still waits.
  engine::DontDestroyOnLoad(sceneLoader->gameObject());
  Loader::LoadScene(std::make_shared<StepRequest>("Old2", 1));
  auto waiting = std::make_shared<StepRequest>("Target", 1);
  sceneLoader->LoadScene(waiting);
  loop.Step(0.1);
  EXPECT_EQ(sceneLoader->startedLoading, 0);
  StepUntilIdle();
  // The first call takes the change to "Old2" through; this one covers the waiting change to
  // "Target".
  StepUntilIdle();
  EXPECT_EQ(sceneLoader->startedLoading, 1);
  EXPECT_EQ(Loader::LastSceneRequest(), waiting);
  EXPECT_THAT(LoadedScenes(), ElementsAre("Target"));

  LogCapture log;
  // The loader is idle by now, yet the request is refused: a SceneLoader that has once accepted a
  // request stays taken.
  sceneLoader->LoadScene(std::make_shared<StepRequest>("Old", 1));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Requested scene \"Old\" while already waiting to load \"Target\"."));
  StepUntilIdle();
  EXPECT_EQ(sceneLoader->startedLoading, 1);
}

struct ProgressCase {
  int completed;
  int total;
  float expected;
};

class UpdateProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(UpdateProgressTest, IsTheCompletedShareWithinZeroAndOne) {
  // Never run; it only gives access to the progress arithmetic, so its step count doesn't matter.
  StepRequest request("Target", 1);
  request.UpdateProgress(GetParam().completed, GetParam().total);
  EXPECT_FLOAT_EQ(request.Progress(), GetParam().expected);
}

// Besides plain shares such as 3 of 10, these cover the edges: 12 of 10 is held at 1, -1 of 10 at
// 0, and a total of zero gives 1 once something is completed and 0 before that.
INSTANTIATE_TEST_SUITE_P(Shares, UpdateProgressTest,
                         ::testing::Values(ProgressCase{0, 10, 0}, ProgressCase{3, 10, 0.3f}, ProgressCase{10, 10, 1},
                                           ProgressCase{12, 10, 1}, ProgressCase{-1, 10, 0}, ProgressCase{1, 0, 1},
                                           ProgressCase{0, 0, 0}));

}  // namespace
}  // namespace isle
