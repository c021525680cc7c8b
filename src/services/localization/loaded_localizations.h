// One culture's translations: the key-to-text table of its translation file.
//
// File format (UTF-8, any line ending): one "key = value" per line, split at the first "=", both sides
// trimmed; the value may hold further "=". Empty lines are skipped; a line without "=" (comments and
// lines of blanks included) is skipped with a warning. In the value "\n" is a line feed, "\t" a tab and
// "\\" one backslash; any other backslash pair stays as written, with a warning. Keys are exact.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace isle {

class LocalizationCulture;

struct TranslationKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using TranslationTable = std::unordered_map<std::string, std::string, TranslationKeyHash, std::equal_to<>>;

class LoadedLocalizations {
 public:
  // Parses the culture's translation file. Throws std::invalid_argument when the file is missing.
  explicit LoadedLocalizations(const LocalizationCulture& localizationCulture);

  const std::string& Identifier() const { return _identifier; }
  bool ContainsKey(std::string_view key) const { return _translations.find(key) != _translations.end(); }
  // The translation, or null when the key is not in the table.
  const std::string* TryGetValue(std::string_view key) const;
  const TranslationTable& Translations() const { return _translations; }

  // The table of a translation file's text; resourcesPath names the file in the warnings.
  static TranslationTable ParseTranslations(std::string_view text, std::string_view resourcesPath);

 private:
  std::string _identifier;
  TranslationTable _translations;
};

}  // namespace isle
