/*
 * Drives routines through a real loop with fixed time steps and checks in which frame each part of
 * a body ran. Most bodies write a note with the frame number into a journal, and tests compare the
 * whole list, so order and absence are checked as well as presence. Starting a routine runs its
 * first step at once, before any loop step, hence the notes marked @0. The last tests step
 * routines by hand, without a scheduler, to check forwarding, exceptions and the lifetime of the
 * shared handle.
 */
#include "engine/core/routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/custom_yield_instruction.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/recorder.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::LogCapture;

class Host : public Component {};

// The members are public because free coroutine functions and lambdas use them. They initialise in
// order, so the loop exists before the object and its component.
class RoutineTest : public ::testing::Test {
 public:
  Journal journal;
  Loop loop;
  GameObject* object = GameObject::Create("Host");
  Host* host = object->AddComponent<Host>();

  void Note(const std::string& what) { journal.Add(what + "@" + std::to_string(Time::frameCount())); }
};

// ---- Waits under stepped time ----

struct WaitCase {
  const char* name;
  float timeScale;
  std::function<YieldValue()> wait;
  // A case that never resumes must use exactly -1, the value resumedAt starts with.
  double resumesAfterUnscaled;  // negative: not within the steps
};

class WaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// The function is taken by value and so lives in the coroutine; resumedAt is a reference and must
// outlive the routine.
Routine WaitThenRecord(std::function<YieldValue()> wait, double& resumedAt) {
  co_yield wait();
  resumedAt = Time::unscaledTimeAsDouble();
}

TEST_P(WaitTest, ResumesAfterTheRightTime) {
  const WaitCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  double resumedAt = -1;
  host->StartCoroutine(WaitThenRecord(c.wait, resumedAt));
  // At most 12 steps, or 3 unscaled seconds, so a wait that never ends fails or passes in bounded
  // time.
  for (int i = 0; i < 12 && resumedAt < 0; ++i) loop.Step(0.25);
  EXPECT_DOUBLE_EQ(resumedAt, c.resumesAfterUnscaled);
}

// At double speed each 0.25 step adds 0.5 scaled seconds, so a scaled second is over after two
// steps, at 0.5 unscaled. At scale 0 scaled time stands still and the wait outlasts all the steps.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTest,
    ::testing::Values(
        WaitCase{"NextFrame", 1, [] { return YieldValue(nullptr); }, 0.25},
        WaitCase{"Nothing", 1, [] { return YieldValue(); }, 0.25},
        WaitCase{"ScaledSecond", 1, [] { return WaitForSeconds(1); }, 1.0},
        WaitCase{"ScaledSecondAtDoubleSpeed", 2, [] { return WaitForSeconds(1); }, 0.5},
        WaitCase{"ScaledSecondWhileStopped", 0, [] { return WaitForSeconds(1); }, -1},
        WaitCase{"ZeroSecondsTakesAFrame", 1, [] { return WaitForSeconds(0); }, 0.25},
        WaitCase{"NegativeSecondsTakesAFrame", 1, [] { return WaitForSeconds(-3); }, 0.25},
        WaitCase{"NotANumberTakesAFrame", 1,
                 [] { return WaitForSeconds(std::numeric_limits<double>::quiet_NaN()); }, 0.25},
        WaitCase{"RealSecondIgnoresDoubleSpeed", 2, [] { return WaitForSecondsRealtime(1); }, 1.0},
        WaitCase{"RealSecondIgnoresAStop", 0, [] { return WaitForSecondsRealtime(1); }, 1.0},
        WaitCase{"EndOfFrameOfTheFirstFrame", 1, [] { return WaitForEndOfFrame(); }, 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, RealtimeWaitCountsTimeInTheBackground) {
  double resumedAt = -1;
  host->StartCoroutine(WaitThenRecord([] { return WaitForSecondsRealtime(30); }, resumedAt));
  loop.Step(0.1);
  loop.SetPaused(true);
  // The paused 60 seconds count towards the 30-second wait but not towards unscaled time, and
  // nothing resumes meanwhile. The next active step does it, at 0.1 + 0.1 = 0.2.
  loop.Step(60);
  loop.SetPaused(false);
  EXPECT_LT(resumedAt, 0);
  loop.Step(0.1);
  EXPECT_DOUBLE_EQ(resumedAt, 0.2);
}

// ---- Nesting ----

Routine Child(RoutineTest* test, bool fail) {
  test->Note("child begins");
  co_yield nullptr;
  test->Note("child middle");
  co_yield nullptr;
  if (fail) throw std::runtime_error("child broke");
  test->Note("child ends");
}

Routine Parent(RoutineTest* test, bool failingChild) {
  test->Note("parent begins");
  co_yield Child(test, failingChild);
  test->Note("parent resumes");
}

// The child's first step runs in frame 0 along with the parent's, and the parent goes on in frame
// 2, the very frame in which the child ends. The third step shows that nothing runs twice.
TEST_F(RoutineTest, NestedRoutineResumesItsParentWhenItEnds) {
  host->StartCoroutine(Parent(this, false));
  loop.Step(0.1);
  loop.Step(0.1);
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), ElementsAre("parent begins@0", "child begins@0", "child middle@1", "child ends@2",
                                          "parent resumes@2"));
}

TEST_F(RoutineTest, ExceptionEndsOnlyTheRoutineThatThrew) {
  LogCapture log;
  host->StartCoroutine(Parent(this, true));
  // The lambda gets its data as a parameter, not a capture: parameters are copied into the
  // coroutine, while captures would die with the temporary lambda at the end of this statement.
  Coroutine ticker = host->StartCoroutine([](RoutineTest* test) -> Routine {
    for (;;) {
      co_yield nullptr;
      test->Note("tick");
    }
  }(this));
  for (int i = 0; i < 3; ++i) loop.Step(0.1);
  // In frame 2 the parent resumes in place of the failed child, before the ticker that was started
  // later.
  EXPECT_THAT(journal.Take(), ElementsAre("parent begins@0", "child begins@0", "child middle@1", "tick@1",
                                          "parent resumes@2", "tick@2", "tick@3"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in a routine of 'Host': child broke"));
  host->StopCoroutine(ticker);
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), IsEmpty());
}

// ---- Stopping ----

Routine Forever(RoutineTest* test, std::string name) {
  // Yields before its first note, so nothing is recorded in the frame it is started in.
  for (;;) {
    co_yield nullptr;
    test->Note(name);
  }
}

TEST_F(RoutineTest, RoutinesStopWithTheirObjectButNotWithADisabledComponent) {
  host->StartCoroutine(Forever(this, "tick"));
  host->SetEnabled(false);
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), ElementsAre("tick@1"));

  // Switching the object off drops the routine for good; switching it on again does not bring it
  // back.
  object->SetActive(false);
  object->SetActive(true);
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), IsEmpty());

  // Started in frame 2, after two steps, so its only note is in frame 3.
  host->StartCoroutine(Forever(this, "again"));
  Destroy(host);
  loop.Step(0.1);  // still runs in the frame the destroy was asked in
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), ElementsAre("again@3"));
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
  LogCapture log;
  object->SetActive(false);
  bool ran = false;
  // The flag is set before any suspension, so it would show even a single step taken before the
  // refusal.
  Coroutine handle = host->StartCoroutine([](bool& flag) -> Routine {
    flag = true;
    co_return;
  }(ran));
  EXPECT_FALSE(handle.IsValid());
  EXPECT_FALSE(ran);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot start a routine on 'Host': its object is not active."));
}

TEST_F(RoutineTest, StartingTheSameRoutineTwiceRunsItOnce) {
  LogCapture log;
  Routine routine = Forever(this, "tick");
  EXPECT_TRUE(host->StartCoroutine(routine).IsValid());
  // The argument is a copy, yet it shares the coroutine with the first one and is recognised as
  // already running.
  EXPECT_FALSE(host->StartCoroutine(routine).IsValid());
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), ElementsAre("tick@1"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "already running"));

  host->StopCoroutine(routine);  // by identity
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), IsEmpty());
  EXPECT_FALSE(routine.IsDone());  // stopped, not ended: never stepped again
}

TEST_F(RoutineTest, RoutineMayStopItselfAndEverythingElse) {
  Coroutine self;
  host->StartCoroutine(Forever(this, "other"));
  self = host->StartCoroutine([](RoutineTest* test, Coroutine& me) -> Routine {
    // The first step runs inside StartCoroutine, before self is assigned. Waiting a frame first
    // means the handle is filled in when it is used.
    co_yield nullptr;
    test->host->StopCoroutine(me);
    test->Note("after own stop");  // the current step still finishes
    co_yield nullptr;
    test->Note("never");
  }(this, self));
  loop.Step(0.1);
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), ElementsAre("other@1", "after own stop@1", "other@2"));

  host->StartCoroutine([](RoutineTest* test) -> Routine {
    co_yield nullptr;
    // The other routine was started earlier and has already had its turn in frame 3, so its note
    // still appears; the further step adds nothing.
    test->host->StopAllCoroutines();
    test->Note("stopped all");
  }(this));
  loop.Step(0.1);
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), ElementsAre("other@3", "stopped all@3"));
}

// ---- Other waits ----

TEST_F(RoutineTest, CustomWaitIsTestedEveryFrameAfterUpdate) {
  bool open = false;
  int tests = 0;
  host->StartCoroutine([](RoutineTest* test, bool& gate, int& count) -> Routine {
    // The condition refers to variables of the suspended coroutine, which stay alive until it
    // resumes.
    co_yield WaitUntil([&] {
      ++count;
      return gate;
    });
    test->Note("through");
  }(this, open, tests));
  loop.Step(0.1);
  loop.Step(0.1);
  open = true;
  loop.Step(0.1);
  // Three steps give three tests: none happens in the frame of the start, and the third finds the
  // gate open.
  EXPECT_EQ(tests, 3);
  EXPECT_THAT(journal.Take(), ElementsAre("through@3"));
}

TEST_F(RoutineTest, AsyncOperationResumesTheRoutineOnceDone) {
  auto operation = std::make_shared<AsyncOperation>();
  host->StartCoroutine([](RoutineTest* test, std::shared_ptr<AsyncOperation> op) -> Routine {
    co_yield op;
    test->Note("done " + std::to_string(op->progress()));
  }(this, operation));
  loop.Step(0.1);
  operation->SetProgress(0.5f);
  // Progress alone does not resume the routine; only completion does, which also brings the
  // progress to 1.
  loop.Step(0.1);
  operation->Complete();
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), ElementsAre("done 1.000000@3"));
}

// The game's own runners step a routine by hand and pass on what it yields.
Routine Forward(Routine inner) {
  while (inner.MoveNext()) co_yield inner.Current();
}

TEST_F(RoutineTest, ARoutineSteppedByHandCanBeForwarded) {
  double resumedAt = -1;
  // The outer routine steps the inner one and yields its wait as its own, so the scheduler sees
  // only the outer one. Half a second is over after two steps of 0.25.
  host->StartCoroutine(Forward(WaitThenRecord([] { return WaitForSeconds(0.5); }, resumedAt)));
  loop.Step(0.25);
  loop.Step(0.25);
  EXPECT_DOUBLE_EQ(resumedAt, 0.5);

  Routine nested = Parent(this, false);
  // By hand, only the parent takes a step. The child is merely handed over as the yielded value;
  // stepping it is the scheduler's part.
  ASSERT_TRUE(nested.MoveNext());
  EXPECT_EQ(nested.Current().kind(), YieldValue::Kind::Nested);
  EXPECT_FALSE(nested.Current().nested().IsEmpty());
  Routine copy = nested;
  EXPECT_EQ(copy, nested);
  // Leaves the copy as the sole handle, which must keep the coroutine alive.
  nested = Routine();
  EXPECT_FALSE(copy.IsDone());
}

TEST(RoutineByHand, ExceptionLeavesThroughMoveNextAndEndsTheRoutine) {
  Routine broken = []() -> Routine {
    co_yield nullptr;
    throw std::runtime_error("bad step");
  }();
  EXPECT_TRUE(broken.MoveNext());
  EXPECT_THROW(broken.MoveNext(), std::runtime_error);
  EXPECT_TRUE(broken.IsDone());
  // The exception is handed out once; a further call just reports the end.
  EXPECT_FALSE(broken.MoveNext());
}

TEST(RoutineByHand, DroppingTheLastHandleDuringAStepIsSafe) {
  bool cleanedUp = false;
  auto holder = std::make_unique<Routine>();
  *holder = [](std::unique_ptr<Routine>& self, bool& cleaned) -> Routine {
    // Its destructor runs only when the coroutine's locals are destroyed, so the flag shows that
    // the state was really freed.
    struct Cleanup {
      bool& flag;
      ~Cleanup() { flag = true; }
    } cleanup{cleaned};
    co_yield nullptr;
    // The count reaches zero during the step, so the state is only marked as orphaned. The body
    // runs on to its next yield, then MoveNext destroys it and returns false although the body had
    // not ended.
    self.reset();  // the only handle, while this very step runs
    co_yield nullptr;
  }(holder, cleanedUp);
  // A plain pointer, since holder is emptied during the second call. That call also deletes the
  // Routine itself, so the pointer must not be used afterwards.
  Routine* routine = holder.get();
  EXPECT_TRUE(routine->MoveNext());
  EXPECT_FALSE(routine->MoveNext());
  EXPECT_TRUE(cleanedUp);
}

}  // namespace
}  // namespace engine
