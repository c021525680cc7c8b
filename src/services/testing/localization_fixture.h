// The localisation started afresh for one test: over the shipped data or a data folder of the
// test's own files, with the device preferring the given languages, and what it logs collected.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/testing/temp_folder.h"

namespace isle::testing {

class LocalizationFixture {
 public:
  explicit LocalizationFixture(std::vector<std::string> preferredLanguages = {"en"});
  ~LocalizationFixture();
  LocalizationFixture(const LocalizationFixture&) = delete;
  LocalizationFixture& operator=(const LocalizationFixture&) = delete;

  // Serves the data folder from these files instead ("Localization/English.txt" to its text).
  void UseFiles(const std::map<std::string, std::string>& files);
  // A cultures list and settings offering English, German and Arabic, and these translation files.
  void UseCultures(const std::map<std::string, std::string>& translations);

  int Count(engine::LogLevel level, std::string_view part) const;
  void ClearLog() { _lines.clear(); }

 private:
  std::vector<std::pair<engine::LogLevel, std::string>> _lines;
  engine::EventHandle _handle = 0;
  engine::testing::TempFolder _folder;
};

}  // namespace isle::testing
