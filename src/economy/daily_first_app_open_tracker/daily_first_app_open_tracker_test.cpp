/*
 * Drives the tracker with a fake trusted clock: stored openings go in through a StorageDictionary,
 * the constructor adds today's start where needed, and the results are read from the stack, its
 * saved form and the two typical times. Since recording happens during construction, each case
 * resets the clock and builds a fresh tracker. April entries are written as late May days and
 * moved back a month.
 */
#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker_properties.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// The fake device starts on 2024-05-01 at 08:00 UTC.
DateTime At(int day, int hour, int minute) { return DateTime(2024, 5, day, hour, minute, 0, DateTimeKind::Utc); }

std::unique_ptr<PropertyDictionary> Balance(const std::string& stackSize) {
  return PropertiesFileParser::ParsePropertyFileFormat("dailyFirstAppOpenTracker.stackSize = " + stackSize + "\n",
                                                       nullptr);
}

class DailyFirstAppOpenTrackerTest : public ::testing::Test {
 public:
  StorageDictionary WithStack(const std::vector<DateTime>& stack) {
    StorageDictionary storage;
    storage.SetDateTimes(DailyFirstAppOpenTracker::StackKey, stack);
    return storage;
  }

  // The properties are read from the balance data, so they are declared after it. A tracker built
  // in a test refers to the clock and the properties, and both outlive it.
  testing::FakeTrustedClock clock;
  std::unique_ptr<PropertyDictionary> balance = Balance("3");
  DailyFirstAppOpenTrackerProperties properties{*balance};
};

TEST_F(DailyFirstAppOpenTrackerTest, RecordsOneStartADayAndKeepsTheNewestDays) {
  struct Case {
    const char* name;
    std::vector<DateTime> stored;
    std::vector<DateTime> expected;
  };
  const DateTime now = At(1, 8, 0);
  // With room for 3 days, the stack of 27, 28 and 29 April loses the 27th when 1 May is added.
  const std::vector<Case> cases = {
      {"first start", {}, {now}},
      {"second start today", {At(1, 7, 0)}, {At(1, 7, 0)}},
      {"full stack drops the oldest", {At(27, 9, 0), At(28, 9, 0), At(29, 9, 0)}, {At(28, 9, 0), At(29, 9, 0), now}},
      {"a future entry does not block today", {At(5, 9, 0)}, {At(5, 9, 0), now}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<DateTime> stored = c.stored;
    // Days before the first of May are in April.
    for (DateTime& entry : stored) {
      if (entry.Day() > 20) entry = entry.AddMonths(-1);
    }
    std::vector<DateTime> expected = c.expected;
    for (DateTime& entry : expected) {
      if (entry.Day() > 20) entry = entry.AddMonths(-1);
    }
    clock.Reset();
    clock.Start();
    DailyFirstAppOpenTracker tracker(WithStack(stored), properties, clock.clock());
    EXPECT_EQ(tracker.Stack(), expected);
    EXPECT_EQ(tracker.Serialize().GetDateTimes(DailyFirstAppOpenTracker::StackKey), expected);
  }
}

TEST_F(DailyFirstAppOpenTrackerTest, MeanAndMedianTimesOfDayLandOnToday) {
  // Openings at 23:50 and 00:10 average to 12:00, as the clock times are averaged plainly,
  // whatever their nearness to midnight. The times 10:30, 8:00 and 9:00 add up to 27:30, so the
  // mean is 9:10, while the middle one is 9:00.
  struct Case {
    std::vector<DateTime> stack;
    DateTime mean;
    DateTime median;
  };
  // Each stack holds today's start already, so building it adds nothing.
  const std::vector<Case> cases = {
      {{At(1, 8, 0)}, At(1, 8, 0), At(1, 8, 0)},
      {{At(29, 23, 50), At(1, 0, 10)}, At(1, 12, 0), At(1, 12, 0)},
      {{At(28, 10, 30), At(29, 8, 0), At(1, 9, 0)}, At(1, 9, 10), At(1, 9, 0)},
  };
  for (const Case& c : cases) {
    std::vector<DateTime> stack = c.stack;
    for (DateTime& entry : stack) {
      if (entry.Day() > 20) entry = entry.AddMonths(-1);
    }
    clock.Reset();
    clock.Start();
    DailyFirstAppOpenTracker tracker(WithStack(stack), properties, clock.clock());
    EXPECT_EQ(tracker.GetMeanDailyFirstAppOpenUTC(), c.mean);
    EXPECT_EQ(tracker.GetMedianDailyFirstAppOpenUTC(), c.median);
  }
}

TEST(DailyFirstAppOpenTrackerProperties, AStackBelowOneIsBrokenBalanceData) {
  // The temporary balance data lives until the end of the statement, long enough for the
  // constructor to copy the number.
  EXPECT_EQ(DailyFirstAppOpenTrackerProperties(*Balance("1")).StackSize(), 1);
  EXPECT_THROW(DailyFirstAppOpenTrackerProperties(*Balance("0")), PropertiesException);
}

}  // namespace
}  // namespace isle
