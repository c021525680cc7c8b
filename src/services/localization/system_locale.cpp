/*
 * Builds an ordered list of language tags from environment variables and keeps it for later calls.
 * DefaultLanguages asks the provider only while nothing is kept, and ResetForTests replaces or
 * clears what is kept.
 */
#include "src/services/localization/system_locale.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace isle {

namespace {

std::optional<std::vector<std::string>>& KeptLanguages() {
  // Never destroyed: other threads may reach it until the process ends
  static std::optional<std::vector<std::string>>& languages = *new std::optional<std::vector<std::string>>();
  return languages;
}

// "de_DE.UTF-8@euro" -> "de_DE"; none for the C locale and empty values.
std::optional<std::string> LanguageTag(std::string_view value) {
  const std::size_t cut = value.find_first_of(".@");
  if (cut != std::string_view::npos) value = value.substr(0, cut);
  if (value.empty() || value == "C" || value == "POSIX") return std::nullopt;
  return std::string(value);
}

}  // namespace

DesktopLocaleProvider::DesktopLocaleProvider(Environment environment) : _environment(std::move(environment)) {
  if (!_environment) _environment = [](const char* name) { return std::getenv(name); };
}

std::vector<std::string> DesktopLocaleProvider::GetLanguages() const {
  auto read = [&](const char* name) -> std::string_view {
    const char* value = _environment(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
  };
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = read(name);
    // An empty variable counts as unset. The first non-empty one decides even when it is "C", so
    // LC_ALL=C hides LANG=de_DE.
    if (!locale.empty()) break;
  }
  std::vector<std::string> languages;
  auto append = [&](std::string tag) {
    // A repeated tag keeps its earlier, more preferred place.
    if (std::find(languages.begin(), languages.end(), tag) == languages.end()) languages.push_back(std::move(tag));
  };
  // Without the bare language a "de_LU" would lose to the appended "en": a later perfect match wins.
  auto add = [&](std::string_view value) {
    std::optional<std::string> tag = LanguageTag(value);
    if (!tag) return;
    const std::size_t separator = tag->find_first_of("_-");
    append(*tag);
    if (separator != std::string::npos) append(tag->substr(0, separator));
  };
  // With no usable locale LANGUAGE is ignored and the result is just "en".
  if (LanguageTag(locale)) {
    std::string_view list = read("LANGUAGE");
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      // Without a colon the count is npos, which takes the rest. LANGUAGE "de_LU:fr" with locale
      // "de_LU.UTF-8" gives de_LU, de, fr, en.
      add(list.substr(0, colon));
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    add(locale);
  }
  append("en");
  return languages;
}

std::unique_ptr<ISystemLocaleProvider> SystemLocale::GetSystemLocaleProvider() {
  return std::make_unique<DesktopLocaleProvider>();
}

const std::vector<std::string>& SystemLocale::DefaultLanguages() {
  std::optional<std::vector<std::string>>& languages = KeptLanguages();
  // Tests the optional, not the list, so a kept empty list is still an answer.
  if (!languages) languages = GetSystemLocaleProvider()->GetLanguages();
  return *languages;
}

void SystemLocale::ResetForTests(std::optional<std::vector<std::string>> languages) {
  // DefaultLanguages returns a reference to this list, so none should be held across this call.
  KeptLanguages() = std::move(languages);
}

}  // namespace isle
