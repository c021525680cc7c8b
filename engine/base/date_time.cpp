/*
 * Converts between a single count of 100 ns ticks and calendar fields, time zones, Unix time, a
 * 64-bit binary form and two text forms. DateToTicks and DateOf are the two directions of the
 * calendar arithmetic, and the parts, month arithmetic and text functions are built on them.
 * Public entry points check their input and throw, while the parsers return nullopt; after that,
 * results are built with the Unchecked constructor, so the range 0 to kMaxTicks must already hold
 * there. Conversions that a zone offset may push past an end clamp instead.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
constexpr std::int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
constexpr std::int64_t kMaxTicks = DateTime::kMaxTicks;
constexpr std::uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr std::uint64_t kUtcMask = 0x4000000000000000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
// This is 2^62, one more than kTicksMask. Added to a slightly negative UTC count it gives a
// positive number that still fits in the low 62 bits and lies far above kMaxTicks.
constexpr std::int64_t kTicksCeiling = 0x4000000000000000LL;

// Entry m - 1 holds the days before month m and entry m the days through its end, so their
// difference is the month's length. For March that is 90 - 59 = 31.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// The order must follow the DayOfWeek values, Sunday first, since those values index this table
// and are compared with the index that Name returns.
constexpr const char* kDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const int* DaysToMonth(int year) { return Leap(year) ? kDaysToMonth366 : kDaysToMonth365; }

bool ValidDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  const int* days = DaysToMonth(year);
  return day <= days[month] - days[month - 1];
}

// Caller has checked the date.
std::int64_t DateToTicks(int year, int month, int day) {
  std::int64_t y = year - 1;
  // Counts the days before the date, with a leap day for each leap year already completed. For
  // 2024-01-01, y is 2023: 738395 + 505 - 20 + 5 = 738885 days.
  std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
  return n * kTicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
  return (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond;
}

struct CivilDate {
  int year, month, day, dayOfYear;  // dayOfYear from 0
};

// Peels off cycles of 400, 100, 4 and 1 years, which have 146097, 36524, 1461 and 365 days. For
// 2024-05-01 the day number is 739006: five 400-year cycles leave 8521, no century, five 4-year
// cycles leave 1216, and three years leave 121. The year is 2000 + 20 + 3 + 1 = 2024. The month
// guess is 121 / 32 + 1 = 4, which moves to 5 because 121 days lie before May, and the day is 1.
// Ticks must not be negative.
CivilDate DateOf(std::int64_t ticks) {
  int n = static_cast<int>(ticks / kTicksPerDay);
  int y400 = n / 146097;
  n -= y400 * 146097;
  int y100 = n / 36524;
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * 36524;
  int y4 = n / 1461;
  n -= y4 * 1461;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * 365;
  int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  const int* days = DaysToMonth(year);
  int month = (n >> 5) + 1;  // a first guess never past the right month, as no month has 32 days
  while (n >= days[month]) ++month;
  return {year, month, n - days[month - 1] + 1, n};
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // C++ division truncates toward zero, so a negative quotient with a remainder needs one less: -1
  // / 10 gives 0, but the floor is -1.
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t Clamp(std::int64_t ticks) { return ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks; }

// ---- The machine's time zone, through the C library ----

struct ZoneOffset {
  std::int64_t ticks;
  bool daylight;
};

ZoneOffset OffsetAtUtc(std::int64_t utcTicks) {
  // Floored so that an instant half a second before 1970 falls in second -1, not in second 0.
  std::time_t t = static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::kUnixEpochTicks, kTicksPerSecond));
  std::tm local{};
  // When the C library cannot convert the time, the zone counts as UTC without daylight saving.
  if (localtime_r(&t, &local) == nullptr) return {0, false};
  return {static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond, local.tm_isdst > 0};
}

// The offset that applies to a wall-clock reading. An hour repeated when the clocks go back is taken
// as standard time; an hour skipped when they go forward gets the standard offset too.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
  // Takes the offsets a day before and a day after as candidates, then checks whether each still
  // applies at the UTC instant it leads to.
  ZoneOffset before = OffsetAtUtc(localTicks - kTicksPerDay);
  ZoneOffset after = OffsetAtUtc(localTicks + kTicksPerDay);
  bool beforeFits = OffsetAtUtc(localTicks - before.ticks).ticks == before.ticks;
  bool afterFits = OffsetAtUtc(localTicks - after.ticks).ticks == after.ticks;
  // Both fit in a repeated hour. Say the offset drops from +2 to +1 at 01:00 UTC: 02:30 is 00:30
  // UTC with +2 or 01:30 UTC with +1, and the standard offset +1 is chosen.
  if (beforeFits && afterFits && before.ticks != after.ticks) {
    return before.daylight && !after.daylight ? after.ticks : before.ticks;
  }
  if (beforeFits) return before.ticks;
  if (afterFits) return after.ticks;
  // Neither fits in a skipped hour. If the offset rises from +1 to +2 at 01:00 UTC, 02:30 with +1
  // leads to 01:30 UTC, where +2 applies, and with +2 to 00:30 UTC, where +1 applies. The result
  // is +1.
  return before.daylight && !after.daylight ? after.ticks : before.ticks;
}

// ---- Text ----

class Reader {
 public:
  // Reads forward through a view, so the text must outlive the reader. White space at both ends is
  // cut here, which lets AtEnd succeed despite trailing blanks.
  explicit Reader(std::string_view text) : _text(text) {
    while (!_text.empty() && IsSpace(_text.front())) _text.remove_prefix(1);
    while (!_text.empty() && IsSpace(_text.back())) _text.remove_suffix(1);
  }

  bool AtEnd() const { return _at == _text.size(); }
  // The '\0' at the end matches no digit, sign or space, so loops that peek stop there without a
  // test of their own.
  char Peek() const { return AtEnd() ? '\0' : _text[_at]; }
  bool Take(char c) {
    if (AtEnd() || _text[_at] != c) return false;
    ++_at;
    return true;
  }
  bool TakeSpaces() {
    std::size_t start = _at;
    while (Peek() == ' ') ++_at;
    return _at > start;
  }
  bool Digits(int count, int& out) { return Digits(count, count, out); }
  // From fewest to most digits, as many as there are.
  bool Digits(int fewest, int most, int& out) {
    // Digits are consumed even when there are too few of them, so after a false result the
    // position has moved and the parse has to be given up.
    int value = 0;
    int count = 0;
    for (char c = Peek(); count < most && c >= '0' && c <= '9'; c = Peek()) {
      value = value * 10 + (c - '0');
      ++count;
      ++_at;
    }
    out = value;
    return count >= fewest;
  }
  // Three letters matched against names without regard to case; gives the index or -1.
  int Name(const char* const* names, int count) {
    // The subtraction is unsigned but cannot wrap, as _at does not pass the end of the text.
    if (_text.size() - _at < 3) return -1;
    for (int i = 0; i < count; ++i) {
      bool same = true;
      for (int j = 0; j < 3; ++j) same = same && Lower(_text[_at + j]) == Lower(names[i][j]);
      if (same) {
        _at += 3;
        return i;
      }
    }
    return -1;
  }
  bool Word(std::string_view word) {
    if (_text.size() - _at < word.size()) return false;
    for (std::size_t j = 0; j < word.size(); ++j) {
      if (Lower(_text[_at + j]) != Lower(word[j])) return false;
    }
    _at += word.size();
    return true;
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

  std::string_view _text;
  std::size_t _at = 0;
};

// Each field needs exactly two digits. Both 24:00:00 and a leap second written as 60 are refused.
bool ReadTime(Reader& in, int& hour, int& minute, int& second) {
  return in.Digits(2, hour) && in.Take(':') && in.Digits(2, minute) && in.Take(':') && in.Digits(2, second) &&
         hour <= 23 && minute <= 59 && second <= 59;
}

}  // namespace

// ---- Construction ----

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
  if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("Ticks must lie between MinValue and MaxValue.");
  // A cast can put any integer into the enum, so the value itself is checked.
  if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local) {
    throw std::invalid_argument("Invalid DateTimeKind.");
  }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(0, kind) {
  // This check has to come before DateToTicks, which uses the month as a table index without
  // testing it. The delegated constructor has already checked the kind.
  if (!ValidDate(year, month, day)) throw std::out_of_range("Year, month and day do not form a date.");
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw std::out_of_range("Hour, minute and second do not form a time of day.");
  }
  if (millisecond < 0 || millisecond > 999) throw std::out_of_range("Millisecond must lie between 0 and 999.");
  _ticks =
      DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime DateTime::UtcNow() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(Unchecked{}, Clamp(kUnixEpochTicks + sinceEpoch.count()), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

// Only the label changes and the ticks stay as they are. The public constructor is used so that a
// bad kind throws.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999) throw std::out_of_range("Year must lie between 1 and 9999.");
  if (month < 1 || month > 12) throw std::out_of_range("Month must lie between 1 and 12.");
  const int* days = DaysToMonth(year);
  return days[month] - days[month - 1];
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw std::out_of_range("Year must lie between 1 and 9999.");
  return Leap(year);
}

// ---- Parts ----

int DateTime::Year() const { return DateOf(_ticks).year; }
int DateTime::Month() const { return DateOf(_ticks).month; }
int DateTime::Day() const { return DateOf(_ticks).day; }
int DateTime::DayOfYear() const { return DateOf(_ticks).dayOfYear + 1; }

engine::DayOfWeek DateTime::DayOfWeek() const {
  return static_cast<engine::DayOfWeek>((_ticks / kTicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}

DateTime DateTime::Date() const { return DateTime(Unchecked{}, _ticks - _ticks % kTicksPerDay, _kind); }

// ---- Time zones ----

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // The clamp matters near the ends: 0001-01-01 00:00 in a zone two hours ahead would be negative
  // in UTC and becomes 0.
  return DateTime(Unchecked{}, Clamp(_ticks - OffsetAtLocal(_ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return DateTime(Unchecked{}, Clamp(_ticks + OffsetAtUtc(_ticks).ticks), DateTimeKind::Local);
}

// ---- Arithmetic ----

DateTime DateTime::AddTicks(std::int64_t value) const {
  // Both bounds are computed without overflow since _ticks lies in 0..kMaxTicks.
  if (value < -_ticks || value > kMaxTicks - _ticks) {
    throw std::out_of_range("The added or subtracted value results in an unrepresentable DateTime.");
  }
  return DateTime(Unchecked{}, _ticks + value, _kind);
}

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

DateTime DateTime::Subtract(TimeSpan value) const {
  std::int64_t v = value.Ticks();
  // Compared directly instead of calling AddTicks(-v), because negating the smallest 64-bit value
  // would overflow.
  if (v > _ticks || v < _ticks - kMaxTicks) {
    throw std::out_of_range("The added or subtracted value results in an unrepresentable DateTime.");
  }
  return DateTime(Unchecked{}, _ticks - v, _kind);
}

DateTime DateTime::AddUnits(double value, std::int64_t ticksPerUnit) const {
  // NaN needs its own test, since it compares false with the bound below; infinities are caught
  // there.
  if (std::isnan(value)) throw std::invalid_argument("DateTime does not accept NaN.");
  // Beyond this bound no result can be in range, and below it the products cannot overflow.
  double bound = static_cast<double>(kMaxTicks / ticksPerUnit + 1);
  if (std::fabs(value) > bound) {
    throw std::out_of_range("The added or subtracted value results in an unrepresentable DateTime.");
  }
  // Whole units and the fraction apart, so large values keep their tick precision.
  double whole = std::trunc(value);
  // AddDays(1.5) adds 864,000,000,000 ticks for the whole day and 432,000,000,000 for the half.
  // The fraction has the sign of the value, so -1.5 splits into -1 and -0.5.
  std::int64_t ticks = static_cast<std::int64_t>(whole) * ticksPerUnit +
                       static_cast<std::int64_t>((value - whole) * static_cast<double>(ticksPerUnit));
  return AddTicks(ticks);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddUnits(value, TimeSpan::kTicksPerMillisecond); }
DateTime DateTime::AddSeconds(double value) const { return AddUnits(value, TimeSpan::kTicksPerSecond); }
DateTime DateTime::AddMinutes(double value) const { return AddUnits(value, TimeSpan::kTicksPerMinute); }
DateTime DateTime::AddHours(double value) const { return AddUnits(value, TimeSpan::kTicksPerHour); }
DateTime DateTime::AddDays(double value) const { return AddUnits(value, kTicksPerDay); }

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) throw std::out_of_range("Months must lie between -120000 and 120000.");
  CivilDate date = DateOf(_ticks);
  int index = date.month - 1 + months;  // months since January of this year
  // Division is made to round down for negative indexes. March minus 5 months gives index -3: the
  // year changes by -14 / 12 = -1 and the month is 12 + (-2 % 12) = 10, October of the year
  // before.
  int year = date.year + (index >= 0 ? index / 12 : (index - 11) / 12);
  int month = index >= 0 ? index % 12 + 1 : 12 + (index + 1) % 12;
  if (year < 1 || year > 9999) {
    throw std::out_of_range("The added or subtracted value results in an unrepresentable DateTime.");
  }
  int day = std::min(date.day, DaysInMonth(year, month));
  // The time of day is carried over unchanged; only the date part is rebuilt.
  return DateTime(Unchecked{}, DateToTicks(year, month, day) + _ticks % kTicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
  // This limit keeps years * 12 within the 120000 months that AddMonths accepts. February 29 lands
  // on February 28 when the target year is not a leap year.
  if (years < -10000 || years > 10000) throw std::out_of_range("Years must lie between -10000 and 10000.");
  return AddMonths(years * 12);
}

// ---- Unix time ----

std::int64_t DateTime::ToUnixTimeSeconds() const {
  std::int64_t utc = _kind == DateTimeKind::Local ? ToUniversalTime()._ticks : _ticks;
  // Ticks are not negative, so dividing before subtracting the epoch rounds down. Half a second
  // before 1970 gives -1; subtracting first would truncate it to 0.
  return utc / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
  std::int64_t utc = _kind == DateTimeKind::Local ? ToUniversalTime()._ticks : _ticks;
  return utc / TimeSpan::kTicksPerMillisecond - kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
  constexpr std::int64_t kMin = -kUnixEpochTicks / kTicksPerSecond;
  constexpr std::int64_t kMax = kMaxTicks / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond;
  // Checked before the multiplication below, which could otherwise overflow.
  if (seconds < kMin || seconds > kMax) throw std::out_of_range("Unix time seconds out of range.");
  return DateTime(Unchecked{}, kUnixEpochTicks + seconds * kTicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
  constexpr std::int64_t kPerMs = TimeSpan::kTicksPerMillisecond;
  constexpr std::int64_t kMin = -kUnixEpochTicks / kPerMs;
  constexpr std::int64_t kMax = kMaxTicks / kPerMs - kUnixEpochTicks / kPerMs;
  // As with seconds, the range test comes first so that the product stays within 64 bits.
  if (milliseconds < kMin || milliseconds > kMax) throw std::out_of_range("Unix time milliseconds out of range.");
  return DateTime(Unchecked{}, kUnixEpochTicks + milliseconds * kPerMs, DateTimeKind::Utc);
}

// ---- Binary form ----

std::int64_t DateTime::ToBinary() const {
  if (_kind == DateTimeKind::Local) {
    // A local time before the zone's offset reaches 0001-01-01 UTC wraps below the ceiling; FromBinary
    // unwraps it.
    std::int64_t utc = _ticks - OffsetAtLocal(_ticks);
    // The UTC value is left unclamped so that a local time at the edge can be restored. Two hours
    // below zero is stored as 2^62 - 72,000,000,000.
    if (utc < 0) utc += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalMask);
  }
  std::uint64_t kindBits = _kind == DateTimeKind::Utc ? kUtcMask : 0;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(_ticks) | kindBits);
}

DateTime DateTime::FromBinary(std::int64_t data) {
  std::uint64_t bits = static_cast<std::uint64_t>(data);
  if ((bits & kLocalMask) != 0) {
    std::int64_t utc = static_cast<std::int64_t>(bits & ~kLocalMask);
    // Values in the last day below 2^62 can only be wrapped negatives, since kMaxTicks plus a day
    // is far smaller.
    if (utc > kTicksCeiling - kTicksPerDay) utc -= kTicksCeiling;
    // A day of slack on both sides admits local times whose UTC instant lies just outside the
    // calendar.
    if (utc < -kTicksPerDay || utc > kMaxTicks + kTicksPerDay) {
      throw std::out_of_range("The binary data does not hold a valid DateTime.");
    }
    // Offsets stay below a day, so the sum cannot overflow; a value at the edge that a change of time
    // zone pushed out of range is held at the edge rather than lost.
    std::int64_t local = utc + OffsetAtUtc(Clamp(utc)).ticks;
    return DateTime(Unchecked{}, Clamp(local), DateTimeKind::Local);
  }
  std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (ticks > kMaxTicks) throw std::out_of_range("The binary data does not hold a valid DateTime.");
  DateTimeKind kind = (bits & kUtcMask) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified;
  return DateTime(Unchecked{}, ticks, kind);
}

// ---- Text ----

std::string DateTime::ToIso8601() const {
  CivilDate date = DateOf(_ticks);
  char buffer[48];
  int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", date.year, date.month, date.day,
                        Hour(), Minute(), Second(), static_cast<int>(_ticks % kTicksPerSecond));
  if (_kind == DateTimeKind::Utc) {
    // Overwrites the terminating zero, which is harmless because the string is built from the
    // length n.
    buffer[n++] = 'Z';
  } else if (_kind == DateTimeKind::Local) {
    std::int64_t offsetMinutes = OffsetAtLocal(_ticks) / TimeSpan::kTicksPerMinute;
    char sign = offsetMinutes < 0 ? '-' : '+';
    // The sign is taken off first, as hours alone would lose it: -30 minutes must print as -00:30,
    // and -210 as -03:30.
    if (offsetMinutes < 0) offsetMinutes = -offsetMinutes;
    n += std::snprintf(buffer + n, sizeof buffer - n, "%c%02d:%02d", sign, static_cast<int>(offsetMinutes / 60),
                       static_cast<int>(offsetMinutes % 60));
  }
  return std::string(buffer, static_cast<std::size_t>(n));
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  Reader in(text);
  int year, month, day;
  if (!in.Digits(4, year) || !in.Take('-') || !in.Digits(2, month) || !in.Take('-') || !in.Digits(2, day) ||
      !ValidDate(year, month, day)) {
    return std::nullopt;
  }
  std::int64_t ticks = DateToTicks(year, month, day);
  // A date alone means midnight with no kind.
  if (in.AtEnd()) return DateTime(Unchecked{}, ticks, DateTimeKind::Unspecified);

  int hour, minute, second;
  if (!(in.Take('T') || in.Take(' ')) || !ReadTime(in, hour, minute, second)) return std::nullopt;
  ticks += TimeToTicks(hour, minute, second);
  if (in.Take('.')) {
    // Seven digits are ticks; an eighth rounds, any further are dropped.
    std::int64_t fraction = 0;
    int digits = 0;
    bool roundUp = false;
    for (char c = in.Peek(); c >= '0' && c <= '9'; c = in.Peek()) {
      // For ".12345678" the first seven digits give 1234567 and the 8 rounds it up to 1234568.
      if (digits < 7) fraction = fraction * 10 + (c - '0');
      if (digits == 7) roundUp = c >= '5';
      ++digits;
      in.Take(c);
    }
    if (digits == 0) return std::nullopt;
    // Shorter fractions are scaled to ticks: ".5" becomes 5,000,000, half a second.
    for (int i = digits; i < 7; ++i) fraction *= 10;
    ticks += fraction + (roundUp ? 1 : 0);  // may carry into the next day, even past MaxValue
  }

  DateTimeKind kind = DateTimeKind::Unspecified;
  std::int64_t offset = 0;
  if (in.Take('Z')) {
    kind = DateTimeKind::Utc;
  } else if (in.Peek() == '+' || in.Peek() == '-') {
    bool negative = in.Peek() == '-';
    in.Take(in.Peek());
    int offsetHours, offsetMinutes;
    // Offsets up to 14:00 in either direction are accepted.
    if (!in.Digits(2, offsetHours) || !in.Take(':') || !in.Digits(2, offsetMinutes) || offsetMinutes > 59 ||
        offsetHours * 60 + offsetMinutes > 14 * 60) {
      return std::nullopt;
    }
    offset = (offsetHours * 60LL + offsetMinutes) * TimeSpan::kTicksPerMinute;
    if (negative) offset = -offset;
    kind = DateTimeKind::Local;
  }
  if (!in.AtEnd()) return std::nullopt;

  // The offset is subtracted to reach UTC: 12:30+02:00 is 10:30. The range is tested only now,
  // since the rounding carry or the offset may have crossed an end.
  std::int64_t utcOrPlain = ticks - offset;
  if (utcOrPlain < 0 || utcOrPlain > kMaxTicks) return std::nullopt;
  // The value is labelled Utc first because ToLocalTime returns a Local value unchanged. The
  // resulting hour can therefore differ from the one in the text.
  if (kind == DateTimeKind::Local) return DateTime(Unchecked{}, utcOrPlain, DateTimeKind::Utc).ToLocalTime();
  return DateTime(Unchecked{}, utcOrPlain, kind);
}

std::string DateTime::ToRfc1123() const {
  // An unspecified value is printed as if it were UTC, and fractions of a second are dropped.
  DateTime utc = _kind == DateTimeKind::Local ? ToUniversalTime() : *this;
  CivilDate date = DateOf(utc._ticks);
  char buffer[40];
  int n = std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d GMT",
                        kDayNames[static_cast<int>(utc.DayOfWeek())], date.day, kMonthNames[date.month - 1], date.year,
                        utc.Hour(), utc.Minute(), utc.Second());
  return std::string(buffer, static_cast<std::size_t>(n));
}

std::optional<DateTime> DateTime::ParseRfc1123(std::string_view text) {
  Reader in(text);
  int dayName = -1;
  // Text that does not start with a digit must start with a day name and a comma. Empty text takes
  // this path too and fails in Name.
  if (in.Peek() < '0' || in.Peek() > '9') {
    dayName = in.Name(kDayNames, 7);
    if (dayName < 0 || !in.Take(',')) return std::nullopt;
    in.TakeSpaces();
  }
  int day, year, hour, minute, second;
  if (!in.Digits(1, 2, day) || !in.TakeSpaces()) return std::nullopt;
  // Name gives -1 for no match, so 0 here means an unknown month. Only three letters are consumed,
  // and a full name such as "August" fails at the space required next.
  int month = in.Name(kMonthNames, 12) + 1;
  if (month == 0 || !in.TakeSpaces() || !in.Digits(4, year) || !in.TakeSpaces() ||
      !ReadTime(in, hour, minute, second) || !in.TakeSpaces() || !(in.Word("GMT") || in.Word("UTC")) || !in.AtEnd() ||
      !ValidDate(year, month, day)) {
    return std::nullopt;
  }
  DateTime result(Unchecked{}, DateToTicks(year, month, day) + TimeToTicks(hour, minute, second), DateTimeKind::Utc);
  // The weekday can be checked only once the date is complete. 1970-01-01 was a Thursday, so "Fri,
  // 01 Jan 1970 00:00:00 GMT" is refused.
  if (dayName >= 0 && dayName != static_cast<int>(result.DayOfWeek())) return std::nullopt;
  return result;
}

}  // namespace engine
