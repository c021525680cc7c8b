/*
 * Tests how a DailyManager decides that a day is over, how late it reports this, and which end it
 * sets next. A subclass records each lapse, and the fixture supplies a fake clock, a routine
 * runner and a storage branch, so a day can pass without waiting. The tests drive the manager by
 * direct TryLapseDay calls, by its routine while the clock plays, and through a serialized branch
 * handed to a second manager. The last test checks the static end calculation alone, with no
 * clock.
 */
#include "src/core/daily/daily_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/testing/fake_trusted_clock.h"

namespace isle {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using testing::FakeTrustedClock;

class RecordingDaily : public DailyManager {
 public:
  using DailyManager::DailyManager;
  // One entry per lapse, holding how long after the stored end it was noticed, so the size counts
  // the lapses.
  std::vector<TimeSpan> lapses;

 protected:
  void OnDayLapsed(TimeSpan timeSinceEnd) override { lapses.push_back(timeSinceEnd); }
};

DateTime Utc(int day, int hour, int minute = 0) { return DateTime(2024, 5, day, hour, minute, 0, DateTimeKind::Utc); }

class DailyManagerTest : public ::testing::Test {
 public:
  FakeTrustedClock clock;
  RoutineRunner runner{"Daily"};
  StorageDictionary branch;
};

TEST_F(DailyManagerTest, FirstStartLapsesAtOnceAndEndsAtTheNextMidnight) {
  // The clock has to start before the manager is asked anything, and its start time gives the
  // expected end: the midnight that closes that date.
  const DateTime start = clock.Start();
  RecordingDaily daily(branch, runner, clock.clock(), 0);
  EXPECT_TRUE(daily.HasDayLapsed());
  EXPECT_EQ(daily.TimeLeft(), TimeSpan::Zero);
  daily.TryLapseDay();
  // With no earlier end there is nothing to be late for, so the first lapse reports zero.
  EXPECT_THAT(daily.lapses, ::testing::ElementsAre(TimeSpan::Zero));
  EXPECT_EQ(daily.EndTimestampUTC(), start.Date().AddDays(1));
  // The first call moved the end to the coming midnight, so a second call at the same moment adds
  // no lapse.
  daily.TryLapseDay();
  EXPECT_EQ(daily.lapses.size(), 1u);
}

TEST_F(DailyManagerTest, ReopenedThreeDaysLateLapsesOnce) {
  clock.Start();
  {
    RecordingDaily daily(branch, runner, clock.clock(), 0);
    daily.TryLapseDay();
    // The branch carries the end over to the next manager; the first one is destroyed with this
    // block.
    branch = daily.Serialize();
  }
  // A temporary manager reads the end back from the branch, so the test compares with what was
  // really stored.
  const DateTime end = *RecordingDaily(branch, runner, clock.clock(), 0).EndTimestampUTC();
  clock.Reset();
  // The absence is the time left until the end plus three days: from 08:00 that is 57600 + 259200
  // = 316800 seconds.
  clock.Away((end - clock.device->clock).TotalSeconds() + 3 * 86400.0);
  clock.Start();

  RecordingDaily reopened(branch, runner, clock.clock(), 0);
  reopened.TryLapseDay();
  reopened.StartLapseDayRoutine();
  clock.Play(1);
  clock.Play(1);
  // Three missed days give one lapse, not three, and the routine started afterwards adds none.
  ASSERT_EQ(reopened.lapses.size(), 1u);
  EXPECT_NEAR(reopened.lapses[0].TotalSeconds(), 3 * 86400.0, 1.0);
  // Now is just past end + 3 days, so the next midnight is end + 4 days.
  EXPECT_EQ(reopened.EndTimestampUTC(), end.AddDays(4));
}

TEST_F(DailyManagerTest, TheRoutineLapsesWhenTheDayEndsWhilePlaying) {
  clock.Start();
  RecordingDaily daily(branch, runner, clock.clock(), 0);
  daily.SetEndTimestampUTC(clock.clock().UtcNow().AddSeconds(10));
  daily.StartLapseDayRoutine();
  daily.StartLapseDayRoutine();  // already runs
  clock.Play(5);
  EXPECT_TRUE(daily.lapses.empty());
  // One-second steps bring the total to 13 seconds, past the end at 10, and keep the reported
  // delay small.
  for (int i = 0; i < 8; ++i) clock.Play(1);
  ASSERT_EQ(daily.lapses.size(), 1u);
  EXPECT_LT(daily.lapses[0].TotalSeconds(), 2.0);

  daily.Release();
  // The end is due at once, so a routine still running after Release would add a second lapse
  // here.
  daily.SetEndTimestampUTC(clock.clock().UtcNow());
  clock.Play(1);
  clock.Play(1);
  EXPECT_EQ(daily.lapses.size(), 1u);
}

TEST_F(DailyManagerTest, ClearedEndIsRemovedFromTheBranch) {
  clock.Start();
  RecordingDaily daily(branch, runner, clock.clock(), 0);
  daily.TryLapseDay();
  EXPECT_TRUE(daily.Serialize().Contains(DailyManager::EndTimestampKey));
  daily.SetEndTimestampUTC(std::nullopt);
  EXPECT_FALSE(daily.Serialize().Contains(DailyManager::EndTimestampKey));
}

// The offset shifts the daily moment and wraps around the day: 1440 + 600 minutes acts like 600,
// so 08:00 leads to 10:00 the same day, and -60 means 23:00.
TEST(DailyManagerNextEnd, IsTheFirstMidnightPlusOffsetAfterNow) {
  struct Case {
    DateTime now;
    double offsetMinutes;
    DateTime end;
  };
  const std::vector<Case> cases = {
      {Utc(1, 2), 300, Utc(1, 5)},       // before today's offset moment: today, not tomorrow
      {Utc(1, 5), 300, Utc(2, 5)},       // at the moment itself: the next one
      {Utc(1, 8), 300, Utc(2, 5)},
      {Utc(1, 8), 0, Utc(2, 0)},
      {Utc(1, 23, 59), 0, Utc(2, 0)},
      {Utc(1, 8), -60, Utc(1, 23)},
      {Utc(1, 8), 1440 + 600, Utc(1, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.ToIso8601() + " +" + std::to_string(c.offsetMinutes));
    const DateTime end = DailyManager::NextDayEnd(c.now, c.offsetMinutes);
    EXPECT_EQ(end, c.end);
    // These two bounds hold for each case: the end lies strictly after now and at most one day
    // ahead.
    EXPECT_GT(end, c.now);
    EXPECT_LE((end - c.now).TotalSeconds(), 86400.0);
  }
}

}  // namespace
}  // namespace isle
