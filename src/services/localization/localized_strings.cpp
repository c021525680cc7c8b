/*
 * Turns a tree of text values into one string: each class appends its own part to the caller's
 * buffer and hands the same context down to the values it holds. Where a child's whole text is
 * needed first, as for a pattern, a separator or a change of case, Translated renders it into a
 * string of its own; otherwise the child appends directly. Equals compares the class and then the
 * fields, while ToString builds a debug form without translating.
 */
#include "src/services/localization/localized_strings.h"

#include "engine/base/format.h"
#include "src/services/localization/composite_format.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/localization_tables.h"
#include "src/services/localization/localization_utilities.h"

namespace isle {

namespace {

// Puts ';' between the debug forms and none at the end; an empty list gives an empty string.
std::string DebugTexts(const std::vector<LocalizedString>& args) {
  std::string joined;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) joined += ';';
    joined += args[i].ToString();
  }
  return joined;
}

std::string Translated(const LocalizedString& value, const TranslationContext& context) {
  std::string text;
  value.AppendTo(text, context);
  return text;
}

}  // namespace

std::string ILocalizedString::Translate(const LocalizationCulture& culture) const {
  std::string text;
  // The context's keys pointer keeps its null default here; LocalizedString::Resolve is the path
  // that passes a localizer.
  AppendTo(text, TranslationContext{culture});
  return text;
}

void RawLiteralString::AppendTo(std::string& out, const TranslationContext&) const { out += _string; }

bool RawLiteralString::Equals(const ILocalizedString& other) const {
  // The cast gives null for a value of another class, so the null test must come before the fields
  // are read. The other Equals methods work the same way.
  const auto* that = dynamic_cast<const RawLiteralString*>(&other);
  return that != nullptr && that->_string == _string;
}

std::string RawLiteralString::ToString() const { return "[RawLiteralString: Literal=" + _string + "]"; }

void RawKeyString::AppendTo(std::string& out, const TranslationContext& context) const {
  // This asks whether a count is present, not whether it is non-zero, so a count of 0 still takes
  // the plural path.
  if (_count) {
    localization_detail::AppendPluralKey(out, _key, *_count, context);
  } else {
    localization_detail::AppendKey(out, _key, context);
  }
}

bool RawKeyString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const RawKeyString*>(&other);
  // Optionals are equal when both are empty or both hold the same number, so a key without a count
  // differs from the same key with count 0.
  return that != nullptr && that->_key == _key && that->_count == _count;
}

std::string RawKeyString::ToString() const {
  if (_count) return "[KeyString=" + _key + ",Count=" + std::to_string(*_count) + "]";
  return "[KeyString=" + _key + "]";
}

void FormatString::AppendTo(std::string& out, const TranslationContext& context) const {
  // The pattern is a localised value like the arguments, so it may itself come from a key and has
  // to be rendered before it can be filled.
  const std::string pattern = Translated(_format, context);
  std::vector<std::string> arguments;
  arguments.reserve(_args.size());
  for (const LocalizedString& argument : _args) arguments.push_back(Translated(argument, context));
  // A returned value describes a problem with the pattern. It is reported and the translation goes
  // on; anything already appended to out stays there.
  if (std::optional<std::string> problem = AppendCompositeFormat(out, pattern, arguments)) {
    localization_detail::ReportBadFormat(pattern, *problem);
  }
}

bool FormatString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const FormatString*>(&other);
  return that != nullptr && that->_format == _format && LocalizationUtilities::CompareArguments(that->_args, _args);
}

std::string FormatString::ToString() const {
  return engine::Format("[{0}: Format={1}, Args={2}]", "FormatString", _format.ToString(), DebugTexts(_args));
}

void LocalizedConcat::AppendTo(std::string& out, const TranslationContext& context) const {
  for (const LocalizedString& argument : _args) argument.AppendTo(out, context);
}

bool LocalizedConcat::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const LocalizedConcat*>(&other);
  return that != nullptr && LocalizationUtilities::CompareArguments(that->_args, _args);
}

std::string LocalizedConcat::ToString() const { return "[LocalizedConcat: Args=" + DebugTexts(_args) + "]"; }

void LocalizedJoin::AppendTo(std::string& out, const TranslationContext& context) const {
  // Leaving early avoids translating a separator that no part would use.
  if (_args.empty()) return;
  const std::string seperator = Translated(_seperator, context);
  for (std::size_t i = 0; i < _args.size(); ++i) {
    // An empty part still gets its separator: "a", "" and "b" joined by "," give "a,,b".
    if (i > 0) out += seperator;
    _args[i].AppendTo(out, context);
  }
}

bool LocalizedJoin::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const LocalizedJoin*>(&other);
  return that != nullptr && that->_seperator == _seperator && LocalizationUtilities::CompareArguments(that->_args, _args);
}

std::string LocalizedJoin::ToString() const {
  return engine::Format("[{0}: Seperator={1}, Args={2}]", "LocalizedJoin", _seperator.ToString(), DebugTexts(_args));
}

void RawUppercasedString::AppendTo(std::string& out, const TranslationContext& context) const {
  // The original is rendered apart from out, because changing the case in out itself would also
  // alter the text that earlier values appended.
  out += context.culture.Info().ToUpper(Translated(_original, context));
}

bool RawUppercasedString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const RawUppercasedString*>(&other);
  return that != nullptr && that->_original == _original;
}

std::string RawUppercasedString::ToString() const {
  return engine::Format("[{0}: LocalizedString={1}]", "RawUppercasedString", _original.ToString());
}

void RawLowercasedString::AppendTo(std::string& out, const TranslationContext& context) const {
  // Both conditions must hold. The original then passes through untouched, so capitals on its
  // other words stay as well.
  if (_isNoun && context.culture.HasFlag(CultureFlags::CapitalNouns)) {
    _original.AppendTo(out, context);
    return;
  }
  out += context.culture.Info().ToLower(Translated(_original, context));
}

bool RawLowercasedString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const RawLowercasedString*>(&other);
  return that != nullptr && that->_original == _original && that->_isNoun == _isNoun;
}

std::string RawLowercasedString::ToString() const {
  return engine::Format("[{0}: LocalizedString={1}]", "RawLowercasedString", _original.ToString());
}

void StylizedString::AppendTo(std::string& out, const TranslationContext& context) const {
  const std::string text = Translated(_originalString, context);
  out += '<';
  out += _openTag;
  out += '>';
  if (context.culture.HasFlag(CultureFlags::ArabicFixer) || context.culture.HasFlag(CultureFlags::RtlFix)) {
    // Right-to-left texts set the tags apart by one blank on each side of the trimmed text.
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    out += ' ';
    // For " ab " first is 1 and last is 2, so 2 characters are copied and the bold result is "<b>
    // ab </b>". An empty or all-blank text has no first character; only the two added blanks then
    // stand between the tags.
    if (first != std::string::npos) out.append(text, first, last + 1 - first);
    out += ' ';
  } else {
    out += text;
  }
  out += "</";
  out += _closeTag;
  out += '>';
}

bool StylizedString::Equals(const ILocalizedString& other) const {
  const auto* that = dynamic_cast<const StylizedString*>(&other);
  return that != nullptr && that->_originalString == _originalString && that->_openTag == _openTag &&
         that->_closeTag == _closeTag;
}

std::string StylizedString::ToString() const {
  return engine::Format("[{0}: LocalizedString={1}, OpenTag={2}, CloseTag={3}]", "StylizedString",
                        _originalString.ToString(), _openTag, _closeTag);
}

}  // namespace isle
