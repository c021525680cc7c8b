// The package's two shipped descriptions: the list of every culture the build knows ("CulturesInfo",
// a JSON array) and the settings of which languages it offers ("CultureSettings").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/services/localization/language_type.h"

namespace isle {

// The shipped settings file is JSON: {"_supportedLanguages": a number or a list of LanguageType names}.
class CultureSettings {
 public:
  explicit CultureSettings(LanguageType supportedLanguages) : _supportedLanguages(supportedLanguages) {}

  // Throws Json::JsonReadError for bad JSON and std::invalid_argument for an unknown language name.
  static CultureSettings FromJson(std::string_view text);

  LanguageType SupportedLanguages() const { return _supportedLanguages; }
  // Every bit of language lies inside the supported languages.
  bool SupportsLanguage(LanguageType language) const;

 private:
  LanguageType _supportedLanguages;
};

struct LocalizationsLoader {
  static constexpr std::string_view CulturesInfoFile = "CulturesInfo";
  static constexpr std::string_view CultureSettingsFile = "CultureSettings";

  // The JSON text of the cultures list; none when it is missing, and false too when it is empty.
  static bool TryLoadCulturesInfo(std::optional<std::string>& text);
  static bool TryLoadCultureSettings(std::optional<CultureSettings>& settings);
};

}  // namespace isle
