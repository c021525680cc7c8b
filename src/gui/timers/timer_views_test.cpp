// Timer views: one label write per whole second, the zero label at the end, pausing while inactive,
// and a run-out timer that counts again when given a new end.
#include "src/gui/timers/timer_views.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "src/buildings/upspeedable_process/i_timing_process.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

constexpr double kFrame = 1.0 / 60;

// A process whose remaining time the test sets by hand. The timer views read it through TimeLeft
// alone, so Timing can throw to expose an unexpected call.
class FakeProcess final : public ITimingProcess {
 public:
  double left = 0;
  const isle::Timing& Timing() const override { throw std::logic_error("not used"); }
  isle::DeltaTimeType DeltaTimeType() const override { return isle::DeltaTimeType::Game; }
  double EndTime() const override { return left; }
  double TimeLeft() const override { return left; }
  double Duration() const override { return 100; }
  float CompletionPercentage() const override { return 0; }
  bool Paused() const override { return false; }
  bool Cancelled() const override { return false; }
  bool IsFinished() const override { return left <= 0; }
  void Pause() override {}
  void Resume() override {}
  void Cancel() override {}
};

// A date-time timer on a clock the test moves.
class SteppedDateTimeTimerView : public DateTimeTimerView {
 public:
  engine::DateTime now{2025, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc};

 protected:
  // Both clocks return the same moment, so the anti-cheat flag passed to StartTimer does not
  // affect the results.
  engine::DateTime TrustedUtcNow() const override { return now; }
  engine::DateTime DeviceUtcNow() const override { return now; }
};

class TimerViewsTest : public ::testing::Test {
 protected:
  TimerViewsTest() {
    // The expected labels, such as 1h 2m, are English, so the language is fixed before the label
    // is created.
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    label = engine::GameObject::Create("Label")->AddComponent<LumoText>();
  }
  ~TimerViewsTest() override {
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }

  template <class T>
  T* Timer() {
    // The timer sits on the label's own object, so deactivating that object pauses the timer as
    // well.
    auto* timer = label->gameObject()->AddComponent<T>();
    timer->SetTimerLabel(label);
    return timer;
  }

  // Steps frames while the process loses their time.
  void Pass(FakeProcess& process, int frames) {
    for (int i = 0; i < frames; ++i) {
      // The time is taken off before the step so that the frame sees the new value.
      process.left -= kFrame;
      loop.Step(kFrame);
    }
  }

  engine::Loop loop;
  // Whether the label was written since it showed `before`: every write is a new value.
  bool Rewritten(const LocalizedString& before) const { return !label->localizedString()->IsSameObject(before); }

  LumoText* label = nullptr;
};

TEST_F(TimerViewsTest, TheLabelChangesOncePerSecondAndShowsZeroAtTheEnd) {
  FakeProcess process;
  process.left = 3725.5;
  auto* timer = Timer<TimingTimerView>();
  timer->StartTimer(process);
  EXPECT_EQ(label->text(), "1h 2m");
  EXPECT_TRUE(timer->IsCounting());
  // 3,725 and 3,724 seconds both read 1h 2m, so the text cannot reveal a rewrite; the identity of
  // the string object can.
  const LocalizedString first = *label->localizedString();
  // 29 frames leave 3,725.017 s and two more leave 3,724.983. Thirty would land on the boundary
  // itself, where rounding decides.
  Pass(process, 29);  // still 3,725 whole seconds
  EXPECT_FALSE(Rewritten(first));
  Pass(process, 2);  // 3,724
  EXPECT_TRUE(Rewritten(first));

  // 0.4 truncates to 0, so the label reads 0s while the routine still runs; it ends on the next
  // frame, when the time left is no longer above zero.
  process.left = 0.4;
  loop.Step(kFrame);
  EXPECT_EQ(label->text(), "0s");
  process.left = 0;
  loop.Step(kFrame);
  EXPECT_FALSE(timer->IsCounting());
  EXPECT_EQ(label->text(), "0s");
  EXPECT_TRUE(timer->IsShowing());
}

TEST_F(TimerViewsTest, ARunOutTimerKeepsItsZeroLabelUntilStoppedOrActivatedAgain) {
  FakeProcess process;
  process.left = 1;
  auto* timer = Timer<TimingTimerView>();
  timer->StartTimer(process);
  // One second is 60 frames; the ten extra ones absorb rounding in the repeated subtraction.
  Pass(process, 70);
  EXPECT_FALSE(timer->IsCounting());
  EXPECT_EQ(label->text(), "0s");

  // A new end on the shown, run-out view is stored and waits.
  FakeProcess next;
  next.left = 90;
  // Show does not restart a view that is already showing, so no routine reads the new process yet.
  timer->StartTimer(next);
  EXPECT_FALSE(timer->IsCounting());
  Pass(next, 600);
  EXPECT_EQ(label->text(), "0s");

  // Activating the object again picks the stored end up.
  label->gameObject()->SetActive(false);
  label->gameObject()->SetActive(true);
  EXPECT_TRUE(timer->IsCounting());
  // The 600 frames took 10 s off the 90. Conversion to float rounds away the tiny error of the
  // repeated subtraction, leaving exactly 80 s.
  EXPECT_EQ(label->text(), "1m 20s");

  // So does a start after StopTimer.
  next.left = 0.5;
  Pass(next, 60);
  EXPECT_FALSE(timer->IsCounting());
  FakeProcess third;
  third.left = 30;
  // Stopping hides the view, which lets the following start show it again and write 30s without
  // waiting for a frame.
  timer->StopTimer();
  timer->StartTimer(third);
  EXPECT_TRUE(timer->IsCounting());
  EXPECT_EQ(label->text(), "30s");
}

TEST_F(TimerViewsTest, APausedProcessHoldsItsLabelAndAnInactiveTimerWaits) {
  FakeProcess process;
  process.left = 50.5;
  auto* timer = Timer<TimingTimerView>();
  timer->StartTimer(process);
  const LocalizedString shown = *label->localizedString();
  for (int i = 0; i < 120; ++i) loop.Step(kFrame);  // paused: no time passes
  EXPECT_FALSE(Rewritten(shown));

  label->gameObject()->SetActive(false);
  EXPECT_FALSE(timer->IsCounting());
  process.left = 10.5;
  // Activation starts a fresh routine, which writes the label before another frame is stepped;
  // 10.5 is truncated to 10.
  label->gameObject()->SetActive(true);
  EXPECT_TRUE(timer->IsCounting());
  EXPECT_EQ(label->text(), "10s");
}

TEST_F(TimerViewsTest, ADateTimeTimerShowsOnePartWhenShortAndAPastEndStartsNothing) {
  auto* timer = Timer<SteppedDateTimeTimerView>();
  timer->SetUseShortTimeSpan(true);
  timer->StartTimer(timer->now.AddSeconds(2 * 3600 + 30 * 60), true);
  EXPECT_EQ(label->text(), "2h");
  timer->SetUseShortTimeSpan(false);
  // 9,000 s less 60.5 leaves 8,939.5, or 2h 28m 59s after truncation. Switching the format writes
  // nothing by itself; the changed second does.
  timer->now = timer->now.AddSeconds(60.5);
  loop.Step(kFrame);
  EXPECT_EQ(label->text(), "2h 28m");

  timer->StopTimer();
  label->SetLocalizedString(Localization::Literal("before"));
  // An end five seconds past is clamped to no time left, so CanShow refuses it and the label keeps
  // its text.
  timer->StartTimer(timer->now.AddSeconds(-5), false);
  EXPECT_FALSE(timer->IsCounting());
  EXPECT_EQ(label->text(), "before");

  auto* format = label->gameObject()->AddComponent<DateTimeFormatTimerView>();
  format->SetTimerLabel(label);
  format->SetTrustedClock(nullptr);
  EXPECT_FALSE(format->IsCounting());
}

}  // namespace
}  // namespace isle
