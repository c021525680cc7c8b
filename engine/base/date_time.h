// A calendar date and time: 100 ns ticks since 0001-01-01 00:00 of the proleptic Gregorian calendar
// and a kind that tells whether the ticks are UTC, local time or unspecified.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/time_span.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  static const DateTime MinValue;
  static const DateTime MaxValue;
  static const DateTime UnixEpoch;  // 1970-01-01 00:00 UTC

  constexpr DateTime() = default;
  // Ticks outside 0..kMaxTicks throw std::out_of_range, a kind outside the enum std::invalid_argument.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Fields outside the calendar (month 13, February 30, hour 24...) throw std::out_of_range.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();  // local midnight, kind Local
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

  static int DaysInMonth(int year, int month);  // std::out_of_range outside years 1-9999, months 1-12
  static bool IsLeapYear(int year);             // std::out_of_range outside years 1-9999

  constexpr std::int64_t Ticks() const { return _ticks; }
  constexpr DateTimeKind Kind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerHour % 24); }
  int Minute() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerMillisecond % 1000); }
  engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

  // Unspecified is taken as local by ToUniversalTime and as UTC by ToLocalTime; a result beyond
  // MinValue or MaxValue is clamped to it. Both go through the C library's time zone rules.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Every result outside MinValue..MaxValue throws std::out_of_range; the kind is kept.
  // Fractional amounts keep full tick precision (truncated toward zero); NaN throws std::invalid_argument.
  DateTime Add(TimeSpan value) const;
  DateTime AddTicks(std::int64_t value) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // A day past the end of the target month becomes its last day (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;
  DateTime Subtract(TimeSpan value) const;

  // Unix time of the instant; a Local value is converted to UTC first, the other kinds are taken as UTC.
  std::int64_t ToUnixTimeSeconds() const;
  std::int64_t ToUnixTimeMilliseconds() const;
  // UTC results; values beyond years 1-9999 throw std::out_of_range.
  static DateTime FromUnixTimeSeconds(std::int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

  // The 64-bit form kept in save files: ticks in the low 62 bits, bit 62 for UTC, and bit 63 for a
  // local time, which is stored as its UTC ticks so that it reads back right in another time zone.
  std::int64_t ToBinary() const;
  // Ticks that do not form a date throw std::out_of_range.
  static DateTime FromBinary(std::int64_t data);

  // Round-trip text: "2024-05-01T12:30:00.0000000Z" for UTC, "...0000000+02:00" (the offset of that
  // moment) for local time, no suffix for unspecified.
  std::string ToIso8601() const;
  // Accepts "yyyy-MM-dd", and "yyyy-MM-ddTHH:mm:ss" with optional fraction digits and an optional
  // "Z" (gives UTC) or "+hh:mm"/"-hh:mm" (gives the machine's local time of that instant).
  static std::optional<DateTime> ParseIso8601(std::string_view text);
  // The HTTP date form, "Tue, 01 May 2024 12:30:00 GMT"; a local value is converted to UTC first.
  std::string ToRfc1123() const;
  // Kind Utc. The day name is optional but must match the date when given.
  static std::optional<DateTime> ParseRfc1123(std::string_view text);

  friend DateTime operator+(DateTime date, TimeSpan span) { return date.Add(span); }
  friend DateTime operator-(DateTime date, TimeSpan span) { return date.Subtract(span); }
  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

  // By ticks alone: a UTC and a local value with equal ticks compare equal.
  friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
  friend constexpr std::weak_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

 private:
  struct Unchecked {};
  constexpr DateTime(Unchecked, std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}
  DateTime AddUnits(double value, std::int64_t ticksPerUnit) const;

  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{DateTime::Unchecked{}, 0, DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::MaxValue{DateTime::Unchecked{}, DateTime::kMaxTicks, DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::Unchecked{}, DateTime::kUnixEpochTicks, DateTimeKind::Utc};

}  // namespace engine
