/*
 * Writes raw numbers, dates and durations in the culture of the translation context. The
 * constructors with a number format parse it at once, so a bad format fails where the value is
 * made and AppendTo can reuse the pattern. Floating values first become plain decimal text and are
 * then laid out by the culture; percentages and durations also go through translated patterns.
 * Equality compares the stored values and options, not the written text, and ToString gives a
 * debug text that needs no culture.
 */
#include "src/services/localization/localized_numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/base/format.h"
#include "src/services/localization/composite_format.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/localization_tables.h"

namespace isle {

namespace {

// Turns an unparsable format into std::invalid_argument, which leaves the constructors below
// without an object.
NumberPattern PatternOf(const std::string& format) {
  std::optional<NumberPattern> pattern = NumberPattern::Parse(format);
  if (!pattern) throw std::invalid_argument("The number format '" + format + "' is not supported (Parameter 'format')");
  return *pattern;
}

// The shortest plain decimal text that reads back as the value, so 0.1f is written from "0.1".
template <class T>
void AppendNumber(std::string& out, T value, const NumberPattern& pattern, const CultureInfo& info) {
  // NaN and the infinities have no decimal digits to lay out, so they go to the culture's overload
  // for doubles.
  if (!std::isfinite(value)) {
    out += info.FormatNumber(static_cast<double>(value), pattern);
    return;
  }
  // Large enough for a finite double in fixed notation: the longest, near 1e-308 with 17 digits,
  // needs fewer than 330 characters.
  std::array<char, 400> digits;
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  if (error != std::errc()) {
    out += info.FormatNumber(static_cast<double>(value), pattern);
    return;
  }
  // Rounding starts from the decimal text. The double 1.005 lies slightly below 1.005 in binary,
  // but its shortest text is "1.005", which gives 1.01 with two decimals.
  out += info.FormatNumber(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())), pattern);
}

template <class T>
bool SameNumber(T a, T b) {
  // NaN differs from itself under ==, so without the second test a localised NaN would not equal
  // its own copy.
  return a == b || (std::isnan(a) && std::isnan(b));
}

// Fills a translated pattern with texts, reporting a pattern that does not fit.
void AppendFilled(std::string& out, const std::string& pattern, std::span<const std::string> arguments) {
  if (std::optional<std::string> problem = AppendCompositeFormat(out, pattern, arguments)) {
    localization_detail::ReportBadFormat(pattern, *problem);
  }
}

// Looks up the unit's translated pattern and puts the count at its "{0}". std::to_string adds no
// group separators, so 1500 goes in as "1500".
void AppendPart(std::string& out, std::string_view key, std::int32_t count, const TranslationContext& context) {
  std::string pattern;
  localization_detail::AppendKey(pattern, key, context);
  const std::array<std::string, 1> arguments{std::to_string(count)};
  AppendFilled(out, pattern, arguments);
}

}  // namespace

void RawIntegerString::AppendTo(std::string& out, const TranslationContext& context) const {
  out += context.culture.Info().FormatInteger(_int);
}

bool RawIntegerString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const RawIntegerString*>(&other);
  // The cast makes the type part of equality: a RawIntegerString of 5 and a RawLongString of 5 are
  // unequal.
  return that != nullptr && that->_int == _int;
}

std::string RawIntegerString::ToString() const { return engine::Format("[RawIntegerString: Int={0}]", _int); }

void RawLongString::AppendTo(std::string& out, const TranslationContext& context) const {
  out += context.culture.Info().FormatInteger(_long);
}

bool RawLongString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const RawLongString*>(&other);
  return that != nullptr && that->_long == _long;
}

std::string RawLongString::ToString() const { return engine::Format("[RawLongString: Long={0}]", _long); }

RawFloatString::RawFloatString(float value, std::string format)
    : _float(value), _format(std::move(format)), _pattern(PatternOf(_format)) {}

void RawFloatString::AppendTo(std::string& out, const TranslationContext& context) const {
  AppendNumber(out, _float, _pattern, context.culture.Info());
}

bool RawFloatString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const RawFloatString*>(&other);
  // The format counts because it changes the text: 2.5 is "2.50" with "N2" and "2.5" with "0.##".
  // The pattern follows from the format and needs no comparison.
  return that != nullptr && SameNumber(that->_float, _float) && that->_format == _format;
}

std::string RawFloatString::ToString() const {
  return engine::Format("[RawFloatString: Float={0}, Format={1}]", _float, _format);
}

RawDoubleString::RawDoubleString(double value, std::string format)
    : _double(value), _format(std::move(format)), _pattern(PatternOf(_format)) {}

void RawDoubleString::AppendTo(std::string& out, const TranslationContext& context) const {
  AppendNumber(out, _double, _pattern, context.culture.Info());
}

bool RawDoubleString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const RawDoubleString*>(&other);
  return that != nullptr && SameNumber(that->_double, _double) && that->_format == _format;
}

std::string RawDoubleString::ToString() const {
  return engine::Format("[RawDoubleString: Double={0}, Format={1}]", _double, _format);
}

RawDecimalString::RawDecimalString(const engine::Decimal& value, std::string format)
    : _decimal(value), _format(std::move(format)), _pattern(PatternOf(_format)) {}

void RawDecimalString::AppendTo(std::string& out, const TranslationContext& context) const {
  // Passes the decimal on as text, so its digits do not go through a binary floating type.
  out += context.culture.Info().FormatNumber(_decimal.ToString(), _pattern);
}

bool RawDecimalString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const RawDecimalString*>(&other);
  return that != nullptr && that->_decimal == _decimal && that->_format == _format;
}

std::string RawDecimalString::ToString() const {
  return engine::Format("[RawDecimalString: Decimal={0}, Format={1}]", _decimal.ToString(), _format);
}

void RawPercentageString::AppendTo(std::string& out, const TranslationContext& context) const {
  // No grouping, no forced decimals and at most _decimals of them: 12345 gives "12345" and 12.5
  // with one decimal gives "12.5". A negative count acts as 0.
  const NumberPattern pattern{false, 0, std::max<std::int32_t>(_decimals, 0)};
  std::array<std::string, 1> arguments;
  AppendNumber(arguments[0], _percentage, pattern, context.culture.Info());
  std::string format;
  // The translation decides where the percent sign stands and what separates it from the number,
  // so the same 50 can become "50%" or "%50".
  localization_detail::AppendKey(format, PercentageKey, context);
  AppendFilled(out, format, arguments);
}

bool RawPercentageString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const RawPercentageString*>(&other);
  return that != nullptr && SameNumber(that->_percentage, _percentage) && that->_decimals == _decimals;
}

std::string RawPercentageString::ToString() const {
  return engine::Format("[RawPercentageString: Percentage={0}, Decimals={1}]", _percentage, _decimals);
}

void RawDateTimeString::AppendTo(std::string& out, const TranslationContext& context) const {
  // A copy, because the Thai change below must not touch the stored format, which other cultures
  // and Equals still use.
  std::string pattern = _format;
  // Thai full month names are too long for the game's labels.
  if (context.culture.LanguageType() == LanguageType::Thai) {
    for (std::size_t at = pattern.find("MMMM"); at != std::string::npos; at = pattern.find("MMMM", at)) {
      pattern.replace(at, 4, "MMM");
      // Steps over the three letters just written, so the search goes on behind them: "MMMM yyyy"
      // becomes "MMM yyyy".
      at += 3;
    }
  }
  out += context.culture.Info().FormatDate(_dateTime, pattern);
}

bool RawDateTimeString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const RawDateTimeString*>(&other);
  // Two dates with the same clock fields but different kinds, such as Utc and Local, are unequal.
  return that != nullptr && that->_dateTime == _dateTime && that->_dateTime.Kind() == _dateTime.Kind() &&
         that->_format == _format;
}

std::string RawDateTimeString::ToString() const {
  return engine::Format("[RawDateTimeString: DateTime={0}, Format={1}]", _dateTime.ToIso8601(), _format);
}

// Picks the largest unit that is at least 1, then adds smaller units until the wanted number of
// parts is reached. Smaller units are cut off, not rounded: 3725 seconds are 1 h, 2 min and 5 s,
// and two parts give "1h 2m".
void RawTimeSpanString::AppendTo(std::string& out, const TranslationContext& context) const {
  struct Part {
    std::string_view key;
    std::int32_t count;
  };
  const std::int32_t days = _dateTime.Days();
  const std::int32_t hours = _dateTime.Hours();
  const std::int32_t minutes = _dateTime.Minutes();
  const std::int32_t seconds = _dateTime.Seconds();
  // The enum's numeric value serves as the number of parts, so its members must keep the values 1
  // to 4.
  const auto parts = static_cast<std::int32_t>(_showParts);
  const bool hide = _hidePartWhenZero;
  // Each slot belongs to a fixed step below the leading unit, and an empty slot marks a hidden
  // part.
  std::array<std::optional<Part>, 4> shown;
  if (days >= 1) {
    shown[0] = Part{DaySymbolKey, days};
    if (parts >= 2) {
      if (hours >= 1 || !hide) shown[1] = Part{HourSymbolKey, hours};
      if (parts >= 3 && (minutes >= 1 || !hide)) shown[2] = Part{MinuteSymbolKey, minutes};
      if (parts >= 4 && (seconds >= 1 || !hide)) shown[3] = Part{SecondSymbolKey, seconds};
    }
  } else if (hours >= 1) {
    shown[0] = Part{HourSymbolKey, hours};
    if (parts >= 2) {
      if (minutes >= 1 || !hide) shown[1] = Part{MinuteSymbolKey, minutes};
      if (parts > 2 && (seconds > 0 || !hide)) shown[2] = Part{SecondSymbolKey, seconds};
    }
  } else if (minutes >= 1) {
    shown[0] = Part{MinuteSymbolKey, minutes};
    if (parts >= 2 && !(seconds < 1 && hide)) shown[1] = Part{SecondSymbolKey, seconds};
  } else {
    // Seconds are shown even when they are 0 and zero parts are hidden, so an empty duration gives
    // "0s" and not an empty text.
    shown[0] = Part{SecondSymbolKey, seconds};
  }
  // A hidden part ends the text: nothing after it is shown.
  for (std::size_t i = 0; i < shown.size() && shown[i]; ++i) {
    if (i > 0) out += ' ';
    AppendPart(out, shown[i]->key, shown[i]->count, context);
  }
}

bool RawTimeSpanString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const RawTimeSpanString*>(&other);
  return that != nullptr && that->_dateTime == _dateTime && that->_hidePartWhenZero == _hidePartWhenZero &&
         that->_showParts == _showParts;
}

std::string RawTimeSpanString::ToString() const {
  return engine::Format("[RawTimeSpanString: TimeSpan={0}, HidePartWhenZero={1}, ShowParts={2}]", _dateTime,
                        _hidePartWhenZero, static_cast<std::int32_t>(_showParts));
}

}  // namespace isle
