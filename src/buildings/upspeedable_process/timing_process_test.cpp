/*
 * These tests move a hand-driven clock forward and check what a TimingProcess reports at each
 * reading. They take one process through running, pausing, cancelling and a new duration, then
 * save it and build a second process from the saved branch to see that both agree. Restart stands
 * for the time the game is closed, so the same sums also cover the offline case. The last test
 * lets a real routine wait on the process and counts frames until it goes on.
 */
#include "src/buildings/upspeedable_process/timing_process.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "src/buildings/testing/game_clock.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {
namespace {

using Clock = testing::GameClock;

TEST(TimingProcess, RunsOnTheGameClock) {
  Clock clock;
  clock.Play(10);
  TimingProcess process(clock.timing(), 120, DeltaTimeType::Game);
  EXPECT_DOUBLE_EQ(process.StartTime(), 10);
  EXPECT_DOUBLE_EQ(process.EndTime(), 130);
  EXPECT_DOUBLE_EQ(process.Duration(), 120);
  clock.Play(30);
  EXPECT_DOUBLE_EQ(process.TimeLeft(), 90);
  // 30 of 120 seconds have passed since the start at 10, which gives 0.25; the 10 seconds played
  // before construction do not count.
  EXPECT_FLOAT_EQ(process.CompletionPercentage(), 0.25F);
  EXPECT_FALSE(process.IsFinished());
  EXPECT_TRUE(process.keepWaiting());
  clock.Play(100);
  // The time left is not clamped and goes negative past the end (130 - 140), while the completion
  // below stops at 1.
  EXPECT_DOUBLE_EQ(process.TimeLeft(), -10);
  EXPECT_TRUE(process.IsFinished());
  EXPECT_FLOAT_EQ(process.CompletionPercentage(), 1);
  EXPECT_FALSE(process.keepWaiting());
}

TEST(TimingProcess, PausedSavedReadBackAndResumedKeepsItsTimeLeft) {
  Clock clock;
  TimingProcess process(clock.timing(), 120, DeltaTimeType::Game);
  clock.Play(60);
  process.Pause();
  const StorageDictionary saved = process.Serialize();

  // The game is closed for an hour; its clock runs on, the paused process does not.
  clock.Restart(3600);
  // The save holds the frozen reading 60 and the end 120, so the restored process has 60 left
  // whatever the clock says.
  TimingProcess restored(saved, clock.timing());
  EXPECT_DOUBLE_EQ(clock.timing().GameTime(), 3660);
  EXPECT_TRUE(restored.Paused());
  EXPECT_DOUBLE_EQ(restored.TimeLeft(), 60);
  // Resuming moves the span by the 3600 seconds spent paused: 0 to 120 becomes 3600 to 3720, and
  // 3720 - 3660 is again 60.
  restored.Resume();
  EXPECT_FALSE(restored.Paused());
  EXPECT_DOUBLE_EQ(restored.TimeLeft(), 60);
  EXPECT_DOUBLE_EQ(restored.Duration(), 120);
  clock.Play(60);
  EXPECT_TRUE(restored.IsFinished());
}

TEST(TimingProcess, ARunningProcessRunsOnWhileTheGameIsClosed) {
  Clock clock;
  TimingProcess process(clock.timing(), 120, DeltaTimeType::Game);
  const StorageDictionary saved = process.Serialize();
  clock.Restart(100);
  TimingProcess restored(saved, clock.timing());
  // Only start and end are stored, not a remainder, so the 100 seconds away count by themselves:
  // 120 - 100.
  EXPECT_DOUBLE_EQ(restored.TimeLeft(), 20);
}

TEST(TimingProcess, PauseAndResumeRules) {
  Clock clock;
  TimingProcess process(clock.timing(), 100, DeltaTimeType::Game);
  int changes = 0;
  process.TimingChangedEvent.Add([&] { ++changes; });

  process.Resume();  // not paused: nothing
  EXPECT_EQ(changes, 0);
  clock.Play(10);
  process.Pause();
  clock.Play(5);
  process.Pause();  // the first pause counts
  clock.Play(5);
  EXPECT_DOUBLE_EQ(process.TimeLeft(), 90);
  process.Resume();
  // One event for the first pause and one for the resume; the repeated pause raises none. It also
  // leaves the frozen reading at 10, otherwise 85 seconds would be left.
  EXPECT_EQ(changes, 2);
  EXPECT_DOUBLE_EQ(process.TimeLeft(), 90);
  // Paused from 10 to 20, so the span 0 to 100 has moved to 10 to 110.
  EXPECT_DOUBLE_EQ(process.StartTime(), 10);

  // A new span on a paused process starts at the frozen reading and lies wholly ahead after resuming.
  process.Pause();
  clock.Play(7);
  // The frozen reading is 20 although the clock stands at 27, so the new span is 20 to 70.
  // Resuming at 47 moves it by 27, to 47 to 97.
  process.OverrideDuration(50);
  EXPECT_EQ(changes, 4);
  clock.Play(20);
  EXPECT_DOUBLE_EQ(process.TimeLeft(), 50);
  process.Resume();
  EXPECT_DOUBLE_EQ(process.TimeLeft(), 50);
}

TEST(TimingProcess, CancelFinishesWithoutAnEventAndStays) {
  Clock clock;
  TimingProcess process(clock.timing(), 100, DeltaTimeType::Game);
  int changes = 0;
  process.TimingChangedEvent.Add([&] { ++changes; });
  process.Cancel();
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(process.IsFinished());
  EXPECT_FALSE(process.keepWaiting());
  // Cancelling sets a flag and leaves the span alone: the process is finished with its whole time
  // left, so IsFinished must be asked rather than TimeLeft.
  EXPECT_DOUBLE_EQ(process.TimeLeft(), 100);
  EXPECT_FLOAT_EQ(process.CompletionPercentage(), 0);
  process.Pause();
  process.Resume();
  process.OverrideDuration(10);
  EXPECT_TRUE(process.Cancelled());
}

TEST(TimingProcess, StoredKeysAndDefaults) {
  Clock clock;
  clock.Play(3);
  TimingProcess process(clock.timing(), 10, DeltaTimeType::Animation);
  process.Pause();
  process.Cancel();
  const StorageDictionary saved = process.Serialize();
  std::vector<std::string> keys;
  for (const auto& entry : saved.InternalDictionary()) keys.emplace_back(entry.first);
  // The comparison is ordered, so it fixes the sequence in which the keys are written as well as
  // their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"StartTime", "EndTime", "PauseTime", "Paused", "Cancelled",
                                            "DeltaTimeType"}));
  EXPECT_DOUBLE_EQ(saved.Get<double>("EndTime", 0), 13);
  EXPECT_DOUBLE_EQ(saved.Get<double>("PauseTime", 0), 3);
  // The enum is stored as its integer value, so renumbering DeltaTimeType would change the meaning
  // of existing saves.
  EXPECT_EQ(saved.Get<std::int32_t>("DeltaTimeType", -1), 1);

  // A branch without keys is a process of the game clock that ended at 0: finished at once.
  const TimingProcess empty(StorageDictionary(), clock.timing());
  EXPECT_EQ(empty.DeltaTimeType(), DeltaTimeType::Game);
  EXPECT_TRUE(empty.IsFinished());
  EXPECT_FALSE(empty.Paused());
  EXPECT_FALSE(empty.Cancelled());
  EXPECT_FLOAT_EQ(empty.CompletionPercentage(), 1);
}

TEST(TimingProcess, ARoutineWaitsUntilTheFrameAfterItEnds) {
  Clock clock;
  RoutineRunner runner("ProcessRunner");
  struct Case {
    double duration;
    std::function<void(TimingProcess&)> act;
    int framesUntilDone;
  };
  const std::vector<Case> cases = {
      {0, [](TimingProcess&) {}, 1},
      {1, [](TimingProcess&) {}, 2},  // frames of 0.5 s: the second one's reading reaches the end
      {10, [](TimingProcess& p) { p.Cancel(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    TimingProcess process(clock.timing(), c.duration, DeltaTimeType::Game);
    bool done = false;
    // The lambda captures nothing on purpose: its closure is a temporary that dies with this
    // statement, while the coroutine keeps its parameters. The process and the flag are passed by
    // reference and outlive the routine.
    runner.StartRoutine([](TimingProcess& p, bool& finished) -> engine::Routine {
      co_yield p;
      finished = true;
    }(process, done));
    c.act(process);
    int frames = 0;
    // The cap ends the loop if the routine never resumes. The 10-second case would need 20 frames,
    // so only its cancel can finish it in time.
    while (!done && frames < 10) {
      clock.Play(0.5);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilDone);
  }
}

}  // namespace
}  // namespace isle
