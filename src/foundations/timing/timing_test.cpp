/*
 * Drives the game's clocks and the waits built on them from a fake trusted clock, so that elapsed
 * time and frame numbers are exact. Each test starts the fake clock before it builds a Timing,
 * then moves time on with Play, which also runs one engine frame. The first tests check readings,
 * scales, deltas and the saved form. The later ones run waits inside routines and compare the
 * frame in which each routine ends, or test a wait directly through keepWaiting.
 */
#include "src/foundations/timing/timing.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/time.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/foundations/timing/timing_view.h"
#include "src/foundations/timing/timing_waits.h"

namespace isle {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;
using engine::testing::LogCapture;
using testing::FakeTrustedClock;

TEST(Timing, FreshClocksStartAtZeroAndRunWithTheTrustedClock) {
  FakeTrustedClock clock;
  clock.Start();
  // An empty dictionary stands for a first run: with no saved entries the clocks start at 0.
  Timing timing{StorageDictionary(), clock.clock()};
  EXPECT_EQ(timing.GameTime(), 0);
  clock.Play(1.5);
  EXPECT_DOUBLE_EQ(timing.GameTime(), 1.5);
  EXPECT_DOUBLE_EQ(timing.AnimationTime(), 1.5);
  EXPECT_DOUBLE_EQ(timing.UnscaledGameTime(), 1.5);
  EXPECT_EQ(timing.AnimationTimeSpan(), engine::TimeSpan::FromSeconds(1.5));
  // UtcNow is given in seconds while the clock counts ticks of 100 ns, hence the factor 1e-7.
  EXPECT_DOUBLE_EQ(timing.UtcNow(), static_cast<double>(clock.clock().UtcNow().Ticks()) * 1e-7);
}

TEST(Timing, AScaleChangeKeepsTheReadingAndNeverGoesBelowOne) {
  FakeTrustedClock clock;
  clock.Start();
  Timing timing{StorageDictionary(), clock.clock()};
  clock.Play(10);
  // The new speed counts from this moment only. The 10 s already played stay as they are, and the
  // next second adds 2, giving 12 rather than 22.
  timing.SetTimeScale(DeltaTimeType::Game, 2);
  EXPECT_DOUBLE_EQ(timing.GameTime(), 10);
  clock.Play(1);
  EXPECT_DOUBLE_EQ(timing.GameTime(), 12);
  EXPECT_DOUBLE_EQ(timing.AnimationTime(), 11);

  // A scale below 1 is raised to 1, so 0.5 leaves the animation clock at normal speed.
  timing.SetTimeScale(DeltaTimeType::Animation, 0.5);
  EXPECT_EQ(timing.GetTimeScale(DeltaTimeType::Animation), 1);

  LogCapture log;
  // The unscaled clock refuses a new scale and logs an error. Its next second still adds 1 (11 to
  // 12), while the game clock goes from 12 to 14.
  timing.SetTimeScale(DeltaTimeType::Unscaled, 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot change the timescale of the Unscaled time group."));
  clock.Play(1);
  EXPECT_DOUBLE_EQ(timing.UnscaledGameTime(), 12);
  EXPECT_DOUBLE_EQ(timing.GameTime(), 14);
}

TEST(Timing, DeltaTimeIsTheFramesUnscaledDeltaAtTheGroupsSpeed) {
  FakeTrustedClock clock;
  clock.Start();
  Timing timing{StorageDictionary(), clock.clock()};
  timing.SetTimeScale(DeltaTimeType::Game, 3);
  engine::Time::SetTimeScale(0.5f);  // the engine's own scale plays no part
  clock.Play(0.25);
  EXPECT_FLOAT_EQ(timing.GetDeltaTime(DeltaTimeType::Unscaled), 0.25f);
  EXPECT_FLOAT_EQ(timing.GetDeltaTime(DeltaTimeType::Animation), 0.25f);
  // The frame lasted 0.25 s and the game clock runs at 3, so its delta is 0.75.
  EXPECT_FLOAT_EQ(timing.GetDeltaTime(DeltaTimeType::Game), 0.75f);

  TimingView* view = engine::GameObject::Create("Timing")->AddComponent<TimingView>();
  // The view is handed the same Timing, so its game delta must match the one read directly above.
  view->Initialize(timing);
  EXPECT_EQ(TimingView::Instance(), view);
  EXPECT_FLOAT_EQ(TimingView::Instance()->GetDeltaTime(DeltaTimeType::Game), 0.75f);
}

TEST(Timing, AnUnknownClockIsReported) {
  FakeTrustedClock clock;
  clock.Start();
  Timing timing{StorageDictionary(), clock.clock()};
  LogCapture log;
  // No clock has the number 7. The lookup gives null and the reading falls back to 0, so a caller
  // gets a usable number and the log carries the bad value.
  const auto unknown = static_cast<DeltaTimeType>(7);
  EXPECT_EQ(timing.GetTimeGroup(unknown), nullptr);
  EXPECT_EQ(timing.GetTime(unknown), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot get time group for DeltaTimeType: 7"));
}

TEST(Timing, TheTimingBranchIsSavedAndTheClocksRunOnWhileTheGameIsClosed) {
  FakeTrustedClock clock;
  clock.Start();
  StorageDictionary branch;
  {
    Timing timing(branch, clock.clock());
    clock.Play(10);
    timing.SetTimeScale(DeltaTimeType::Game, 2);
    clock.Play(5);
    // Serialize also writes into the branch the Timing was built on, which is why the restored
    // Timing below can be given branch instead of this result.
    StorageDictionary saved = timing.Serialize();
    StorageDictionary game = saved.GetStorageDict(Timing::GameGroupKey);
    // The scale change at 10 s folded the reading so far into the base: 10 s at 10,000,000 ticks a
    // second is 100,000,000.
    EXPECT_EQ(game.Get<std::int64_t>(TimeGroup::BaseTimeKey, -1), 100'000'000);
    // The start moved to the moment of the scale change, 5 s before now. A reading is the base
    // plus the time since the start times the scale, here 10 + 5 * 2 = 20.
    EXPECT_EQ(game.Get<std::int64_t>(TimeGroup::StartTicksKey, -1), clock.clock().UtcNow().AddSeconds(-5).Ticks());
    EXPECT_EQ(game.Get<double>(TimeGroup::ScaleKey, -1), 2.0);
    EXPECT_EQ(saved.GetStorageDict(Timing::UnscaledGroupKey).Get<double>(TimeGroup::ScaleKey, -1), 1.0);
    EXPECT_TRUE(saved.Contains(Timing::AnimationGroupKey));
  }

  clock.Reset();  // the game closed, and opened a day later
  clock.Away(86400);
  clock.Start();
  Timing restored(branch, clock.clock());
  // Only the start tick is needed to count the time away: the day adds 86400 s at the saved scale
  // of 2 to the earlier 20. The unscaled clock adds it once to its 15.
  EXPECT_DOUBLE_EQ(restored.GameTime(), 20 + 2 * 86400.0);
  EXPECT_DOUBLE_EQ(restored.UnscaledGameTime(), 15 + 86400.0);
  EXPECT_EQ(restored.GetTimeScale(DeltaTimeType::Game), 2);
}

TEST(Timing, ABrokenSavedScaleRunsAtNormalSpeed) {
  FakeTrustedClock clock;
  clock.Start();
  StorageDictionary branch;
  // NaN compares false with every number, so it is tested apart from the negative scale. No base
  // or start is saved either, and the game clock must still count from 0.
  branch.GetStorageDict(Timing::GameGroupKey).Set(TimeGroup::ScaleKey, std::nan(""));
  branch.GetStorageDict(Timing::AnimationGroupKey).Set(TimeGroup::ScaleKey, -4.0);
  Timing timing(branch, clock.clock());
  EXPECT_EQ(timing.GetTimeScale(DeltaTimeType::Game), 1);
  EXPECT_EQ(timing.GetTimeScale(DeltaTimeType::Animation), 1);
  clock.Play(2);
  EXPECT_DOUBLE_EQ(timing.GameTime(), 2);
}

// Runs routines and writes down the frame each one ends in.
class Waiter : public engine::Component {
 public:
  std::vector<std::string> ended;

  // The name and body are moved into the coroutine's frame, so they stay alive after Run returns.
  void Run(std::string name, std::function<engine::Routine()> body) {
    StartCoroutine(Wrap(this, std::move(name), std::move(body)));
  }

 private:
  // Static, with everything passed as parameters, because a coroutine copies its parameters into
  // its frame. Holding body there also keeps its closure alive, which the inner routine needs: a
  // lambda coroutine reads its captures through the closure object.
  static engine::Routine Wrap(Waiter* self, std::string name, std::function<engine::Routine()> body) {
    co_yield body();
    // Reached only after the inner routine has finished, so the frame count is that of the frame
    // in which the wait ended.
    self->ended.push_back(name + "@" + std::to_string(engine::Time::frameCount()));
  }
};

// Wait is named by the caller and Args are deduced. The wait itself is built when the routine
// runs, so its end counts from then. Arguments are copied, so a clock has to come in through
// std::cref to stay the same object.
template <class Wait, class... Args>
std::function<engine::Routine()> Yield(Args... args) {
  return [=]() -> engine::Routine { co_yield Wait(args...); };
}

TEST(TimingWaits, EndOnTheFramesTheLoopGives) {
  FakeTrustedClock clock;
  clock.Start();
  Timing timing{StorageDictionary(), clock.clock()};
  timing.SetTimeScale(DeltaTimeType::Game, 2);
  clock.Play(0.25);  // frame 1
  Waiter* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();

  // These test the wait outside a routine: 0 frames is over at once, while 1 frame still waits
  // because the counter has not moved.
  EXPECT_FALSE(WaitForFrames(0).keepWaiting());
  EXPECT_TRUE(WaitForFrames(1).keepWaiting());
  const DateTime now = clock.clock().UtcNow();
  waiter->Run("frames0", Yield<WaitForFrames>(0));
  waiter->Run("frames2", Yield<WaitForFrames>(2));
  // The game clock runs at 2, so 1 s of it takes 0.5 s, or two frames: built in frame 1, it ends
  // in frame 3. The animation wait beside it needs four frames and ends in frame 5.
  waiter->Run("game1", [&timing]() -> engine::Routine { co_yield WaitForGameTimeSeconds(timing, 1.0); });
  waiter->Run("animation1", [&timing]() -> engine::Routine { co_yield WaitForAnimationTimeSeconds(timing, 1.0); });
  waiter->Run("unscaled0.5", Yield<WaitForUnscaledTimeSeconds>(std::cref(clock.clock()), 0.5));
  waiter->Run("utcPast", Yield<WaitUntilUTCDateTime>(std::cref(clock.clock()), now.AddSeconds(-5)));
  waiter->Run("utc1.25", Yield<WaitUntilUTCDateTime>(std::cref(clock.clock()), now.AddSeconds(1.25)));
  waiter->Run("local0.75", Yield<WaitUntilLocalDateTime>(std::cref(clock.clock()), clock.clock().Now().AddSeconds(0.75)));

  // Each frame lasts 0.25 s; the device clock jumps a week and has no say.
  clock.device->clock = clock.device->clock.AddDays(7);
  for (int i = 0; i < 6; ++i) clock.Play(0.25);  // frames 2 to 7
  // A wait that is already over still costs one frame, so frames0 and utcPast end in frame 2.
  // Routines that end in the same frame are listed in the order they were started.
  EXPECT_EQ(waiter->ended, (std::vector<std::string>{"frames0@2", "utcPast@2", "frames2@3", "game1@3", "unscaled0.5@3",
                                                     "local0.75@4", "animation1@5", "utc1.25@6"}));
}

TEST(TimingWaits, CallbacksAndTasks) {
  FakeTrustedClock clock;
  clock.Start();
  clock.Play(0.1);
  Waiter* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();

  std::function<void(int)> later;
  std::optional<int> seen;
  waiter->Run("late", [&]() -> engine::Routine {
    // The wait is a named local so that its value can be read after the yield. Its constructor
    // stores the callback in later, which the test calls from outside.
    WaitUntilCallbackValue<int> wait([&](std::function<void(int)> callback) { later = std::move(callback); });
    co_yield wait;
    seen = wait.Value();
  });
  // The callback comes while the constructor is still running, so the wait is over before anyone
  // tests it.
  WaitUntilCallbackValue<std::string> at_once([](auto callback) { callback("now"); });
  EXPECT_FALSE(at_once.keepWaiting());
  EXPECT_EQ(at_once.Value(), "now");

  std::promise<void> done;
  std::promise<int> failed;
  waiter->Run("task", Yield<WaitForAsyncTask>(done.get_future().share()));
  waiter->Run("failed", Yield<WaitForAsyncTaskGeneric<int>>(failed.get_future().share()));

  clock.Play(0.1);  // frame 2
  EXPECT_TRUE(waiter->ended.empty());
  // All three are completed between frames 2 and 3, so the routines notice in frame 3.
  later(42);
  done.set_value();
  // A failed task also counts as completed. The wait only asks whether the result is ready and
  // never fetches it, so the exception is not thrown into the routine.
  failed.set_exception(std::make_exception_ptr(std::runtime_error("no")));
  clock.Play(0.1);  // frame 3
  EXPECT_EQ(waiter->ended, (std::vector<std::string>{"late@3", "task@3", "failed@3"}));
  EXPECT_EQ(seen, 42);

  // A callback that comes after its wait is gone changes nothing.
  std::function<void(int)> orphan;
  {
    WaitUntilCallbackValue<int> gone([&](auto callback) { orphan = callback; });
  }
  // The callback holds only a weak pointer to the wait's state, which went with gone, so the 1 is
  // dropped.
  orphan(1);
}

TEST(TimingWaits, DateWaitsOfTheWrongKindAreReportedAndUsedAsTheyAre) {
  FakeTrustedClock clock;
  clock.Start();
  const DateTime past = clock.clock().UtcNow().AddDays(-1);
  LogCapture log;
  WaitUntilUTCDateTime utc(clock.clock(), DateTime::SpecifyKind(past, DateTimeKind::Local));
  WaitUntilLocalDateTime local(clock.clock(), DateTime::SpecifyKind(past, DateTimeKind::Utc));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "You are starting `WaitUntilUTCDateTime` with a `Local` `DateTimeKind`!"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "You are starting `WaitUntilLocalDateTime` with a `Utc` `DateTimeKind`!"));
  // The wrong kind is only logged. The date lies a day back, so the wait is over at once.
  EXPECT_FALSE(utc.keepWaiting());
  // A day back plus two days is a day ahead, so this one still waits.
  EXPECT_TRUE(WaitUntilUTCDateTime(clock.clock(), past.AddDays(2)).keepWaiting());
}

}  // namespace
}  // namespace isle
