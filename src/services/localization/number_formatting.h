// The fixed decorations around a localised number and the choices of date and time-span texts.
#pragma once

#include <cstdint>

namespace isle {

// The decoration is the same in every language: TimesX "x{0}", XTimes "{0}x", PlusX "+{0}",
// XPlus "{0}+", PlusPercentage "+{0}%", MinusX "-{0}", XMinus "{0}-".
enum class NumberFormatting : std::int32_t {
  None = 0,
  TimesX = 1,
  XTimes = 2,
  PlusX = 3,
  XPlus = 4,
  PlusPercentage = 5,
  MinusX = 6,
  XMinus = 7
};

// Date: the culture's short date; DateHourMinute: "dd MMM yyyy H:mm"; MonthYear: "MMMM yyyy".
enum class DateFormatting : std::int32_t { Date = 0, DateHourMinute = 1, MonthYear = 2 };

// The largest number of parts (days, hours, minutes, seconds) a time-span text shows.
enum class TimeSpanFormatting : std::int32_t { OnePart = 1, TwoParts = 2, ThreeParts = 3, FourParts = 4 };

}  // namespace isle
