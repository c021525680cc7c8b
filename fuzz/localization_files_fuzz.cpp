// The translation and culture files (downloaded content may bring them from a server): the cultures
// list, the culture settings, a translation file and the number formats. The first byte picks the
// kind. Each is read or refused with its error type, and what is read answers every question.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "src/foundations/json/json_reader.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/loaded_localizations.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/localization_cultures.h"
#include "src/services/localization/localization_utilities.h"
#include "src/services/localization/localizations_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      try {
        for (const auto& culture : isle::LocalizationCultures::ReadCulturesInfo(text)) {
          (void)culture->Identifier();
          (void)culture->LanguageType();
          (void)isle::LocalizationCultures::SplitLocale(culture->Identifier());
        }
      } catch (const isle::Json::JsonReadError&) {
      } catch (const std::invalid_argument&) {
      }
      break;
    case 1:
      try {
        (void)isle::CultureSettings::FromJson(text).SupportedLanguages();
      } catch (const isle::Json::JsonReadError&) {
      } catch (const std::invalid_argument&) {
      }
      break;
    case 2:
      for (const auto& [key, value] : isle::LoadedLocalizations::ParseTranslations(text, "fuzzed")) {
        if (key.empty() && value.empty()) continue;
        (void)isle::LocalizationUtilities::CountPlaceholders(value);
        (void)isle::LocalizationUtilities::GetPlaceholderIds(value);
      }
      break;
    default:
      if (auto pattern = isle::NumberPattern::Parse(text)) {
        if (pattern->minFraction < 0 || pattern->maxFraction < 0) std::abort();
      }
      break;
  }
  return 0;
}
