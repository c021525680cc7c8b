// The game's texts: every text a player sees is a LocalizedString, built here and translated when it
// is shown, so a change of language reaches every text at its next translation. Localization holds
// the cultures, the current culture and the two loaded translation tables (the current culture's and
// the English fallback), and starts itself on first use. Main thread only.
//
// A missing translation falls back to English with a warning; a key missing everywhere shows itself.
// Translate(text, culture) gives text in logical order; the text renderer shapes and orders
// right-to-left scripts, and the treatment here adds what the culture's flags ask beyond that
// (the script's digits, no Arabic vowel marks, Persian letter forms).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/base/time_span.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localized_string.h"
#include "src/services/localization/number_formatting.h"

namespace isle {

class LocalizationCulture;
class LocalizationCultures;

struct Localization {
  static constexpr std::string_view LogTag = "[Localizations]";

  static const LocalizedString& LiteralEmpty();
  static const LocalizedString& LiteralSpace();
  static const LocalizedString& LiteralNewLine();

  // Cultures. The first use reads the shipped descriptions and the English table and makes the
  // device's default culture current; a failure there (LocalizationError, Json::JsonReadError,
  // std::invalid_argument) passes on to that first caller and again to every later one.
  static const LocalizationCulture& CurrentCulture();
  static const LocalizationCulture& DefaultCulture();
  static const std::vector<const LocalizationCulture*>& SupportedCultures();
  static const LocalizationCulture* FallbackCulture();
  // Makes an offered culture current and loads its table (again, even for the current culture when
  // its table is missing). Throws std::invalid_argument for a null or not offered culture, and when
  // the culture's translation file is missing (then the previous table stays current).
  static void SetCulture(const LocalizationCulture* culture);
  static void SetCulture(const LocalizationCulture& culture) { SetCulture(&culture); }
  // The first offered culture of that language; an error log when there is none.
  static void SetCulture(LanguageType languageType);
  static bool ContainsCulture(std::string_view identifier);
  static bool ContainsCulture(const LocalizationCulture& culture);
  // The offered culture with this identifier, or null.
  static const LocalizationCulture* FindCulture(std::string_view identifier);
  // The current or the fallback table has the key.
  static bool ContainsKey(std::string_view key);

  // The text for the current culture or the given one, with that culture's right-to-left treatment.
  static std::string Translate(const LocalizedString& localizedString);
  static std::string Translate(const LocalizedString& localizedString, const LocalizationCulture& culture);

  static LocalizedString Literal(std::string_view value);
  static LocalizedString Key(std::string_view key);
  // Looks up key$<count>, then key$n, then key.
  static LocalizedString PluralKey(std::string_view key, std::int64_t count);
  // The translated format filled with the translated arguments ("{0}", "{1,5}", "{{" ...). A bad or
  // missing placeholder never fails: it stays as written, and the pattern is logged once.
  static LocalizedString Format(LocalizedString format, std::vector<LocalizedString> args = {});
  // A fixed pattern, the same as Format(Literal(pattern), ...); a translated one is Format(Key(key), ...).
  static LocalizedString Format(std::string_view pattern, std::vector<LocalizedString> args = {});
  static LocalizedString Concat(std::vector<LocalizedString> args);
  static LocalizedString Join(LocalizedString seperator, std::vector<LocalizedString> args);
  // True for an absent value and for the very value LiteralEmpty (not for another empty literal).
  static bool IsNullOrEmpty(const LocalizedString& localizedString);
  static bool IsNullOrEmpty(const std::optional<LocalizedString>& localizedString);

  // Numbers, grouped by the culture, with the fixed decoration around them.
  static LocalizedString Integer(std::int32_t value, NumberFormatting numberFormatting = NumberFormatting::None);
  static LocalizedString Integer(std::int64_t value, NumberFormatting numberFormatting = NumberFormatting::None);
  static LocalizedString Integer(float value, NumberFormatting numberFormatting = NumberFormatting::None);
  static LocalizedString Integer(double value, NumberFormatting numberFormatting = NumberFormatting::None);
  static LocalizedString Integer(const engine::Decimal& value,
                                 NumberFormatting numberFormatting = NumberFormatting::None);
  // With trailing zeros: grouped and exactly `decimals` fraction digits (the culture's default for a
  // negative count); without: ungrouped, at most `decimals` fraction digits. A negative count without
  // trailing zeros throws std::invalid_argument.
  static LocalizedString Float(std::int32_t value, std::int32_t decimals, bool showTrailingZeroes,
                               NumberFormatting numberFormatting = NumberFormatting::None);
  static LocalizedString Float(std::int64_t value, std::int32_t decimals, bool showTrailingZeroes,
                               NumberFormatting numberFormatting = NumberFormatting::None);
  static LocalizedString Float(float value, std::int32_t decimals, bool showTrailingZeroes,
                               NumberFormatting numberFormatting = NumberFormatting::None);
  static LocalizedString Float(double value, std::int32_t decimals, bool showTrailingZeroes,
                               NumberFormatting numberFormatting = NumberFormatting::None);
  static LocalizedString Float(const engine::Decimal& value, std::int32_t decimals, bool showTrailingZeroes,
                               NumberFormatting numberFormatting = NumberFormatting::None);
  // The translation of "percentage" with the number in it: whole percent, or a fraction times 100.
  static LocalizedString Percentage(std::int32_t percent);
  static LocalizedString Percentage(float fraction, std::int32_t decimals);
  static LocalizedString Date(const engine::DateTime& dateTime, DateFormatting dateFormatting = DateFormatting::Date);
  // The game's remaining-time text: at most `timeSpanFormatting` parts from the largest non-zero unit.
  static LocalizedString TimeSpan(const engine::TimeSpan& timeSpan, bool hidePartWhenZero,
                                  TimeSpanFormatting timeSpanFormatting = TimeSpanFormatting::TwoParts);
  // "days", "hours", "minutes" by count, with the count in them.
  static LocalizedString Days(std::int32_t count);
  static LocalizedString Hours(std::int32_t count);
  static LocalizedString Minutes(std::int32_t count);

  static std::string_view FormatDate(DateFormatting dateFormatting);
  static LocalizedString FormatNumber(LocalizedString localizedString, NumberFormatting numberFormatting);

  // Forgets everything, so the next use starts again (from the current resources and system locale).
  static void ResetForTests();
};

}  // namespace isle
