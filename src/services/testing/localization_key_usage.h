// Which localisation keys the game uses, found in its sources and shipped data, and which of them a
// translation table lacks. Used by the key check's test and by tools/localization_keys.
//
// In code a key is the string literal (or literals, for a choice between two) of Localization::Key,
// Localization::PluralKey, LocalizationKeyAttribute and a localizer's Translate. In the data it is a building's "stringReference" and an
// island setup's "LocalizationKey". Tests and test helpers are not read.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "src/services/localization/loaded_localizations.h"

namespace isle::testing {

struct LocalizationKeyUse {
  std::string key;
  std::string where;  // file and line, relative to the source root
  bool plural = false;
};

struct LocalizationKeyUsage {
  // Every use, in file order; a key used in several places is listed once per place.
  static std::vector<LocalizationKeyUse> Collect(const std::filesystem::path& sourceRoot);
  // The distinct uses' keys that the table cannot translate. A plural key needs its "$n" form or
  // the bare key, so that every count has a text.
  static std::vector<std::string> Missing(const std::vector<LocalizationKeyUse>& uses, const TranslationTable& table);
  // The keys of the table whose placeholders differ from the reference table's for the same key
  // (for a plural form the reference's "$n" form), as "key: {0} {1} / {0}" lines.
  static std::vector<std::string> PlaceholderMismatches(const TranslationTable& table,
                                                        const TranslationTable& reference);
  // The source tree this program was built from.
  static std::filesystem::path BuiltSourceRoot();
};

}  // namespace isle::testing
