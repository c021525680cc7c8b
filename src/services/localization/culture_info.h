// A culture's formatting data, from the Unicode CLDR through ICU: number symbols and grouping, month
// names and date patterns, casing rules and the writing direction of one locale name. Digits are
// always written Western; the right-to-left treatments of Localization turn them into the script's own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace isle {

// The two number formats the localised numbers use: "N" and "N2" (grouped, exactly that many fraction
// digits; "N" alone the culture's default of 2) and "0.##" (ungrouped, at most that many fraction
// digits, no trailing zeros). Halves are rounded away from zero.
struct NumberPattern {
  bool grouping = true;
  std::int32_t minFraction = 0;
  std::int32_t maxFraction = 0;

  // None for a format of any other shape.
  static std::optional<NumberPattern> Parse(std::string_view format);
};

class CultureInfo {
 public:
  // An unknown name gives ICU's root data (the invariant rules).
  explicit CultureInfo(std::string_view localeName);
  ~CultureInfo();
  CultureInfo(const CultureInfo&) = delete;
  CultureInfo& operator=(const CultureInfo&) = delete;

  // The locale's language tag, such as "de-DE".
  const std::string& Name() const;
  bool IsRightToLeft() const;

  // Grouped, no fraction ("N0").
  std::string FormatInteger(std::int64_t value) const;
  // number: plain decimal text such as "-1234.5" (as std::to_chars or Decimal::ToString write it).
  std::string FormatNumber(std::string_view number, const NumberPattern& pattern) const;
  // For values that have no decimal text: infinities and NaN.
  std::string FormatNumber(double value, const NumberPattern& pattern) const;

  // pattern: "d" for the short date, otherwise a pattern of d, M (MMM, MMMM), y, H, h, m, s letters.
  // The date is written with the time it holds; no time zone is applied.
  std::string FormatDate(const engine::DateTime& date, std::string_view pattern) const;

  std::string ToUpper(std::string_view text) const;
  std::string ToLower(std::string_view text) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace isle
