/*
 * Keeps one process-wide localization state and builds the LocalizedString objects that are
 * translated from it. Public calls that need cultures or tables go through State(), which runs
 * Start on first use; the factory methods build their objects without touching it. Key lookups go
 * through AppendKey and AppendPluralKey, which search the current culture's table first and the
 * English one second. SetCulture replaces the current culture and its table together, so a lookup
 * never pairs one culture with another's table. There is no locking around this shared state.
 */
#include "src/services/localization/localization.h"

#include <memory>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/log.h"
#include "src/foundations/utilities/text_localizer.h"
#include "src/services/localization/loaded_localizations.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/localization_cultures.h"
#include "src/services/localization/localization_tables.h"
#include "src/services/localization/localized_numbers.h"
#include "src/services/localization/localized_strings.h"
#include "src/services/localization/rtl_text.h"

namespace isle {

namespace {

// Everything a successful start produces. The cultures are owned here, and the rest of the state
// refers to them.
struct LocalizationState {
  std::unique_ptr<LocalizationCultures> cultures;
  // Loaded once in Start and kept through every change of culture, even when the current culture
  // is the fallback one.
  std::unique_ptr<LoadedLocalizations> fallbackLocalizations;
  // Null only while Start is running; SetCulture uses that to tell the first load from a repeated
  // request.
  std::unique_ptr<LoadedLocalizations> localizations;
  // Points into cultures, so it must not outlive that list.
  const LocalizationCulture* currentCulture = nullptr;
  // The transparent comparison lets ReportBadFormat look up a string_view without first building a
  // string.
  std::unordered_set<std::string, TranslationKeyHash, std::equal_to<>> reportedPatterns;
};

// The state lives from its first use to the end of the run; a failed start is kept, so every caller
// sees the same error rather than a half-started package.
struct StateHolder {
  // At most one of the two is set: a failed start clears state before it stores failure.
  std::unique_ptr<LocalizationState> state;
  std::exception_ptr failure;
};

StateHolder& Holder() {
  // Never destroyed: the process's language lasts from first use to the end, past the loop
  static StateHolder& holder = *new StateHolder();
  return holder;
}

// The order matters. The fallback table is loaded while the state is still local, so a failure
// there publishes nothing; only then is the state handed to the holder and the default culture
// made current.
void Start(StateHolder& holder) {
  auto state = std::make_unique<LocalizationState>();
  state->cultures = std::make_unique<LocalizationCultures>();
  const LocalizationCulture* fallback = state->cultures->FallbackCulture();
  if (fallback == nullptr) {
    throw LocalizationError("[Localizations] English is not offered, so there is no fallback translation table");
  }
  state->fallbackLocalizations = std::make_unique<LoadedLocalizations>(*fallback);
  // Must come before SetCulture, which calls State() itself. With the holder still empty, that
  // call would enter Start again and recurse without end.
  holder.state = std::move(state);
  Localization::SetCulture(&holder.state->cultures->DefaultCulture());
}

// Returns the finished state, rethrows a stored failure, or starts. During Start's own SetCulture
// call it returns the state that has no current culture yet.
LocalizationState& State() {
  StateHolder& holder = Holder();
  if (holder.state != nullptr) return *holder.state;
  if (holder.failure) std::rethrow_exception(holder.failure);
  try {
    Start(holder);
  } catch (...) {
    // Start may already have published the state when SetCulture throws. Left in place, it would
    // be returned to later callers with a null current culture and table.
    holder.state.reset();
    holder.failure = std::current_exception();
    throw;
  }
  return *holder.state;
}

std::string_view FallbackName() { return NameOf(LocalizationCultures::FallbackLanguageType); }

// Wraps a new T in a shared pointer to const, so the object cannot be changed through the text
// that holds it.
template <class T, class... Args>
LocalizedString Make(Args&&... args) {
  return LocalizedString(std::make_shared<const T>(std::forward<Args>(args)...));
}

LocalizedString MakeLiteral(std::string text) { return Make<RawLiteralString>(std::move(text)); }

// Builds the number pattern for Float. With 2 decimals it gives "N2" when zeroes are kept and
// "0.##" when they are dropped; a negative count gives plain "N" in the first case and throws in
// the second.
std::string FloatFormat(std::int32_t decimals, bool showTrailingZeroes) {
  if (showTrailingZeroes) return decimals < 0 ? "N" : "N" + std::to_string(decimals);
  if (decimals < 0) {
    throw std::invalid_argument("A count of decimals without trailing zeroes cannot be negative (Parameter 'count')");
  }
  return "0." + std::string(static_cast<std::size_t>(decimals), '#');
}

}  // namespace

namespace localization_detail {

// Adds to the end of out and leaves what is already there, so callers can build one text from
// several pieces.
void AppendKey(std::string& out, std::string_view key, const TranslationContext& context) {
  // Keys supplied by the context replace the tables entirely: there is no fallback and no log, and
  // the state is not even started.
  if (context.keys != nullptr) {
    out += context.keys->Translate(key);
    return;
  }
  LocalizationState& state = State();
  if (const std::string* text = state.localizations->TryGetValue(key)) {
    out += *text;
    return;
  }
  if (const std::string* text = state.fallbackLocalizations->TryGetValue(key)) {
    engine::Log::WarningFormat("{0} No translation found for '{1}'; falling back to {2}", Localization::LogTag, key,
                               FallbackName());
    out += *text;
    return;
  }
  engine::Log::ErrorFormat("{0} Not even {1} has a translation for {2}", Localization::LogTag, FallbackName(), key);
  // The key itself becomes the visible text, so a missing entry shows up on screen instead of as a
  // gap.
  out += key;
}

// Tries all the forms in the current table before it turns to English. For "days" and 1, a bare
// "days" in the current table therefore wins over "days$1" in the English one.
void AppendPluralKey(std::string& out, std::string_view key, std::int64_t count, const TranslationContext& context) {
  std::string exact(key);
  exact += '$';
  exact += std::to_string(count);
  std::string other(key);
  other += "$n";
  if (context.keys != nullptr) {
    // Only the exact form, such as "days$1", is asked for here; the "$n" and bare forms are not
    // tried.
    out += context.keys->Translate(exact);
    return;
  }
  LocalizationState& state = State();
  auto find = [&](const LoadedLocalizations& table) -> const std::string* {
    for (const std::string_view candidate : {std::string_view(exact), std::string_view(other), key}) {
      if (const std::string* text = table.TryGetValue(candidate)) return text;
    }
    return nullptr;
  };
  if (const std::string* text = find(*state.localizations)) {
    out += *text;
    return;
  }
  if (const std::string* text = find(*state.fallbackLocalizations)) {
    engine::Log::WarningFormat("{0} No plural translation found for '{1}'; falling back to {2}", Localization::LogTag,
                               key, FallbackName());
    out += *text;
    return;
  }
  engine::Log::ErrorFormat("{0} Not even {1} has a plural translation for {2}", Localization::LogTag, FallbackName(),
                           key);
  out += key;
}

// Reads the holder directly instead of calling State(), so reporting a bad pattern neither starts
// the service nor rethrows a failed start. Without a state there is nowhere to remember patterns,
// and each report is logged.
void ReportBadFormat(std::string_view pattern, const std::string& problem) {
  StateHolder& holder = Holder();
  if (holder.state != nullptr) {
    auto& reported = holder.state->reportedPatterns;
    if (reported.find(pattern) != reported.end()) return;
    reported.emplace(pattern);
  }
  engine::Log::ErrorFormat("{0} The format \"{1}\" cannot be filled: {2}. It is shown with what it can fill.",
                           Localization::LogTag, pattern, problem);
}

}  // namespace localization_detail

const LocalizedString& Localization::LiteralEmpty() {
  // Independent of State(), so it works before the start, after a failed one and across
  // ResetForTests. IsNullOrEmpty relies on this being one lasting object.
  static const LocalizedString empty = MakeLiteral("");
  return empty;
}

const LocalizedString& Localization::LiteralSpace() {
  static const LocalizedString space = MakeLiteral(" ");
  return space;
}

const LocalizedString& Localization::LiteralNewLine() {
  static const LocalizedString newLine = MakeLiteral("\n");
  return newLine;
}

// No null check is needed: once Start has finished, a current culture is set, and SetCulture
// refuses null.
const LocalizationCulture& Localization::CurrentCulture() { return *State().currentCulture; }

const LocalizationCulture& Localization::DefaultCulture() { return State().cultures->DefaultCulture(); }

const std::vector<const LocalizationCulture*>& Localization::SupportedCultures() {
  return State().cultures->SupportedCultures();
}

const LocalizationCulture* Localization::FallbackCulture() { return State().cultures->FallbackCulture(); }

void Localization::SetCulture(const LocalizationCulture* culture) {
  LocalizationState& state = State();
  // Choosing the current culture again costs nothing. The table check keeps the first call from
  // Start going, when nothing is loaded yet.
  if (state.localizations != nullptr && culture == state.currentCulture) return;
  if (culture == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'culture')");
  // Membership goes by address, so currentCulture can only ever point at an object owned by
  // state.cultures.
  if (!state.cultures->ContainsCulture(*culture)) {
    throw std::invalid_argument(std::string(LogTag) + " The specified Culture is not in the list of available cultures");
  }
  // The table is read before the culture changes, so a missing file leaves the previous culture whole.
  auto table = std::make_unique<LoadedLocalizations>(*culture);
  // Neither assignment can throw, so culture and table change as a pair.
  state.currentCulture = culture;
  state.localizations = std::move(table);
}

void Localization::SetCulture(LanguageType languageType) {
  for (const LocalizationCulture* culture : SupportedCultures()) {
    if (culture->LanguageType() == languageType) {
      SetCulture(culture);
      return;
    }
  }
  // An unsupported language is only logged; the current culture and its table stay as they were.
  engine::Log::ErrorFormat("Culture is not supported: {0}", NameOf(languageType));
}

bool Localization::ContainsCulture(std::string_view identifier) { return State().cultures->ContainsCulture(identifier); }

bool Localization::ContainsCulture(const LocalizationCulture& culture) {
  return State().cultures->ContainsCulture(culture);
}

const LocalizationCulture* Localization::FindCulture(std::string_view identifier) {
  for (const LocalizationCulture* culture : SupportedCultures()) {
    // An exact comparison in which letter case counts. Only offered cultures are searched, so one
    // that is described but not offered gives null.
    if (culture->Identifier() == identifier) return culture;
  }
  return nullptr;
}

bool Localization::ContainsKey(std::string_view key) {
  const LocalizationState& state = State();
  return state.localizations->ContainsKey(key) || state.fallbackLocalizations->ContainsKey(key);
}

std::string Localization::Translate(const LocalizedString& localizedString) {
  return Translate(localizedString, CurrentCulture());
}

// The right-to-left treatment runs on the finished text, after arguments are filled in, so
// inserted names and numbers are treated along with the pattern.
std::string Localization::Translate(const LocalizedString& localizedString, const LocalizationCulture& culture) {
  std::string text = localizedString.Translate(culture);
  // The two treatments exclude each other: a culture carrying both flags gets the Persian one.
  if (culture.HasFlag(CultureFlags::RtlFix)) return RtlText::PersianFix(text);
  if (culture.HasFlag(CultureFlags::ArabicFixer)) return RtlText::ArabicFix(text);
  return text;
}

LocalizedString Localization::Literal(std::string_view value) { return MakeLiteral(std::string(value)); }

// The empty count marks a plain key; PluralKey builds the same type with a count.
LocalizedString Localization::Key(std::string_view key) { return Make<RawKeyString>(std::string(key), std::nullopt); }

LocalizedString Localization::PluralKey(std::string_view key, std::int64_t count) {
  return Make<RawKeyString>(std::string(key), count);
}

LocalizedString Localization::Format(LocalizedString format, std::vector<LocalizedString> args) {
  return Make<FormatString>(std::move(format), std::move(args));
}

LocalizedString Localization::Format(std::string_view pattern, std::vector<LocalizedString> args) {
  return Format(Literal(pattern), std::move(args));
}

LocalizedString Localization::Concat(std::vector<LocalizedString> args) { return Make<LocalizedConcat>(std::move(args)); }

LocalizedString Localization::Join(LocalizedString seperator, std::vector<LocalizedString> args) {
  return Make<LocalizedJoin>(std::move(seperator), std::move(args));
}

bool Localization::IsNullOrEmpty(const LocalizedString& localizedString) {
  // Compares identity, not content, so no translation is needed. Literal("") builds a new object
  // and does not count as empty here.
  return localizedString.IsSameObject(LiteralEmpty());
}

bool Localization::IsNullOrEmpty(const std::optional<LocalizedString>& localizedString) {
  return !localizedString || IsNullOrEmpty(*localizedString);
}

LocalizedString Localization::Integer(std::int32_t value, NumberFormatting numberFormatting) {
  return FormatNumber(Make<RawIntegerString>(value), numberFormatting);
}

LocalizedString Localization::Integer(std::int64_t value, NumberFormatting numberFormatting) {
  return FormatNumber(Make<RawLongString>(value), numberFormatting);
}

LocalizedString Localization::Integer(float value, NumberFormatting numberFormatting) {
  // "N0" asks for grouping and no fraction digits, so a fractional value is shown as a whole
  // number.
  return FormatNumber(Make<RawFloatString>(value, "N0"), numberFormatting);
}

LocalizedString Localization::Integer(double value, NumberFormatting numberFormatting) {
  return FormatNumber(Make<RawDoubleString>(value, "N0"), numberFormatting);
}

LocalizedString Localization::Integer(const engine::Decimal& value, NumberFormatting numberFormatting) {
  return FormatNumber(Make<RawDecimalString>(value, "N0"), numberFormatting);
}

LocalizedString Localization::Float(std::int32_t value, std::int32_t decimals, bool showTrailingZeroes,
                                    NumberFormatting numberFormatting) {
  // Shares the float path, so Float(5, 2, true) uses the pattern "N2" just as 5.0f would.
  return Float(static_cast<float>(value), decimals, showTrailingZeroes, numberFormatting);
}

LocalizedString Localization::Float(std::int64_t value, std::int32_t decimals, bool showTrailingZeroes,
                                    NumberFormatting numberFormatting) {
  return Float(static_cast<float>(value), decimals, showTrailingZeroes, numberFormatting);
}

LocalizedString Localization::Float(float value, std::int32_t decimals, bool showTrailingZeroes,
                                    NumberFormatting numberFormatting) {
  // The pattern is made now, not at translation, so a refused count of decimals throws where the
  // text is built.
  return FormatNumber(Make<RawFloatString>(value, FloatFormat(decimals, showTrailingZeroes)), numberFormatting);
}

LocalizedString Localization::Float(double value, std::int32_t decimals, bool showTrailingZeroes,
                                    NumberFormatting numberFormatting) {
  return FormatNumber(Make<RawDoubleString>(value, FloatFormat(decimals, showTrailingZeroes)), numberFormatting);
}

LocalizedString Localization::Float(const engine::Decimal& value, std::int32_t decimals, bool showTrailingZeroes,
                                    NumberFormatting numberFormatting) {
  return FormatNumber(Make<RawDecimalString>(value, FloatFormat(decimals, showTrailingZeroes)), numberFormatting);
}

// The argument's type decides its meaning: Percentage(1) is one percent, while Percentage(1.0f, 0)
// is a hundred.
LocalizedString Localization::Percentage(std::int32_t percent) {
  return Make<RawPercentageString>(static_cast<float>(percent), 0);
}

LocalizedString Localization::Percentage(float fraction, std::int32_t decimals) {
  // RawPercentageString takes a percent value, not a fraction: 0.25f becomes 25.
  return Make<RawPercentageString>(fraction * 100.0f, decimals);
}

LocalizedString Localization::Date(const engine::DateTime& dateTime, DateFormatting dateFormatting) {
  return Make<RawDateTimeString>(dateTime, std::string(FormatDate(dateFormatting)));
}

LocalizedString Localization::TimeSpan(const engine::TimeSpan& timeSpan, bool hidePartWhenZero,
                                       TimeSpanFormatting timeSpanFormatting) {
  return Make<RawTimeSpanString>(timeSpan, hidePartWhenZero, timeSpanFormatting);
}

LocalizedString Localization::Days(std::int32_t count) {
  // The count is used twice: it picks the plural form and, as a formatted integer, fills "{0}" in
  // it. For 3 the lookup begins at "days$3".
  return Format(Localization::PluralKey("days", count), {Integer(count)});
}

LocalizedString Localization::Hours(std::int32_t count) {
  return Format(Localization::PluralKey("hours", count), {Integer(count)});
}

LocalizedString Localization::Minutes(std::int32_t count) {
  return Format(Localization::PluralKey("minutes", count), {Integer(count)});
}

// Gives the date pattern for each style; a value outside the listed ones gets the same "d" as
// Date.
std::string_view Localization::FormatDate(DateFormatting dateFormatting) {
  switch (dateFormatting) {
    case DateFormatting::DateHourMinute: return "dd MMM yyyy H:mm";
    case DateFormatting::MonthYear: return "MMMM yyyy";
    case DateFormatting::Date: break;
  }
  return "d";
}

// Wraps the number in a pattern that is filled at translation, so the digits inside still follow
// the culture shown.
LocalizedString Localization::FormatNumber(LocalizedString localizedString, NumberFormatting numberFormatting) {
  // The decorations are fixed literals, shared by every decorated number.
  static const LocalizedString decorations[] = {MakeLiteral("x{0}"),  MakeLiteral("{0}x"), MakeLiteral("+{0}"),
                                                MakeLiteral("{0}+"),  MakeLiteral("+{0}%"), MakeLiteral("-{0}"),
                                                MakeLiteral("{0}-")};
  // The enum's numeric value picks the decoration, so the order of the array must follow the enum.
  // Value 5 takes entry 4, "+{0}%", and turns 20 into "+20%"; values outside 1 to 7 leave the
  // number bare.
  const auto index = static_cast<std::int32_t>(numberFormatting);
  if (index < 1 || index > 7) return localizedString;
  return Format(decorations[index - 1], {std::move(localizedString)});
}

// Clears the stored failure as well, so the next use really tries again. Culture pointers and
// references taken earlier are invalid afterwards, because the cultures are destroyed with the
// state.
void Localization::ResetForTests() {
  Holder().state.reset();
  Holder().failure = nullptr;
}

}  // namespace isle
