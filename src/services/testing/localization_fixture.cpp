/*
 * Gives a test its own set of localization files and collects the log lines written meanwhile.
 * Construction and destruction both reset the global resource root, system locale and
 * localization, so nothing leaks between tests.
 */
#include "src/services/testing/localization_fixture.h"

#include <fstream>

#include "engine/core/resources.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle::testing {

namespace {
// The flags are given as a number, a single name and a list, so each form gets parsed.
constexpr std::string_view kCultures = R"([
  {"identifier": "English", "nativeName": "English", "names": ["en-US", "en"], "isoCode": "en", "cultureFlags": 0},
  {"identifier": "German", "nativeName": "Deutsch", "names": ["de-DE", "de"], "isoCode": "de", "cultureFlags": "CapitalNouns"},
  {"identifier": "Arabic", "nativeName": "العربية", "names": ["ar-SA", "ar"], "isoCode": "ar", "cultureFlags": ["ArabicFixer"]}
])";
constexpr std::string_view kSettings = R"({"_supportedLanguages": ["English", "German", "Arabic"]})";
}  // namespace

LocalizationFixture::LocalizationFixture(std::vector<std::string> preferredLanguages) {
  // Registered before the resets and removed after the ones in the destructor, so their messages
  // are collected too. The handler captures this and must not outlive the fixture.
  _handle = engine::Log::AddHandler([this](engine::LogLevel level, const std::string& text) {
    _lines.emplace_back(level, text);
  });
  engine::Resources::SetRoot({});
  SystemLocale::ResetForTests(std::move(preferredLanguages));
  Localization::ResetForTests();
}

LocalizationFixture::~LocalizationFixture() {
  Localization::ResetForTests();
  SystemLocale::ResetForTests();
  engine::Resources::SetRoot({});
  engine::Log::RemoveHandler(_handle);
}

// Files from an earlier call stay in the folder unless the same path is written again.
void LocalizationFixture::UseFiles(const std::map<std::string, std::string>& files) {
  for (const auto& [path, text] : files) {
    const std::filesystem::path file = _folder / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  engine::Resources::SetRoot(_folder.path());
  // Comes after the files and the new root are in place, so that localization starts over with
  // them.
  Localization::ResetForTests();
}

void LocalizationFixture::UseCultures(const std::map<std::string, std::string>& translations) {
  std::map<std::string, std::string> files{{"Localization/CulturesInfo.json", std::string(kCultures)},
                                           {"Localization/CultureSettings.json", std::string(kSettings)}};
  // The key must be a culture identifier: "German" becomes Localization/German.txt.
  for (const auto& [identifier, text] : translations) files["Localization/" + identifier + ".txt"] = text;
  UseFiles(files);
}

int LocalizationFixture::Count(engine::LogLevel level, std::string_view part) const {
  int count = 0;
  // Adds one per matching line, even if the text occurs in it twice.
  for (const auto& [lineLevel, text] : _lines) count += lineLevel == level && text.find(part) != std::string::npos;
  return count;
}

}  // namespace isle::testing
