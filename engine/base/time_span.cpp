/*
 * Converts numbers to TimeSpan, does its checked arithmetic and prints it. A span is one signed
 * 64-bit tick count; the From functions all scale a double through Interval, and results that do
 * not fit throw std::overflow_error instead of wrapping.
 */
#include "engine/base/time_span.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

TimeSpan Interval(double value, std::int64_t ticksPerUnit) {
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept NaN.");
  double ticks = value * static_cast<double>(ticksPerUnit);
  // 2^63 is the first double above INT64_MAX; it alone maps to MaxValue rather than overflowing.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  // Infinities are refused here as well. The lower bound is included because -2^63 is itself a
  // valid tick count.
  if (!(ticks <= kTwoTo63 && ticks >= -kTwoTo63)) throw std::overflow_error("TimeSpan overflowed.");
  if (ticks == kTwoTo63) return TimeSpan::MaxValue;
  // The cast cuts towards zero, so part of a tick is dropped for either sign.
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, kTicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, kTicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, kTicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, kTicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, kTicksPerDay); }

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  std::int64_t sum;
  // The builtin reports whether the sum fits; a plain signed addition that overflowed would be
  // undefined and could not be tested afterwards.
  if (__builtin_add_overflow(a._ticks, b._ticks, &sum)) throw std::overflow_error("TimeSpan overflowed.");
  return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  std::int64_t difference;
  if (__builtin_sub_overflow(a._ticks, b._ticks, &difference)) {
    throw std::overflow_error("TimeSpan overflowed.");
  }
  return TimeSpan(difference);
}

TimeSpan operator-(TimeSpan a) {
  // Its magnitude, 2^63, is one more than INT64_MAX.
  if (a._ticks == INT64_MIN) throw std::overflow_error("The negation of TimeSpan.MinValue overflows.");
  return TimeSpan(-a._ticks);
}

std::string TimeSpan::ToString() const {
  // The magnitude as unsigned, so that MinValue has one too.
  std::uint64_t magnitude = _ticks < 0 ? 0 - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
  std::uint64_t days = magnitude / kTicksPerDay;
  std::uint64_t rest = magnitude % kTicksPerDay;
  // The rest is less than a day, so hours need no modulo, while minutes and seconds do: 90 seconds
  // gives 1 and 30.
  unsigned hours = static_cast<unsigned>(rest / kTicksPerHour);
  unsigned minutes = static_cast<unsigned>(rest / kTicksPerMinute % 60);
  unsigned seconds = static_cast<unsigned>(rest / kTicksPerSecond % 60);
  unsigned fraction = static_cast<unsigned>(rest % kTicksPerSecond);

  char buffer[48];
  int n = 0;
  if (_ticks < 0) buffer[n++] = '-';
  // Days and fraction appear only when not zero, so minus 90 seconds prints as "-00:01:30".
  if (days != 0) n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", static_cast<unsigned long long>(days));
  n += std::snprintf(buffer + n, sizeof buffer - n, "%02u:%02u:%02u", hours, minutes, seconds);
  if (fraction != 0) n += std::snprintf(buffer + n, sizeof buffer - n, ".%07u", fraction);
  return std::string(buffer, static_cast<std::size_t>(n));
}

}  // namespace engine
