// Localised numbers, dates and durations: they keep the raw value and are written with the culture's
// separators and month names only when translated. Build them through Localization.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/base/time_span.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization_key_attribute.h"
#include "src/services/localization/localized_string.h"
#include "src/services/localization/number_formatting.h"

namespace isle {

// A 32-bit whole number, grouped by the culture when it is written: 1234567 becomes "1,234,567" in
// English and "1.234.567" in German.
class RawIntegerString final : public ILocalizedString {
 public:
  explicit RawIntegerString(std::int32_t value) : _int(value) {}
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  std::int32_t _int;
};

// The 64-bit counterpart, which keeps large values exact: 9007199254740993 would lose its last
// digit as a double.
class RawLongString final : public ILocalizedString {
 public:
  explicit RawLongString(std::int64_t value) : _long(value) {}
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  std::int64_t _long;
};

// The float, double and decimal values keep their format ("N0", "N2", "0.##"); see Localization::Float.
class RawFloatString final : public ILocalizedString {
 public:
  // Throws std::invalid_argument when the format cannot be parsed.
  RawFloatString(float value, std::string format);
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  float _float;
  std::string _format;
  // Parsed from _format once, in the constructor. It must stay declared after _format, whose value
  // its initialiser reads.
  NumberPattern _pattern;
};

// Kept apart from the float class so that the shortest decimal text is taken at double precision.
// Widening 0.1f to a double first would expose digits such as 0.10000000149.
class RawDoubleString final : public ILocalizedString {
 public:
  // Throws std::invalid_argument for an unsupported format, as the float class does.
  RawDoubleString(double value, std::string format);
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  double _double;
  std::string _format;
  // Depends on _format in the same way as in RawFloatString, including the order of declaration.
  NumberPattern _pattern;
};

// Holds an engine::Decimal, whose own text is laid out by the culture without a detour through
// float or double.
class RawDecimalString final : public ILocalizedString {
 public:
  // An unsupported format throws std::invalid_argument here, before the value can reach a
  // translation.
  RawDecimalString(const engine::Decimal& value, std::string format);
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  engine::Decimal _decimal;
  std::string _format;
  // Built from _format, so it too must be declared after it.
  NumberPattern _pattern;
};

// The translation of "percentage" with the number (in percent, ungrouped, no trailing zeros) at its "{0}".
class RawPercentageString final : public ILocalizedString {
 public:
  static constexpr std::string_view PercentageKey = LocalizationKeyAttribute("percentage");

  RawPercentageString(float percentage, std::int32_t decimals) : _percentage(percentage), _decimals(decimals) {}
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  // Already in percent: 12.5 stands for 12.5%, and AppendTo does not multiply it.
  float _percentage;
  // The most decimals shown. The value is stored as given, and AppendTo treats a negative one as
  // 0, yet Equals still tells -1 from 0.
  std::int32_t _decimals;
};

// A date with its format pattern, which stays unparsed until the text is written. Month names and
// layout follow the culture, and Thai gets short month names in place of full ones.
class RawDateTimeString final : public ILocalizedString {
 public:
  // Unlike the number classes, it does not check the format here.
  RawDateTimeString(const engine::DateTime& dateTime, std::string format)
      : _dateTime(dateTime), _format(std::move(format)) {}
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  // Written with its stored clock fields; AppendTo makes no conversion between time zones.
  engine::DateTime _dateTime;
  std::string _format;
};

// Days, hours, minutes and seconds from the largest non-zero unit, each through its unit key
// ("day_symbol", ...), joined by blanks. With hidePartWhenZero a zero part ends the text.
class RawTimeSpanString final : public ILocalizedString {
 public:
  // These keys name translated patterns that take the count at "{0}", so a language chooses its
  // own symbol and spacing.
  static constexpr std::string_view DaySymbolKey = LocalizationKeyAttribute("day_symbol");
  static constexpr std::string_view HourSymbolKey = LocalizationKeyAttribute("hour_symbol");
  static constexpr std::string_view MinuteSymbolKey = LocalizationKeyAttribute("minute_symbol");
  static constexpr std::string_view SecondSymbolKey = LocalizationKeyAttribute("second_symbol");

  // dateTime is a duration, despite its name.
  RawTimeSpanString(const engine::TimeSpan& dateTime, bool hidePartWhenZero, TimeSpanFormatting showParts)
      : _dateTime(dateTime), _hidePartWhenZero(hidePartWhenZero), _showParts(showParts) {}
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  engine::TimeSpan _dateTime;
  // Applies to the parts after the leading one; the leading unit is shown even when it is "0s".
  bool _hidePartWhenZero;
  // An upper limit on the parts, counted from the leading unit: two parts of 1 d 2 h 3 min give
  // "1d 2h".
  TimeSpanFormatting _showParts;
};

}  // namespace isle
