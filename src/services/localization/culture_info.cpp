/*
 * Wraps ICU for one locale: numbers, dates and casing go in as UTF-8 or plain values, pass through
 * ICU's UTF-16 strings and come back as UTF-8. The constructor resolves the locale once and
 * derives a second one that forces Western digits; numbers and dates use the second, casing and
 * the writing direction the first. Formatters are built on first use and kept in Impl, so the
 * const format methods do write to shared state behind the pointer. When ICU reports a failure,
 * the caller gets a plainer text instead of an error.
 */
#include "src/services/localization/culture_info.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <map>
#include <tuple>

#include "engine/base/time_span.h"
#include "engine/core/log.h"

namespace isle {

namespace {

// The DateTime tick count of 1970-01-01, where ICU's time scale has its zero.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
// More fraction digits than a double or a decimal can hold are never meaningful.
constexpr std::int32_t kMaxFractionDigits = 28;

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

// Accepts both "de_DE" and "de-DE": forLanguageTag expects hyphens, so underscores are turned into
// them first.
icu::Locale MakeLocale(std::string_view name) {
  std::string tag(name);
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || locale.isBogus()) {
    engine::Log::WarningFormat("[Localizations] '{0}' is no locale name; the invariant rules are used.", name);
    return icu::Locale::getRoot();
  }
  return locale;
}

// Month names in a pattern without a day take their stand-alone form (nominative in Slavic languages).
std::string ToIcuDatePattern(std::string_view pattern) {
  std::string result(pattern);
  // Any day letter keeps the pattern as it is: "d MMMM" needs the form used beside a day number,
  // while "MMMM yyyy" becomes "LLLL yyyy".
  if (result.find('d') != std::string::npos) return result;
  for (std::size_t at = result.find("MMMM"); at != std::string::npos; at = result.find("MMMM", at + 4)) {
    result.replace(at, 4, "LLLL");
  }
  return result;
}

}  // namespace

// Fills only the fields that differ from the defaults: "N2" gives grouping with 2 to 2 digits,
// "0.##" no grouping with 0 to 2 digits.
std::optional<NumberPattern> NumberPattern::Parse(std::string_view format) {
  NumberPattern pattern;
  if (format.starts_with('N')) {
    if (format.size() == 1) {
      pattern.minFraction = pattern.maxFraction = 2;
      return pattern;
    }
    std::int32_t digits = 0;
    for (const char c : format.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      digits = digits * 10 + (c - '0');
      // Clamped inside the loop, so digits stays small and cannot overflow however long the number
      // is: "N100" ends as 28.
      if (digits > kMaxFractionDigits) digits = kMaxFractionDigits;
    }
    pattern.minFraction = pattern.maxFraction = digits;
    return pattern;
  }
  if (format.starts_with("0.")) {
    const std::string_view signs = format.substr(2);
    // An empty rest passes too, so "0." means no fraction digits.
    if (signs.find_first_not_of('#') != std::string_view::npos) return std::nullopt;
    pattern.grouping = false;
    pattern.maxFraction = std::min<std::int32_t>(static_cast<std::int32_t>(signs.size()), kMaxFractionDigits);
    return pattern;
  }
  return std::nullopt;
}

struct CultureInfo::Impl {
  icu::Locale locale;
  // The same locale with the Western digits keyword; every number and date formatter is made from
  // it.
  icu::Locale latinDigits;
  std::string name;
  bool rightToLeft = false;
  std::optional<icu::number::LocalizedNumberFormatter> integers;
  // Keyed by all three NumberPattern fields; a new field that affects the output must join the
  // key, or two patterns would share one formatter.
  std::map<std::tuple<bool, std::int32_t, std::int32_t>, icu::number::LocalizedNumberFormatter> numbers;
  // A null entry marks a pattern that failed before. std::less<> allows the lookup by string_view
  // without building a string.
  std::map<std::string, std::unique_ptr<icu::DateFormat>, std::less<>> dates;

  // The reference stays valid while later patterns are added, because std::map does not move its
  // nodes.
  const icu::number::LocalizedNumberFormatter& Numbers(const NumberPattern& pattern) {
    const auto key = std::make_tuple(pattern.grouping, pattern.minFraction, pattern.maxFraction);
    auto found = numbers.find(key);
    if (found == numbers.end()) {
      // ON_ALIGNED also groups four-digit numbers in locales such as Spanish, where ICU's
      // automatic grouping would leave them whole. HALFUP replaces ICU's default of rounding
      // halves to the even digit: 0.125 with two digits gives 0.13, not 0.12.
      auto formatter = icu::number::NumberFormatter::withLocale(latinDigits)
                           .grouping(pattern.grouping ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF)
                           .precision(icu::number::Precision::minMaxFraction(pattern.minFraction, pattern.maxFraction))
                           .roundingMode(UNUM_ROUND_HALFUP);
      found = numbers.emplace(key, std::move(formatter)).first;
    }
    return found->second;
  }

  // Returns a formatter owned by the map, or null when the pattern cannot be used for this locale.
  icu::DateFormat* Dates(std::string_view pattern) {
    auto found = dates.find(pattern);
    if (found != dates.end()) return found->second.get();
    std::unique_ptr<icu::DateFormat> format;
    UErrorCode status = U_ZERO_ERROR;
    // Handled apart because ICU would read a pattern of a single "d" as the bare day number.
    if (pattern == "d") {
      format.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, latinDigits));
    } else {
      format = std::make_unique<icu::SimpleDateFormat>(FromUtf8(ToIcuDatePattern(pattern)), latinDigits, status);
    }
    if (format == nullptr || U_FAILURE(status)) {
      engine::Log::ErrorFormat("[Localizations] The date pattern '{0}' cannot be used for {1}: {2}", pattern, name,
                               u_errorName(status));
      // The failure is stored as null, so the error is logged once per pattern and not at each
      // call.
      format.reset();
    } else {
      // FormatDate passes the date's own clock time as if it were UTC; with the machine's zone the
      // hours, and near midnight the day, would shift. The format takes ownership of the zone.
      format->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    }
    return dates.emplace(std::string(pattern), std::move(format)).first->second.get();
  }
};

CultureInfo::CultureInfo(std::string_view localeName) : _impl(std::make_unique<Impl>()) {
  _impl->locale = MakeLocale(localeName);
  _impl->latinDigits = _impl->locale;
  UErrorCode status = U_ZERO_ERROR;
  // Set on the copy only, so the keyword does not show up in the name taken from locale below.
  _impl->latinDigits.setKeywordValue("numbers", "latn", status);
  status = U_ZERO_ERROR;
  _impl->name = _impl->locale.toLanguageTag<std::string>(status);
  if (U_FAILURE(status)) _impl->name = std::string(localeName);
  _impl->rightToLeft = _impl->locale.isRightToLeft();
}

CultureInfo::~CultureInfo() = default;

const std::string& CultureInfo::Name() const { return _impl->name; }

bool CultureInfo::IsRightToLeft() const { return _impl->rightToLeft; }

// Builds its formatter at the first call and reuses it; if ICU fails, the ungrouped digits of
// std::to_string are returned.
std::string CultureInfo::FormatInteger(std::int64_t value) const {
  if (!_impl->integers) {
    _impl->integers = icu::number::NumberFormatter::withLocale(_impl->latinDigits)
                          .grouping(UNUM_GROUPING_ON_ALIGNED)
                          .precision(icu::number::Precision::integer());
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text = _impl->integers->formatInt(value, status).toString(status);
  return U_SUCCESS(status) ? ToUtf8(text) : std::to_string(value);
}

std::string CultureInfo::FormatNumber(std::string_view number, const NumberPattern& pattern) const {
  UErrorCode status = U_ZERO_ERROR;
  // formatDecimal reads the decimal text itself, so digits that a double could not hold are not
  // lost on the way.
  const icu::UnicodeString text =
      _impl->Numbers(pattern)
          .formatDecimal(icu::StringPiece(number.data(), static_cast<std::int32_t>(number.size())), status)
          .toString(status);
  return U_SUCCESS(status) ? ToUtf8(text) : std::string(number);
}

std::string CultureInfo::FormatNumber(double value, const NumberPattern& pattern) const {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text = _impl->Numbers(pattern).formatDouble(value, status).toString(status);
  // There is no source text to fall back on here, so a failure gives an empty string.
  return U_SUCCESS(status) ? ToUtf8(text) : std::string();
}

std::string CultureInfo::FormatDate(const engine::DateTime& date, std::string_view pattern) const {
  icu::DateFormat* format = _impl->Dates(pattern);
  if (format == nullptr) return date.ToIso8601();
  // Ticks are subtracted as integers before the conversion to double, which keeps the large offset
  // from costing precision. Dates before 1970 come out negative, which ICU accepts.
  const double milliseconds = static_cast<double>(date.Ticks() - kUnixEpochTicks) /
                              static_cast<double>(engine::TimeSpan::kTicksPerMillisecond);
  icu::UnicodeString text;
  format->format(milliseconds, text);
  return ToUtf8(text);
}

std::string CultureInfo::ToUpper(std::string_view text) const {
  icu::UnicodeString value = FromUtf8(text);
  // Casing follows the locale: Turkish turns "i" into "İ". The length may change as well, as "ß"
  // becomes "SS".
  value.toUpper(_impl->locale);
  return ToUtf8(value);
}

std::string CultureInfo::ToLower(std::string_view text) const {
  icu::UnicodeString value = FromUtf8(text);
  value.toLower(_impl->locale);
  return ToUtf8(value);
}

}  // namespace isle
