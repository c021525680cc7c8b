/*
 * Loads one culture's translation file and turns it into a lookup table. The constructor derives
 * the path from the culture's identifier, loads the text and hands it to ParseTranslations, which
 * cuts it into lines, splits and trims each one and resolves escapes in the value. Bad lines only
 * cause a warning with file and line number, whereas a missing file throws. Until a line is
 * stored, its key and value are views into the loaded text.
 */
#include "src/services/localization/loaded_localizations.h"

#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/localization_utilities.h"

namespace isle {

namespace {

// The length of the white-space character at the start of text (0 when there is none): ASCII blanks
// and controls and the Unicode space separators.
std::size_t SpaceAt(std::string_view text) {
  if (text.empty()) return 0;
  const auto c = static_cast<unsigned char>(text[0]);
  if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
  if (c == 0xC2 && text.size() >= 2) {
    const auto d = static_cast<unsigned char>(text[1]);
    // U+0085 (next line) and U+00A0 (no-break space); other characters that start with this byte
    // are not blanks.
    return d == 0x85 || d == 0xA0 ? 2 : 0;
  }
  if (text.size() < 3) return 0;
  const auto d = static_cast<unsigned char>(text[1]);
  const auto e = static_cast<unsigned char>(text[2]);
  if (c == 0xE1 && d == 0x9A && e == 0x80) return 3;                                     // U+1680
  // The first range covers U+2000 to U+200A, the single values U+2028, U+2029 and U+202F.
  if (c == 0xE2 && d == 0x80 && (e <= 0x8A || e == 0xA8 || e == 0xA9 || e == 0xAF)) return 3;  // U+2000..
  if (c == 0xE2 && d == 0x81 && e == 0x9F) return 3;                                     // U+205F
  if (c == 0xE3 && d == 0x80 && e == 0x80) return 3;                                     // U+3000
  return 0;
}

// The length of the white-space character that ends text.
std::size_t SpaceBefore(std::string_view text) {
  // Steps back byte by byte to the lead byte of the last character, then lets SpaceAt judge it.
  // For U+3000 (E3 80 80) lengths 1 and 2 start on continuation bytes and are passed over, and
  // length 3 matches.
  for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
    const std::string_view tail = text.substr(text.size() - length);
    if ((static_cast<unsigned char>(tail[0]) & 0xC0) == 0x80) continue;  // inside a character
    // The lengths must agree, so that a blank followed by stray continuation bytes is not cut off
    // as one character.
    return SpaceAt(tail) == length ? length : 0;
  }
  return 0;
}

// Only narrows the view and copies nothing; text made of blanks alone ends up empty.
std::string_view Trim(std::string_view text) {
  for (std::size_t n = SpaceAt(text); n > 0; n = SpaceAt(text)) text.remove_prefix(n);
  for (std::size_t n = SpaceBefore(text); n > 0; n = SpaceBefore(text)) text.remove_suffix(n);
  return text;
}

// The whole UTF-8 character at the start of text.
std::string_view CharacterAt(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() && length < 4 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}

// Resolves escapes in one pass, so the result of one is not read again: two backslashes followed
// by n give a backslash and an n, not a line feed.
std::string ResolveEscapes(std::string_view value, std::string_view resourcesPath, std::size_t line) {
  std::string result;
  result.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // A backslash at the very end has no partner and is kept without a warning.
    if (c != '\\' || i + 1 == value.size()) {
      result += c;
      continue;
    }
    const char next = value[i + 1];
    if (next == 'n') {
      result += '\n';
    } else if (next == 't') {
      result += '\t';
    } else if (next == '\\') {
      result += '\\';
    } else {
      // Takes the whole UTF-8 character, so that the warning does not show half of one.
      const std::string_view character = CharacterAt(value.substr(i + 1));
      engine::Log::WarningFormat("{0} Found unknown escape sequence \\{1} ({2} at line {3})", Localization::LogTag,
                                 character, resourcesPath, line);
      result += c;
      result.append(character);
      // Leaves i on the character's last byte, and the loop's own increment then moves past it.
      i += character.size();
      continue;
    }
    ++i;
  }
  return result;
}

}  // namespace

TranslationTable LoadedLocalizations::ParseTranslations(std::string_view text, std::string_view resourcesPath) {
  TranslationTable table;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    // Without a further line break, npos as the length takes the rest of the text.
    const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (end == std::string_view::npos) {
      start = text.size();
    } else {
      // A carriage return directly followed by a line feed is one line ending; counted as two, it
      // would put the line numbers in the warnings off.
      start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    // Counted before any line is skipped, so the numbers match what an editor shows.
    ++lineNumber;
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      engine::Log::WarningFormat("{0} No equals character found in translation ({1} at line {2})",
                                 Localization::LogTag, resourcesPath, lineNumber);
      continue;
    }
    const std::string_view key = Trim(line.substr(0, equals));
    // Trimmed before the escapes are resolved, so a value can begin or end with white space
    // written as an escape.
    const std::string_view value = Trim(line.substr(equals + 1));
    auto found = table.find(key);
    // A duplicate is reported but still processed; found is reused below to overwrite the old
    // text.
    if (found != table.end()) {
      engine::Log::WarningFormat("{0} Duplicate translation found for '{1}' ({2} at line {3})", Localization::LogTag,
                                 key, resourcesPath, lineNumber);
    }
    std::string translation = value.find('\\') == std::string_view::npos
                                  ? std::string(value)
                                  : ResolveEscapes(value, resourcesPath, lineNumber);
    // The later of two lines for one key wins.
    if (found != table.end()) {
      found->second = std::move(translation);
    } else {
      table.emplace(std::string(key), std::move(translation));
    }
  }
  return table;
}

LoadedLocalizations::LoadedLocalizations(const LocalizationCulture& localizationCulture)
    : _identifier(localizationCulture.Identifier()) {
  const std::string resourcesPath = LocalizationUtilities::GetResourcesPath(_identifier);
  std::optional<std::string> text = engine::Resources::LoadText(resourcesPath + ".txt");
  if (!text) {
    // Thrown from the constructor, so no object with an empty table comes to exist.
    throw std::invalid_argument("Failed to load TextAsset for culture identifier " + _identifier +
                                " (Parameter 'translationsText')");
  }
  _translations = ParseTranslations(*text, resourcesPath);
}

// The pointer refers into this object's table and must not outlive it.
const std::string* LoadedLocalizations::TryGetValue(std::string_view key) const {
  const auto found = _translations.find(key);
  return found != _translations.end() ? &found->second : nullptr;
}

}  // namespace isle
