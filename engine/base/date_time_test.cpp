/*
 * Checks the calendar, arithmetic, conversion and text behaviour of DateTime against the standard
 * library and against fixed expected values. Most tests walk a table of cases and hand each result
 * to ExpectSame, which compares ticks and kind. Tests whose outcome depends on local time first
 * build a ScopedTimeZone, which changes the TZ variable of the whole process and puts the old
 * value back at scope end. Such tests therefore cannot run in parallel threads of one process. The
 * binary and ISO 8601 forms are checked for exact output, for rejected input and for a round trip.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// POSIX rules need no zone database: Central Europe (+1, +2 in summer) and US Eastern (-5, -4).
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
// POSIX offsets count hours west of Greenwich, so "CET-1" lies ahead of UTC and "EST5" behind it.
// M3.5.0 means the last Sunday of March and M3.2.0 the second; the change falls at 02:00 local
// time unless a "/3" names another hour.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

// Holds a time zone for the length of a scope. Each object remembers the value it replaced, so
// nested ones unwind correctly as long as they are destroyed in reverse order, which block scope
// guarantees.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The text is copied because the pointer from getenv may become invalid once setenv runs. An
    // empty _old records that TZ was not set at all, which differs from being set to an empty
    // string.
    if (const char* old = std::getenv("TZ")) _old = old;
    Set(zone);
  }
  ~ScopedTimeZone() { Set(_old ? _old->c_str() : nullptr); }
  // A null zone removes the variable, which is how the destructor restores an environment that had
  // none.
  static void Set(const char* zone) {
    if (zone) {
      setenv("TZ", zone, 1);
    } else {
      unsetenv("TZ");
    }
    // Makes the C library read TZ again; without it, functions such as localtime_r may go on using
    // the previous zone.
    tzset();
  }

 private:
  std::optional<std::string> _old;
};

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}
DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}

// The kind needs its own check because operator== on DateTime looks at ticks alone, so a Utc and a
// Local value with equal ticks would pass as equal.
void ExpectSame(const DateTime& actual, const DateTime& expected, const std::string& context = "") {
  EXPECT_EQ(actual.Ticks(), expected.Ticks()) << context << " got " << actual.ToIso8601();
  EXPECT_EQ(actual.Kind(), expected.Kind()) << context;
}

TEST(DateTimeTest, CalendarAgreesWithTheStandardLibrary) {
  using namespace std::chrono;
  const sys_days first = sys_days(year(1) / January / 1);
  const sys_days last = sys_days(year(9999) / December / 31);
  // Every fifth day, which passes every month end and leap day over the centuries.
  for (sys_days day = first; day <= last; day += days(5)) {
    year_month_day ymd(day);
    // Days since 0001-01-01, which is day 0 and tick 0. The 13 hours added below prove that a time
    // of day does not disturb the date fields.
    std::int64_t n = (day - first).count();
    DateTime date(n * TimeSpan::kTicksPerDay + 13 * TimeSpan::kTicksPerHour);
    // ASSERT rather than EXPECT ends the test at the first mismatch; the loop makes some 730,000
    // passes and one calendar error could otherwise print a flood of failures.
    ASSERT_EQ(date.Year(), static_cast<int>(ymd.year())) << n;
    ASSERT_EQ(date.Month(), static_cast<int>(static_cast<unsigned>(ymd.month()))) << n;
    ASSERT_EQ(date.Day(), static_cast<int>(static_cast<unsigned>(ymd.day()))) << n;
    // c_encoding numbers Sunday as 0 through Saturday as 6, so the enumerators of DayOfWeek have
    // to follow the same numbering.
    ASSERT_EQ(static_cast<unsigned>(date.DayOfWeek()), weekday(day).c_encoding()) << n;
    ASSERT_EQ(date.DayOfYear(), (day - sys_days(ymd.year() / January / 1)).count() + 1) << n;
    // The way back: building from the fields must give the ticks the fields were read from.
    ASSERT_EQ(DateTime(date.Year(), date.Month(), date.Day(), 13).Ticks(), date.Ticks()) << n;
  }
}

TEST(DateTimeTest, FieldsAndParts) {
  DateTime t(2024, 5, 1, 12, 30, 45, 678, DateTimeKind::Utc);
  // 1,714,566,600 seconds after 1970 plus the 62,135,596,800 seconds from year 1 to 1970 make
  // 63,850,163,400 seconds, at 10,000,000 ticks each.
  EXPECT_EQ(Utc(2024, 5, 1, 12, 30).Ticks(), 638'501'634'000'000'000);
  EXPECT_EQ(t.Hour(), 12);
  EXPECT_EQ(t.Minute(), 30);
  EXPECT_EQ(t.Second(), 45);
  EXPECT_EQ(t.Millisecond(), 678);
  EXPECT_EQ(t.DayOfWeek(), DayOfWeek::Wednesday);
  // In a leap year January to April have 31 + 29 + 31 + 30 = 121 days, so 1 May is day 122.
  EXPECT_EQ(t.DayOfYear(), 122);
  ExpectSame(t.Date(), Utc(2024, 5, 1));
  EXPECT_EQ(t.TimeOfDay(), TimeSpan::FromMilliseconds(((12 * 60 + 30) * 60 + 45) * 1000.0 + 678));
  // A millisecond holds 10,000 ticks. The constructor reaches only the start of the last
  // millisecond, and 9,999 more ticks lead to the last tick of the calendar.
  EXPECT_EQ(DateTime::MaxValue.Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
  ExpectSame(DateTime::UnixEpoch, Utc(1970, 1, 1));
  ExpectSame(DateTime(), DateTime::MinValue);
  // SpecifyKind relabels the same ticks and applies no zone offset.
  ExpectSame(DateTime::SpecifyKind(t, DateTimeKind::Local), DateTime(t.Ticks(), DateTimeKind::Local));
}

TEST(DateTimeTest, InvalidFieldsThrow) {
  // Each row breaks one field and leaves the others valid, so a missing check on that field cannot
  // hide behind another. The year 1900 row covers a century year without a leap day.
  struct Case {
    int year, month, day, hour, minute, second, millisecond;
  } cases[] = {
      {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},  {2024, 13, 1, 0, 0, 0, 0},
      {2024, 1, 0, 0, 0, 0, 0},  {2024, 4, 31, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0},
      {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000},
      {2024, 1, 1, -1, 0, 0, 0}, {2024, 1, 1, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond), std::out_of_range)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
  }
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  EXPECT_THROW(DateTime(DateTime::kMaxTicks + 1), std::out_of_range);
  // An unknown kind is reported as invalid_argument, while ticks outside the calendar give
  // out_of_range.
  EXPECT_THROW(DateTime(0, static_cast<DateTimeKind>(3)), std::invalid_argument);
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
  // Years divisible by 100 are common years unless 400 divides them too: 100, 1900 and 2100
  // against 400 and 2000.
  struct Case {
    int year;
    bool leap;
  } cases[] = {{1, false},   {4, true},     {100, false}, {400, true},   {1900, false},
               {2000, true}, {2023, false}, {2024, true}, {2100, false}, {9996, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
  }
  int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(DateTime::DaysInMonth(2023, month), lengths[month - 1]);
  EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
  EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
  EXPECT_THROW(DateTime::DaysInMonth(10000, 1), std::out_of_range);
}

TEST(DateTimeTest, AddMonthsAndYearsClampToTheMonthEnd) {
  // The day is cut back only when the target month is shorter: 31 January 2024 plus one month is
  // 29 February, while 29 February plus 48 months stays on the 29th. The negative rows cross a
  // year boundary, where plain division toward zero would pick the wrong year. The last row spans
  // the whole calendar, 119,987 months.
  struct Case {
    DateTime from;
    int months;
    DateTime to;
  } cases[] = {
      {Utc(2024, 1, 31, 10, 15), 1, Utc(2024, 2, 29, 10, 15)},
      {Utc(2023, 1, 31), 1, Utc(2023, 2, 28)},
      {Utc(2024, 3, 31), -1, Utc(2024, 2, 29)},
      {Utc(2024, 5, 31), 1, Utc(2024, 6, 30)},
      {Utc(2024, 12, 15), 1, Utc(2025, 1, 15)},
      {Utc(2024, 1, 15), -1, Utc(2023, 12, 15)},
      {Utc(2024, 1, 15), -13, Utc(2022, 12, 15)},
      {Utc(2024, 1, 15), -12, Utc(2023, 1, 15)},
      {Utc(2024, 1, 15), 24, Utc(2026, 1, 15)},
      {Utc(2024, 2, 29), 12, Utc(2025, 2, 28)},
      {Utc(2024, 2, 29), 48, Utc(2028, 2, 29)},
      {Utc(1, 1, 1), 9998 * 12 + 11, Utc(9999, 12, 1)},
  };
  for (const Case& c : cases) ExpectSame(c.from.AddMonths(c.months), c.to, std::to_string(c.months));
  // The kind and the time of day survive the clamping.
  ExpectSame(Local(2024, 2, 29, 23).AddYears(1), Local(2025, 2, 28, 23));
  ExpectSame(Utc(2000, 2, 29).AddYears(-100), Utc(1900, 2, 28));
}

TEST(DateTimeTest, FractionalAddsKeepTicks) {
  DateTime start = Utc(2024, 5, 1);
  // Expected values are tick offsets from start. One tick is 100 ns, so 0.0000001 seconds is
  // exactly the smallest step and -0.25 hours is -900 seconds or -9,000,000,000 ticks.
  struct Case {
    DateTime result;
    std::int64_t ticks;
  } cases[] = {
      {start.AddSeconds(0.0000001), 1},
      {start.AddMilliseconds(-0.5), -5'000},
      {start.AddMinutes(1.5), 900'000'000},
      {start.AddHours(-0.25), -9'000'000'000},
      {start.AddDays(1.5), 36 * TimeSpan::kTicksPerHour},
      {start.AddDays(-738'000), -738'000 * TimeSpan::kTicksPerDay},
      {start.AddTicks(7), 7},
      {start + TimeSpan::FromHours(2), 2 * TimeSpan::kTicksPerHour},
      {start - TimeSpan::FromHours(2), -2 * TimeSpan::kTicksPerHour},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((c.result - start).Ticks(), c.ticks);
    EXPECT_EQ(c.result.Kind(), DateTimeKind::Utc);
  }
  // The distance between the two ends of the calendar must fit in a TimeSpan in both directions.
  EXPECT_EQ(DateTime::MaxValue - DateTime::MinValue, TimeSpan(DateTime::kMaxTicks));
  EXPECT_EQ(DateTime::MinValue - DateTime::MaxValue, TimeSpan(-DateTime::kMaxTicks));
}

TEST(DateTimeTest, ArithmeticBeyondTheCalendarThrows) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const DateTime min = DateTime::MinValue, max = DateTime::MaxValue;
  EXPECT_THROW(max.AddTicks(1), std::out_of_range);
  EXPECT_THROW(min.AddTicks(-1), std::out_of_range);
  EXPECT_THROW(min.AddTicks(INT64_MIN), std::out_of_range);
  // The true sum exceeds 64 bits, so the range has to be tested without first computing ticks +
  // INT64_MAX, which is undefined for signed integers.
  EXPECT_THROW(max.AddTicks(INT64_MAX), std::out_of_range);
  EXPECT_THROW(max + TimeSpan::MaxValue, std::out_of_range);
  EXPECT_THROW(min - TimeSpan(1), std::out_of_range);
  EXPECT_THROW(max - TimeSpan::MinValue, std::out_of_range);
  EXPECT_THROW(min + TimeSpan::MinValue, std::out_of_range);
  EXPECT_THROW(max.AddMilliseconds(1), std::out_of_range);
  EXPECT_THROW(min.AddSeconds(-1), std::out_of_range);
  // A double this large has no 64-bit integer value and converting it is undefined, so the range
  // check must come before the conversion. The infinities below need the same order.
  EXPECT_THROW(min.AddDays(1e300), std::out_of_range);
  EXPECT_THROW(min.AddHours(kInf), std::out_of_range);
  EXPECT_THROW(max.AddMinutes(-kInf), std::out_of_range);
  // The calendar holds exactly 3,652,059 days, so this lands on midnight of 1 January 10000, one
  // tick past the maximum.
  EXPECT_THROW(min.AddDays(3'652'059), std::out_of_range);
  // NaN lies on neither side of the range and gets a different exception from the infinities.
  EXPECT_THROW(min.AddSeconds(std::nan("")), std::invalid_argument);
  EXPECT_THROW(Utc(9999, 12, 1).AddMonths(1), std::out_of_range);
  // The month before January of year 1 would be in year 0; the clamp applies to days only, never
  // to the year.
  EXPECT_THROW(Utc(1, 1, 31).AddMonths(-1), std::out_of_range);
  EXPECT_THROW(min.AddMonths(120'001), std::out_of_range);
  EXPECT_THROW(min.AddYears(10'000), std::out_of_range);
  EXPECT_THROW(max.AddYears(-10'001), std::out_of_range);
  // INT32_MIN years times 12 overflows a 32-bit int, so the conversion to months must be guarded
  // or done in a wider type.
  EXPECT_THROW(max.AddYears(INT32_MIN), std::out_of_range);
}

TEST(DateTimeTest, ComparesByTicksIgnoringTheKind) {
  DateTime utc(1000, DateTimeKind::Utc), local(1000, DateTimeKind::Local), later(1001);
  EXPECT_EQ(utc, local);
  EXPECT_LT(local, later);
  EXPECT_GT(later, utc);
  EXPECT_LE(utc, local);
  EXPECT_NE(utc, later);
}

TEST(DateTimeTest, UnixTime) {
  // A zone other than UTC shows that the results marked Utc do not depend on local time.
  ScopedTimeZone zone(kBerlin);
  ExpectSame(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch);
  ExpectSame(DateTime::FromUnixTimeMilliseconds(1'714'566'600'123), Utc(2024, 5, 1, 12, 30).AddMilliseconds(123));
  // This and the next line are the first and last whole seconds of the calendar; one second beyond
  // either must throw.
  ExpectSame(DateTime::FromUnixTimeSeconds(-62'135'596'800), DateTime(0, DateTimeKind::Utc));
  ExpectSame(DateTime::FromUnixTimeSeconds(253'402'300'799), Utc(9999, 12, 31, 23, 59, 59));
  EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62'135'596'801), std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixTimeSeconds(253'402'300'800), std::out_of_range);
  // Scaling this to ticks would overflow 64 bits, so the input must be checked before the
  // multiplication.
  EXPECT_THROW(DateTime::FromUnixTimeSeconds(INT64_MIN), std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(INT64_MAX), std::out_of_range);

  EXPECT_EQ(Utc(2024, 5, 1, 12, 30).ToUnixTimeSeconds(), 1'714'566'600);
  // Berlin is two hours ahead in May, so 14:30 local is the same instant as 12:30 UTC in the line
  // above.
  EXPECT_EQ(Local(2024, 5, 1, 14, 30).ToUnixTimeSeconds(), 1'714'566'600);
  DateTime beforeEpoch = DateTime::UnixEpoch.AddMilliseconds(-500);  // rounds down, not toward zero
  // Half a second before the epoch lies inside second -1; truncating division would give 0.
  EXPECT_EQ(beforeEpoch.ToUnixTimeSeconds(), -1);
  EXPECT_EQ(beforeEpoch.ToUnixTimeMilliseconds(), -500);
}

TEST(DateTimeTest, TimeZoneConversions) {
  // Every pair converts in both directions. Berlin leaves summer time on 27 October 2024 at 01:00
  // UTC, so the rows take 23:30 UTC the day before (+2) and 02:30 UTC (+1). An instant such as
  // 00:30 UTC would not come back, since its local time 02:30 occurs twice and is read as standard
  // time.
  struct Case {
    const char* zone;
    DateTime utc;
    DateTime local;
  } cases[] = {
      {kBerlin, Utc(2024, 5, 1, 12, 30), Local(2024, 5, 1, 14, 30)},
      {kBerlin, Utc(2024, 1, 15, 12), Local(2024, 1, 15, 13)},
      {kBerlin, Utc(2024, 10, 26, 23, 30), Local(2024, 10, 27, 1, 30)},
      {kBerlin, Utc(2024, 10, 27, 2, 30), Local(2024, 10, 27, 3, 30)},
      {kNewYork, Utc(2024, 5, 1, 12, 30), Local(2024, 5, 1, 8, 30)},
      {kNewYork, Utc(2024, 1, 1, 2), Local(2023, 12, 31, 21)},
  };
  for (const Case& c : cases) {
    ScopedTimeZone zone(c.zone);
    ExpectSame(c.utc.ToLocalTime(), c.local, c.zone);
    ExpectSame(c.local.ToUniversalTime(), c.utc, c.zone);
    // Converting a value that already has the target kind must change nothing, or a second call
    // would shift it twice.
    ExpectSame(c.utc.ToUniversalTime(), c.utc);
    ExpectSame(c.local.ToLocalTime(), c.local);
  }

  ScopedTimeZone zone(kBerlin);
  // The hour repeated in autumn counts as standard time; the hour skipped in spring gets standard time too.
  ExpectSame(Local(2024, 10, 27, 2, 30).ToUniversalTime(), Utc(2024, 10, 27, 1, 30));
  // 02:30 does not exist on this day. Taken at +1 it becomes 01:30 UTC, which a Berlin clock shows
  // as 03:30, so such a value does not return to itself.
  ExpectSame(Local(2024, 3, 31, 2, 30).ToUniversalTime(), Utc(2024, 3, 31, 1, 30));
  // Unspecified is UTC to ToLocalTime and local to ToUniversalTime.
  ExpectSame(DateTime(2024, 1, 15, 12).ToLocalTime(), Local(2024, 1, 15, 13));
  // The same unspecified noon moves one hour forward in the line above and one hour back here,
  // because each conversion assumes a different source.
  ExpectSame(DateTime(2024, 1, 15, 12).ToUniversalTime(), Utc(2024, 1, 15, 11));
  // Held at the ends of the calendar.
  ExpectSame(DateTime(DateTime::kMaxTicks, DateTimeKind::Utc).ToLocalTime(),
             DateTime(DateTime::kMaxTicks, DateTimeKind::Local));
  // Taking off Berlin's hour would give a tick count below zero, so the result stays at tick 0.
  // The previous check does the same at the upper end.
  ExpectSame(DateTime(0, DateTimeKind::Local).ToUniversalTime(), DateTime(0, DateTimeKind::Utc));
}

TEST(DateTimeTest, ClockReadings) {
  DateTime utc = DateTime::UtcNow();
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  // The two clocks are read one after the other, so a difference of up to two seconds is allowed.
  EXPECT_LE(std::llabs(utc.ToUnixTimeSeconds() - static_cast<std::int64_t>(std::time(nullptr))), 2);
  // Only the kind is compared, because the value depends on the zone of the machine.
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  DateTime today = DateTime::Today();
  EXPECT_EQ(today.Kind(), DateTimeKind::Local);
  EXPECT_EQ(today.TimeOfDay(), TimeSpan::Zero);
}

TEST(DateTimeTest, BinaryFormLayout) {
  ScopedTimeZone zone(kBerlin);
  const std::int64_t ticks = Utc(2024, 5, 1, 12, 30).Ticks();
  EXPECT_EQ(Utc(2024, 5, 1, 12, 30).ToBinary(), 5'250'187'652'427'387'904);  // ticks | 1 << 62
  // An unspecified value sets neither flag bit, so its binary form equals its ticks.
  EXPECT_EQ(DateTime(ticks).ToBinary(), ticks);
  // Local 14:30 summer time is stored as its UTC ticks with bit 63.
  EXPECT_EQ(static_cast<std::uint64_t>(Local(2024, 5, 1, 14, 30).ToBinary()),
            static_cast<std::uint64_t>(ticks) | 0x8000000000000000ULL);
  ExpectSame(DateTime::FromBinary(5'250'187'652'427'387'904), Utc(2024, 5, 1, 12, 30));
}

TEST(DateTimeTest, BinaryFormRoundTripsEveryKind) {
  // SpecifyKind gives these clock readings each kind in turn, so the Local pass reads them in each
  // zone. In Berlin 00:30 on the first day is 30 minutes before the calendar in UTC, and in New
  // York 20:00 on the last day is 01:00 on the day after it. Holding those at the limits, as
  // ToUniversalTime does, would lose the time, so the binary form must carry it across the edge.
  const DateTime samples[] = {
      DateTime::MinValue,
      DateTime::MaxValue,
      DateTime(2024, 5, 1, 12, 30, 0, 0),
      DateTime(2024, 5, 1, 12, 30, 0, 0).AddTicks(1234567),
      DateTime(2024, 1, 15, 23, 59, 59, 999),
      DateTime(2024, 10, 27, 1, 30, 0),  // summer time, the hour before the clocks go back
      DateTime(1, 1, 1, 0, 30, 0),       // local times whose UTC ticks lie before 0001-01-01
      DateTime(9999, 12, 31, 20, 0, 0),  // and after 9999-12-31
  };
  for (const char* name : {kBerlin, kNewYork, "UTC0"}) {
    ScopedTimeZone zone(name);
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
      for (const DateTime& sample : samples) {
        DateTime value = DateTime::SpecifyKind(sample, kind);
        ExpectSame(DateTime::FromBinary(value.ToBinary()), value, std::string(name) + " " + value.ToIso8601());
      }
    }
  }
}

TEST(DateTimeTest, LocalBinaryKeepsTheInstantAcrossTimeZones) {
  std::int64_t stored;
  {
    // The inner block restores the previous zone before the next one is set, as if the value were
    // written on one machine and read on another.
    ScopedTimeZone zone(kBerlin);
    stored = Local(2024, 5, 1, 14, 30).ToBinary();
  }
  ScopedTimeZone zone(kNewYork);
  // 14:30 in Berlin is 12:30 UTC, which is 08:30 in New York in summer.
  ExpectSame(DateTime::FromBinary(stored), Local(2024, 5, 1, 8, 30));
  // MinValue stored in a zone ahead of UTC still reads back inside the calendar behind it.
  std::int64_t minimum;
  {
    // Replaces New York for this block only; the destructor brings New York back for the read
    // below. Midnight in Berlin is one hour before the calendar in UTC and would be six hours
    // before it in New York, so reading holds it at tick 0.
    ScopedTimeZone ahead(kBerlin);
    minimum = DateTime(0, DateTimeKind::Local).ToBinary();
  }
  ExpectSame(DateTime::FromBinary(minimum), DateTime(0, DateTimeKind::Local));
}

TEST(DateTimeTest, BinaryFormRejectsTicksBeyondTheCalendar) {
  constexpr std::uint64_t kMax = DateTime::kMaxTicks;
  // kMaxTicks is below 2^62, so the flag bits can be joined with OR. A Local value may lie past
  // the end by a zone offset, as the round trip above requires, so its rows go two days and more
  // beyond, further than an offset can explain.
  const std::uint64_t cases[] = {
      kMax + 1,
      0x3FFFFFFFFFFFFFFFULL,
      0x4000000000000000ULL | (kMax + 1),
      0x8000000000000000ULL | (kMax + 2 * TimeSpan::kTicksPerDay),
      0x8000000000000000ULL | 0x3000000000000000ULL,
  };
  for (std::uint64_t bits : cases) {
    EXPECT_THROW(DateTime::FromBinary(static_cast<std::int64_t>(bits)), std::out_of_range) << bits;
  }
}

TEST(DateTimeTest, Iso8601Format) {
  ScopedTimeZone zone(kBerlin);
  // The fraction has seven digits, one per tick position, even when it is zero. The suffix carries
  // the kind: Z for Utc, none for Unspecified, and for Local the offset in force on that date,
  // hence +02:00 in May and +01:00 in January.
  struct Case {
    DateTime value;
    const char* text;
  } cases[] = {
      {Utc(2024, 5, 1, 12, 30), "2024-05-01T12:30:00.0000000Z"},
      {DateTime(2024, 5, 1, 12, 30, 0).AddTicks(1234567), "2024-05-01T12:30:00.1234567"},
      {Local(2024, 5, 1, 14, 30), "2024-05-01T14:30:00.0000000+02:00"},
      {Local(2024, 1, 15, 13), "2024-01-15T13:00:00.0000000+01:00"},
      {DateTime::MinValue, "0001-01-01T00:00:00.0000000"},
      {DateTime::MaxValue, "9999-12-31T23:59:59.9999999"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToIso8601(), c.text);
  ScopedTimeZone behind(kNewYork);
  EXPECT_EQ(Local(2024, 1, 15, 7).ToIso8601(), "2024-01-15T07:00:00.0000000-05:00");
}

TEST(DateTimeTest, Iso8601Parse) {
  ScopedTimeZone zone(kBerlin);
  const DateTime base = DateTime(2024, 5, 1, 12, 30, 0);
  // Text with an offset yields a Local value in the current zone: 12:30 at -04:00 is 16:30 UTC and
  // so 18:30 in Berlin. Digits after the seventh round to the nearest tick: .12345678 gives
  // 1234568 ticks, .123456749999 gives 1234567.
  struct Case {
    const char* text;
    DateTime expected;
  } cases[] = {
      {"2024-05-01T12:30:00.0000000Z", Utc(2024, 5, 1, 12, 30)},
      {"2024-05-01T12:30:00Z", Utc(2024, 5, 1, 12, 30)},
      {"2024-05-01T12:30:00.5Z", Utc(2024, 5, 1, 12, 30).AddMilliseconds(500)},
      {"2024-05-01T12:30:00.12345678Z", Utc(2024, 5, 1, 12, 30).AddTicks(1234568)},
      {"2024-05-01T12:30:00.123456749999Z", Utc(2024, 5, 1, 12, 30).AddTicks(1234567)},
      {"2024-05-01T12:30:00", base},
      {"2024-05-01 12:30:00", base},
      {" 2024-05-01T12:30:00\r\n", base},
      {"2024-05-01", DateTime(2024, 5, 1)},
      {"2024-05-01T12:30:00+02:00", Local(2024, 5, 1, 12, 30)},
      {"2024-05-01T12:30:00.0000000-04:00", Local(2024, 5, 1, 18, 30)},
      {"2024-05-01T12:30:00+05:30", Local(2024, 5, 1, 9)},
      {"2024-02-29T00:00:00Z", Utc(2024, 2, 29)},
      {"9999-12-31T23:59:59.9999999", DateTime::MaxValue},
      {"0001-01-01T00:00:00Z", DateTime(0, DateTimeKind::Utc)},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> parsed = DateTime::ParseIso8601(c.text);
    // Ends the test on a failed parse, because the next line dereferences the optional.
    ASSERT_TRUE(parsed) << c.text;
    ExpectSame(*parsed, c.expected, c.text);
  }
}

TEST(DateTimeTest, Iso8601RejectsBadText) {
  ScopedTimeZone zone(kBerlin);
  // Parsing must return an empty optional for all of these and not throw. The escaped bytes end at
  // their null character, so two bytes are read. The last three are well formed but fall outside
  // the calendar, by an offset or by rounding up past the last tick; unlike the conversions,
  // parsing does not hold them at the limit.
  for (const char* text : {"",
                           "2024",
                           "2024-5-1",
                           "2024-13-01",
                           "2024-02-30",
                           "2023-02-29",
                           "0000-01-01",
                           "2024-05-01T",
                           "2024-05-01T12:30",
                           "2024-05-01T24:00:00",
                           "2024-05-01T12:60:00",
                           "2024-05-01T12:30:60",
                           "2024-05-01T12:30:00.",
                           "2024-05-01T12:30:00Zjunk",
                           "2024-05-01T12:30:00+2:00",
                           "2024-05-01T12:30:00+15:00",
                           "2024-05-01T12:30:00+01:60",
                           "2024-05-01T12:30:00+01",
                           "2024-05-01X12:30:00",
                           "\xff\xfe\x00",
                           "0001-01-01T00:00:00+01:00",
                           "9999-12-31T23:59:59-01:00",
                           "9999-12-31T23:59:59.99999999"}) {
    EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
  }
}

TEST(DateTimeTest, Iso8601RoundTrip) {
  for (const char* name : {kBerlin, kNewYork}) {
    ScopedTimeZone zone(name);
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
      // The extreme samples stay a day inside the calendar, because a Local value at the very edge
      // can be written with an offset whose UTC instant is outside, which parsing refuses.
      for (DateTime sample : {DateTime(2024, 5, 1, 12, 30, 0).AddTicks(1234567), DateTime(2024, 12, 31, 23, 59, 59),
                              DateTime(1, 1, 2), DateTime(9999, 12, 30)}) {
        DateTime value = DateTime::SpecifyKind(sample, kind);
        std::optional<DateTime> parsed = DateTime::ParseIso8601(value.ToIso8601());
        ASSERT_TRUE(parsed) << value.ToIso8601();
        ExpectSame(*parsed, value, value.ToIso8601());
      }
    }
  }
}

TEST(DateTimeTest, Rfc1123Format) {
  ScopedTimeZone zone(kBerlin);
  EXPECT_EQ(Utc(2024, 5, 1, 12, 30).ToRfc1123(), "Wed, 01 May 2024 12:30:00 GMT");
  // A Local value is converted to UTC before it is written.
  EXPECT_EQ(Local(2024, 5, 1, 14, 30).ToRfc1123(), "Wed, 01 May 2024 12:30:00 GMT");
  // An Unspecified value is written as it stands, although ToUniversalTime would treat it as
  // local; in Berlin that would print 07:49:37.
  EXPECT_EQ(DateTime(1994, 11, 6, 8, 49, 37).ToRfc1123(), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(DateTime::MinValue.ToRfc1123(), "Mon, 01 Jan 0001 00:00:00 GMT");
}

TEST(DateTimeTest, Rfc1123Parse) {
  // The weekday may be left out, but when present it must match the date. Letter case is ignored,
  // a one-digit day is accepted, and UTC counts as GMT; other zones, two-digit years and missing
  // seconds are refused. An expected nullopt marks text that must not parse.
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  } cases[] = {
      {"Wed, 01 May 2024 12:30:00 GMT", Utc(2024, 5, 1, 12, 30)},
      {"Sun, 06 Nov 1994 08:49:37 GMT", Utc(1994, 11, 6, 8, 49, 37)},
      {"01 May 2024 08:12:31 GMT", Utc(2024, 5, 1, 8, 12, 31)},
      {"wed, 1 may 2024 12:30:00 gmt", Utc(2024, 5, 1, 12, 30)},
      {" Wed, 01 May 2024 12:30:00 UTC\r\n", Utc(2024, 5, 1, 12, 30)},
      {"Thu, 29 Feb 2024 00:00:00 GMT", Utc(2024, 2, 29)},
      {"", std::nullopt},
      {"Tue, 01 May 2024 12:30:00 GMT", std::nullopt},  // 1 May 2024 was a Wednesday
      {"Wed 01 May 2024 12:30:00 GMT", std::nullopt},
      {"Wed, 32 May 2024 12:30:00 GMT", std::nullopt},
      {"Wed, 001 May 2024 12:30:00 GMT", std::nullopt},
      {"Wed, 01 Mai 2024 12:30:00 GMT", std::nullopt},
      {"Wed, 01 May 24 12:30:00 GMT", std::nullopt},
      {"Wed, 01 May 2024 12:30 GMT", std::nullopt},
      {"Wed, 01 May 2024 25:30:00 GMT", std::nullopt},
      {"Wed, 01 May 2024 12:30:00", std::nullopt},
      {"Wed, 01 May 2024 12:30:00 GMT+1", std::nullopt},
      {"Wed, 01 May 2024 12:30:00 PST", std::nullopt},
      {"Wednesday, 01-May-24 12:30:00 GMT", std::nullopt},
      {"Wed, 29 Feb 2023 00:00:00 GMT", std::nullopt},
      {"Fri, 31 Dec 0000 00:00:00 GMT", std::nullopt},
      {"W", std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> parsed = DateTime::ParseRfc1123(c.text);
    // Once both sides agree on having a value, the single test of parsed below covers both
    // dereferences.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) ExpectSame(*parsed, *c.expected, c.text);
  }
}

}  // namespace
}  // namespace engine
