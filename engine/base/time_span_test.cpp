#include "engine/base/time_span.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/format.h"

namespace engine {
namespace {

TEST(TimeSpanTest, FromUnitsKeepsTickPrecisionAndTruncates) {
  struct Case {
    TimeSpan (*from)(double);
    double value;
    std::int64_t ticks;
  } cases[] = {
      {TimeSpan::FromMilliseconds, 1.5, 15'000},
      {TimeSpan::FromMilliseconds, 0.00019, 1},  // 1.9 ticks
      {TimeSpan::FromMilliseconds, -0.00019, -1},
      {TimeSpan::FromSeconds, 0.5, 5'000'000},
      {TimeSpan::FromMinutes, -2.25, -1'350'000'000},
      {TimeSpan::FromHours, 1.5, 54'000'000'000},
      {TimeSpan::FromDays, 1.0 / 3.0, 288'000'000'000},
      // The last doubles that still fit: 2^63 itself gives MaxValue.
      {TimeSpan::FromMilliseconds, 922337203685477.625, INT64_MAX},
      {TimeSpan::FromMilliseconds, -922337203685477.625, INT64_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(c.from(c.value).Ticks(), c.ticks) << c.value;
}

TEST(TimeSpanTest, FromUnitsRejectsWhatDoesNotFit) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (double value : {922337203685477.75, -922337203685477.75, 1e300, kInf, -kInf}) {
    EXPECT_THROW(TimeSpan::FromMilliseconds(value), std::overflow_error) << value;
  }
  EXPECT_THROW(TimeSpan::FromDays(1.1e8), std::overflow_error);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
}

TEST(TimeSpanTest, ComponentsCarryTheSign) {
  TimeSpan span = -(TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                    TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5));
  EXPECT_EQ(span.Days(), -1);
  EXPECT_EQ(span.Hours(), -2);
  EXPECT_EQ(span.Minutes(), -3);
  EXPECT_EQ(span.Seconds(), -4);
  EXPECT_EQ(span.Milliseconds(), -5);
  TimeSpan half = TimeSpan::FromHours(36);
  EXPECT_DOUBLE_EQ(half.TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(half.TotalHours(), 36);
  EXPECT_DOUBLE_EQ(half.TotalMinutes(), 2160);
  EXPECT_DOUBLE_EQ(half.TotalSeconds(), 129600);
  EXPECT_DOUBLE_EQ(half.TotalMilliseconds(), 129600000);
  EXPECT_DOUBLE_EQ(TimeSpan(1).TotalMilliseconds(), 0.0001);
}

TEST(TimeSpanTest, ArithmeticOverflowThrows) {
  EXPECT_EQ((TimeSpan::FromSeconds(3) - TimeSpan::FromSeconds(5)).Ticks(), -20'000'000);
  EXPECT_LT(TimeSpan::MinValue, TimeSpan::Zero);
  EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
  EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
  EXPECT_EQ((-TimeSpan::MaxValue).Ticks(), INT64_MIN + 1);
}

TEST(TimeSpanTest, ToStringForm) {
  struct Case {
    std::int64_t ticks;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},
      {1, "00:00:00.0000001"},
      {TimeSpan::kTicksPerHour * 23 + TimeSpan::kTicksPerSecond * 59, "23:00:59"},
      {-(TimeSpan::kTicksPerDay + 2 * TimeSpan::kTicksPerHour + 3 * TimeSpan::kTicksPerMinute +
         4 * TimeSpan::kTicksPerSecond + 5 * TimeSpan::kTicksPerMillisecond),
       "-1.02:03:04.0050000"},
      {INT64_MAX, "10675199.02:48:05.4775807"},
      {INT64_MIN, "-10675199.02:48:05.4775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeSpan(c.ticks).ToString(), c.text);
  EXPECT_EQ(Format("took {0}", TimeSpan::FromSeconds(90)), "took 00:01:30");
}

}  // namespace
}  // namespace engine
