/*
 * Drives a real Loop, mostly by calling Step with chosen seconds and in two tests through Run, and
 * checks what it did from the outside. Recorder components write their callbacks into a Journal as
 * "object.Callback" entries, and Take hands over the entries so far and empties the journal, so
 * each expectation covers just the stretch since the last Take. A recorder's action hook lets a
 * test act from inside a callback, for instance to quit or load a scene. The LoopLifetime tests
 * build their Loop in an inner scope to observe its teardown.
 */
#include "engine/core/loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_registry.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/recorder.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::LogCapture;
using testing::Recorder;

// The journal is declared before the loop and so outlives it: callbacks recorded while the loop
// tears down still have a journal to write to.
class LoopTest : public ::testing::Test {
 protected:
  Journal journal;
  Loop loop;
};

// Nothing is recorded until the wait is over, so the entry's place in the journal shows when the
// loop resumed the routine. The name is taken by value because the coroutine outlives the call
// that started it.
Routine Mark(Journal& journal, YieldValue wait, std::string name) {
  co_yield wait;
  journal.Add(name);
}

TEST_F(LoopTest, ApplicationQuitEndsRunAfterTheQuitNotice) {
  // The quit request goes through Application here, not through the loop, so Application is reset
  // before and after to keep the request out of other tests.
  Application::ResetForTests();
  GameObject* a = GameObject::Create("A");
  auto* recorder = a->AddComponent<Recorder>(journal);
  recorder->action = [&](const std::string& callback) {
    if (callback == "Update") Application::Quit();
  };
  loop.Run();
  EXPECT_EQ(journal.Take().back(), "A.Quit");
  EXPECT_EQ(Time::frameCount(), 1);
  Application::ResetForTests();
}

// The first frame is also where the action starts two routines, destroys D and asks for a scene,
// so that one journal shows when each of these takes effect.
TEST_F(LoopTest, FrameRunsItsPassesInOrder) {
  SceneRegistry::Register("Next", [this](Scene& scene) {
    scene.CreateGameObject("N")->AddComponent<Recorder>(journal);
  });
  GameObject* a = GameObject::Create("A");
  auto* recorder = a->AddComponent<Recorder>(journal);
  GameObject* doomed = GameObject::Create("D");
  doomed->AddComponent<Recorder>(journal);
  loop.PollEvent.Add([&] { journal.Add("poll"); });
  loop.RenderEvent.Add([&] { journal.Add("render"); });
  recorder->action = [&](const std::string& callback) {
    if (callback != "Start") return;
    recorder->StartCoroutine(Mark(journal, nullptr, "routine"));
    recorder->StartCoroutine(Mark(journal, WaitForEndOfFrame(), "end of frame"));
    Destroy(doomed);
    SceneManager::LoadScene("Next", LoadSceneMode::Additive);
  };
  // Drops the entries made during set-up, so the first expectation starts with the frame itself.
  journal.Take();

  loop.Step(0.01);
  // D still gets its Start, Update and LateUpdate, because Destroy takes effect only at the end of
  // the frame. The new scene comes after that: N wakes in this frame but starts in the next one.
  EXPECT_THAT(journal.Take(),
              ElementsAre("poll", "A.Start", "D.Start", "A.Update", "D.Update", "A.LateUpdate", "D.LateUpdate", "render",
                          "end of frame", "D.OnDisable", "D.OnDestroy", "N.Awake", "N.OnEnable"));
  loop.Step(0.01);
  // A routine that yields nullptr resumes one frame later, between Update and LateUpdate.
  EXPECT_THAT(journal.Take(), ElementsAre("poll", "N.Start", "A.Update", "N.Update", "routine", "A.LateUpdate",
                                          "N.LateUpdate", "render"));
}

TEST_F(LoopTest, TimeFollowsTheStepsAndTheScale) {
  EXPECT_EQ(Time::frameCount(), 0);
  Time::SetTimeScale(0.5f);
  // Four steps of 0.25 make 1.0 unscaled second; at scale 0.5 each frame counts 0.125 and the
  // total is 0.5. These are sums of powers of two, so the doubles come out exact.
  for (int i = 0; i < 4; ++i) loop.Step(0.25);
  EXPECT_EQ(Time::frameCount(), 4);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
  EXPECT_DOUBLE_EQ(Time::unscaledTimeAsDouble(), 1.0);
  EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 0.5);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 1.0);
}

TEST_F(LoopTest, BadInputIsRefused) {
  LogCapture log;
  Time::SetTimeScale(-1);
  Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  loop.Step(-1);
  loop.Step(std::numeric_limits<double>::infinity());
  // A step with bad seconds still runs its frame, but adds no time: two frames, zero seconds.
  EXPECT_EQ(Time::frameCount(), 2);
  EXPECT_EQ(Time::unscaledTimeAsDouble(), 0.0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Time scale -1 refused"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Loop::Step was given -1 seconds"));
  // One loop at a time: the fixture's loop still exists, so constructing another throws.
  EXPECT_THROW(Loop second, std::logic_error);
}

TEST_F(LoopTest, PauseRunsNoFramesAndTheNextFrameDoesNotCountIt) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Recorder>(journal);
  // An inactive object hears neither frames nor pause and focus notices; none of the lists below
  // has an "Asleep" entry.
  GameObject* asleep = GameObject::Create("Asleep");
  asleep->SetActive(false);
  asleep->AddComponent<Recorder>(journal);
  loop.Step(0.1);
  journal.Take();

  loop.SetPaused(true);
  // Repeating the current state sends no second notice.
  loop.SetPaused(true);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Pause(true)"));
  loop.Step(100);  // in the background
  EXPECT_THAT(journal.Take(), IsEmpty());
  EXPECT_EQ(Time::frameCount(), 1);
  loop.SetPaused(false);
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Pause(false)", "A.Update", "A.LateUpdate"));
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 0.2, 1e-12);
  // The paused step counts as real time only: 0.1 + 100 + 0.1 = 100.2 here, against 0.2 unscaled
  // above.
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 100.2, 1e-9);

  loop.SetFocused(false);
  loop.SetFocused(true);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Focus(false)", "A.Focus(true)"));
}

TEST_F(LoopTest, QuitIsDeliveredOnceAfterTheFrameAndEndsRun) {
  GameObject* a = GameObject::Create("A");
  auto* recorder = a->AddComponent<Recorder>(journal);
  int updates = 0;
  recorder->action = [&](const std::string& callback) {
    // The short circuit makes the counter advance on Update alone, so the request comes in the
    // third frame. That frame still finishes with its LateUpdate before the quit notice.
    if (callback == "Update" && ++updates == 3) loop.RequestQuit();
  };
  loop.SetTargetFrameRate(1000);
  loop.Run();
  std::vector<std::string> entries = journal.Take();
  // Stops the test here when there are too few entries, as size() - 2 would wrap around below.
  ASSERT_GE(entries.size(), 2u);
  EXPECT_EQ(entries[entries.size() - 2], "A.LateUpdate");
  EXPECT_EQ(entries.back(), "A.Quit");
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_GT(Time::realtimeSinceStartupAsDouble(), 0.0);
  loop.RequestQuit();
  EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(LoopTest, UnderRunTheFrameAfterAPauseLeavesThePauseOut) {
  int ticks = 0;
  // Polling goes on while paused, otherwise the fourth tick would never come to resume the loop.
  // Ticks 1, 4 and 5 run frames; ticks 2 and 3 only wait.
  loop.PollEvent.Add([&] {
    ++ticks;
    if (ticks == 2) loop.SetPaused(true);
    if (ticks == 4) loop.SetPaused(false);  // after two paused ticks of real waiting
  });
  std::vector<double> times;
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Recorder>(journal)->action = [&](const std::string& callback) {
    if (callback != "Update") return;
    times.push_back(Time::unscaledTimeAsDouble());
    if (times.size() == 3) loop.RequestQuit();
  };
  loop.Run();
  ASSERT_EQ(times.size(), 3u);
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_DOUBLE_EQ(times[1], times[0]);  // the resumed frame counts nothing of the pause
  // The waiting shows up in real time although the game's clock left it out.
  EXPECT_GE(Time::realtimeSinceStartupAsDouble() - times[2], 0.09);
}

TEST_F(LoopTest, HookExceptionsAreContained) {
  LogCapture log;
  loop.PollEvent.Add([] { throw std::runtime_error("no window"); });
  int renders = 0;
  loop.RenderEvent.Add([&] { ++renders; });
  // The throwing poll handler costs the frame nothing else: rendering still happens, and the log
  // names the event and the exception's text.
  loop.Step(0.1);
  EXPECT_EQ(renders, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in a PollEvent handler: no window"));
}

TEST(LoopLifetime, TeardownDestroysEverythingOnce) {
  Journal journal;
  {
    Loop loop;
    GameObject::Create("A")->AddComponent<Recorder>(journal);
    DontDestroyOnLoad(GameObject::Create("B"));
    SceneManager::GetSceneByName("Untitled").GetRootGameObjects();
    GameObject* kept = SceneManager::GetActiveScene().CreateGameObject("C");
    kept->AddComponent<Recorder>(journal);
    loop.Step(0.1);
    journal.Take();
  }
  // One OnDisable and one OnDestroy per recorder, in order of creation. B has no recorder, so its
  // end leaves no entry.
  EXPECT_THAT(journal.Take(), ElementsAre("A.OnDisable", "A.OnDestroy", "C.OnDisable", "C.OnDestroy"));
  EXPECT_EQ(Loop::Current(), nullptr);
  EXPECT_EQ(Time::frameCount(), 0);
}

// Run state that writes into the journal when it is released.
template <char Name>
struct JournalState {
  Journal* journal = nullptr;
  // A state whose journal was never set goes without an entry.
  ~JournalState() {
    if (journal != nullptr) journal->Add(std::string("state ") + Name);
  }
};

// FindRunState only looks and gives null for a state not yet made, while RunState makes it on
// first use and returns the same object afterwards. At teardown the scene's objects go first, then
// the states in reverse order of creation, then the objects kept by DontDestroyOnLoad.
TEST(LoopLifetime, RunStateGoesAfterTheScenesBeforeTheSurvivorsNewestFirst) {
  Journal journal;
  {
    Loop loop;
    EXPECT_EQ(loop.FindRunState<JournalState<'a'>>(), nullptr);
    loop.RunState<JournalState<'a'>>().journal = &journal;
    loop.RunState<JournalState<'b'>>().journal = &journal;
    EXPECT_EQ(&loop.RunState<JournalState<'a'>>(), loop.FindRunState<JournalState<'a'>>());
    GameObject::Create("Scene")->AddComponent<Recorder>(journal);
    GameObject* survivor = GameObject::Create("Survivor");
    DontDestroyOnLoad(survivor);
    survivor->AddComponent<Recorder>(journal);
    loop.Step(0.1);
    journal.Take();
  }
  EXPECT_THAT(journal.Take(), ElementsAre("Scene.OnDisable", "Scene.OnDestroy", "state b", "state a",
                                          "Survivor.OnDisable", "Survivor.OnDestroy"));
  Loop next;
  EXPECT_EQ(next.FindRunState<JournalState<'a'>>(), nullptr);  // each run starts afresh
}

}  // namespace
}  // namespace engine
