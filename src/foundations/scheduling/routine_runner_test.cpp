/*
 * Runs RoutineRunner against a real host on an engine loop that is stepped by hand. Routines note
 * their name, step and frame in a trace, with a mark when they run off the main thread, so the
 * expected lists show order, timing and thread at once. Requests from another thread go through a
 * helper that joins it, so they are queued before the next step. The last two tests do without the
 * fixture, to cover a runner that never had a loop and one whose loop ended first.
 */
#include "src/foundations/scheduling/routine_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_registry.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "src/foundations/scheduling/action_invoker.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What a routine did, with the frame and whether it ran on the test's (main) thread.
struct Trace {
  // Set when the trace is made, so a trace must be made on the thread that steps the loop.
  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> entries;

  void Note(const std::string& what) {
    std::string where = std::this_thread::get_id() == mainThread ? "" : " off-main";
    entries.push_back(what + "@" + std::to_string(engine::Time::frameCount()) + where);
  }
  std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

// The end is reached one step after the last note: with one step, the note falls in frame 0 and
// the routine ends in frame 1, so until then it counts as running.
engine::Routine Steps(Trace& trace, std::string name, int steps) {
  for (int i = 0; i < steps; ++i) {
    trace.Note(name + std::to_string(i));
    co_yield nullptr;
  }
}

void OffMainThread(const std::function<void()>& work) {
  std::thread thread(work);
  thread.join();
}

class RoutineRunnerTest : public ::testing::Test {
 public:
  // The members are already built when this body runs, and still stand when the destructor's body
  // runs, so both resets happen while the loop and the runner exist.
  RoutineRunnerTest() { ActionInvoker::ResetForTests(); }
  ~RoutineRunnerTest() override { ActionInvoker::ResetForTests(); }

  // The order of these members matters. The runner looks for the current loop when it is built, so
  // the loop comes first; in the reverse order of destruction the runner releases its host while
  // the loop still stands, and the trace outlasts the routines that refer to it.
  Trace trace;
  engine::Loop loop;
  RoutineRunner runner{"GameRoutineRunner"};
};

TEST_F(RoutineRunnerTest, HostLivesOnItsOwnObjectThatSurvivesSceneLoads) {
  engine::SceneRegistry::Register("Other", [](engine::Scene&) {});
  runner.StartRoutine(Steps(trace, "tick", 4));
  engine::SceneManager::LoadScene("Other");
  loop.Step(0.1);
  loop.Step(0.1);
  // The count goes on in frames 1 and 2, after the scene load, so the host's object was not taken
  // down with the old scene.
  EXPECT_THAT(trace.Take(), ElementsAre("tick0@0", "tick1@1", "tick2@2"));
}

TEST_F(RoutineRunnerTest, StartingARunningRoutineAgainIsRefused) {
  LogCapture log;
  engine::Routine routine = Steps(trace, "tick", 3);
  runner.StartRoutine(routine);
  runner.StartRoutine(routine);
  loop.Step(0.1);
  // The refused start leaves the running one alone: tick1 appears once, in frame 1.
  EXPECT_THAT(trace.Take(), ElementsAre("tick0@0", "tick1@1"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Routine '" + RoutineRunner::RoutineText(routine) + "' already started. Cannot start again."));
}

TEST_F(RoutineRunnerTest, RoutineStartedOffTheMainThreadRunsOnItInTheNextFrame) {
  LogCapture log;
  engine::Routine routine = Steps(trace, "work", 2);
  OffMainThread([&] {
    runner.StartRoutine(routine);
    runner.StartRoutine(routine);  // judged only when the pump replays it
  });
  EXPECT_THAT(trace.Take(), IsEmpty());
  EXPECT_FALSE(log.Any(LogLevel::Warning));
  loop.Step(0.1);
  EXPECT_THAT(trace.Take(), ElementsAre("work0@1"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "already started. Cannot start again."));
  loop.Step(0.1);
  EXPECT_THAT(trace.Take(), ElementsAre("work1@2"));
}

TEST_F(RoutineRunnerTest, StartAndStopFromAnotherThreadMeetInOnePumpStep) {
  engine::Routine routine = Steps(trace, "work", 3);
  OffMainThread([&] {
    runner.StartRoutine(routine);
    runner.StopRoutine(routine);
  });
  for (int i = 0; i < 3; ++i) loop.Step(0.1);
  // One pump pass replays the start and then the stop, so step 0 runs in frame 1 and step 1 never
  // does.
  EXPECT_THAT(trace.Take(), ElementsAre("work0@1"));
}

TEST_F(RoutineRunnerTest, StoppingARoutineThatEndedWarns) {
  LogCapture log;
  engine::Routine routine = Steps(trace, "once", 1);
  runner.StartRoutine(routine);
  // The routine ends in this step and its wrapper removes the entry, so the stop below finds
  // nothing.
  loop.Step(0.1);
  runner.StopRoutine(routine);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Routine '" + RoutineRunner::RoutineText(routine) + "' didn't start. Cannot stop it."));
}

engine::Routine StopsItselfThenEnds(RoutineRunner& runner, engine::Routine& self) {
  runner.StopRoutine(self);
  co_return;
}

TEST_F(RoutineRunnerTest, RoutineThatStopsItselfAndEndsWarnsItWasNoLongerScheduled) {
  LogCapture log;
  engine::Routine self;
  // Passed by reference while still empty. The body reads it only once the routine is started, and
  // by then it holds the routine itself.
  self = StopsItselfThenEnds(runner, self);
  // The whole story happens inside this call: the entry is added, the first step erases it through
  // StopRoutine, and the wrapper then runs on to RoutineFinished, which no longer finds it.
  runner.StartRoutine(self);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "' finished but was not/no longer scheduled."));
}

engine::Routine Throws(Trace& trace) {
  trace.Note("step");
  co_yield nullptr;
  throw std::runtime_error("broken");
}

TEST_F(RoutineRunnerTest, FailedRoutineStaysRegisteredAndCannotStartAgain) {
  LogCapture log;
  engine::Routine routine = Throws(trace);
  runner.StartRoutine(routine);
  // The second step throws. The exception leaves through the wrapper before RoutineFinished is
  // reached, so the entry stays and the next start is refused.
  loop.Step(0.1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
  runner.StartRoutine(routine);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "already started. Cannot start again."));
}

TEST_F(RoutineRunnerTest, AfterReleaseStartsWarnStopsAreSilentAndQueuedWorkNeverRuns) {
  engine::Routine queued = Steps(trace, "queued", 1);
  OffMainThread([&] { runner.StartRoutine(queued); });
  engine::Routine running = Steps(trace, "running", 5);
  runner.StartRoutine(running);
  // Drops the note of the first step, which ran inside StartRoutine, so that the later check sees
  // only what runs after the release.
  trace.Take();
  runner.Release();

  // Made after the release, so only the messages of the later requests are judged.
  LogCapture log;
  runner.StopRoutine(running);
  EXPECT_FALSE(log.Any(LogLevel::Warning));
  runner.StartRoutine(Steps(trace, "late", 1));
  runner.Invoke(Action([] {}), 0);
  runner.InvokeRepeating(Action([] {}), 0, 1);
  for (int i = 0; i < 3; ++i) loop.Step(0.1);
  EXPECT_THAT(trace.Take(), IsEmpty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "RoutineRunner is already destroyed. Cannot start new coroutine."));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "RoutineRunner is already destroyed. Cannot invoke."));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "RoutineRunner is already destroyed. Cannot invoke-repeating."));
}

struct Counter {
  int calls = 0;
  void Hit() { ++calls; }
};

TEST_F(RoutineRunnerTest, EachInvokeIsKeyedByItsActionObject) {
  LogCapture log;
  Counter counter;
  Action first = Action::Bind<&Counter::Hit>(counter);
  Action second = Action::Bind<&Counter::Hit>(counter);
  runner.Invoke(first, 0.2f);
  runner.Invoke(second, 0.2f);
  // Neither cancel matches: Invoke registered callbacks keyed by the action objects, not by
  // Counter::Hit on this counter. Both calls stay pending and run, which gives 2.
  runner.CancelInvoke(first);
  runner.CancelInvoke(second);
  for (int i = 0; i < 4; ++i) loop.Step(0.1);
  EXPECT_EQ(counter.calls, 2);

  runner.Invoke(first, 0.2f);
  runner.Invoke(first, 0.2f);  // the same object again takes the pending call over
  for (int i = 0; i < 4; ++i) loop.Step(0.1);
  // The 2 calls from before plus 1, as the second Invoke replaced the first.
  EXPECT_EQ(counter.calls, 3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[ActionInvoker] Overriding enumerator for action 'Counter::Hit'."));
}

TEST_F(RoutineRunnerTest, RepeatingInvokeFromAnotherThreadStartsNextFrameAndCancels) {
  Counter counter;
  Action hit = Action::Bind<&Counter::Hit>(counter);
  OffMainThread([&] { runner.InvokeRepeating(hit, 0.0f, 0.25f); });
  EXPECT_EQ(counter.calls, 0);
  loop.Step(0.25);  // registered by the pump; the zero wait ends in the next frame
  EXPECT_EQ(counter.calls, 0);
  // The zero wait ends in the first of these frames, and each later frame is one repeat interval
  // of 0.25, so the calls number 1, 2 and 3.
  for (int i = 0; i < 3; ++i) loop.Step(0.25);
  EXPECT_EQ(counter.calls, 3);
  // A newly bound action is enough here, because a repeating call is registered under the action
  // as given. The count stays at 3, so the replayed cancel takes effect before the call due in
  // that frame.
  OffMainThread([&] { runner.CancelInvoke(Action::Bind<&Counter::Hit>(counter)); });
  for (int i = 0; i < 4; ++i) loop.Step(0.25);
  EXPECT_EQ(counter.calls, 3);
}

TEST_F(RoutineRunnerTest, WebRequestCallsBackOnceWhenDoneAndSurvivesAThrowingCallback) {
  LogCapture log;
  std::vector<std::string> errors;
  // Each request has a routine of its own, so an exception from one callback ends that routine and
  // leaves the other to finish.
  for (int i = 0; i < 2; ++i) {
    runner.SendWebRequest(engine::WebRequest::Get("file:///etc/hostname"), [&](engine::WebRequest& request) {
      errors.push_back(request.error());
      throw std::runtime_error("callback broke");
    });
  }
  for (int i = 0; i < 10; ++i) loop.Step(0.1);
  // Two entries after ten frames mean one callback for each request. This is an ASSERT because the
  // next line reads the first entry.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_FALSE(errors[0].empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "callback broke"));
}

TEST(RoutineRunnerWithoutLoopTest, IgnoresEveryRequestSilently) {
  LogCapture log;
  RoutineRunner runner("NoLoop");
  Trace trace;
  runner.StartRoutine(Steps(trace, "never", 1));
  // With a host, stopping an empty routine would warn that it didn't start; the check for a
  // missing host comes first, so nothing is logged.
  runner.StopRoutine(engine::Routine());
  runner.Invoke(Action([] {}), 0);
  runner.Release();
  EXPECT_THAT(trace.Take(), IsEmpty());
  EXPECT_FALSE(log.Any(LogLevel::Warning));
  EXPECT_FALSE(log.Any(LogLevel::Error));
}

TEST(RoutineRunnerHostTest, ReleaseAfterTheEngineDestroyedTheHostWarnsAndIsSafe) {
  Trace trace;
  // Held by pointer so that the loop can end before the runner, the reverse of the fixture's
  // order.
  auto loop = std::make_unique<engine::Loop>();
  RoutineRunner runner("UserRoutineRunner");
  runner.StartRoutine(Steps(trace, "tick", 10));
  loop.reset();
  LogCapture log;
  runner.StartRoutine(Steps(trace, "late", 1));
  // The link no longer has a host to stop, so Release warns and returns. The runner's destructor
  // later skips Release, because Destroyed() is already true.
  runner.Release();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "This `RoutineRunnerHost` has already been destroyed!"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "RoutineRunner is already destroyed. Cannot start new coroutine."));
  // Step 0 ran inside StartRoutine in frame 0, and the loop ended without a single step.
  EXPECT_THAT(trace.Take(), ElementsAre("tick0@0"));
}

}  // namespace
}  // namespace isle
