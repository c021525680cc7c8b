/*
 * Loads the two JSON descriptions through the engine's resources and turns the settings into a set
 * of language bits. The list of cultures is handed on as raw text, while the settings are parsed
 * here, so a malformed settings file throws and a missing one merely returns false.
 */
#include "src/services/localization/localizations_loader.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/core/resources.h"
#include "src/foundations/json/json_reader.h"
#include "src/services/localization/localization_utilities.h"

namespace isle {

CultureSettings CultureSettings::FromJson(std::string_view text) {
  const nlohmann::json root = Json::ReadJson(text);
  // A root that is not an object gives the end iterator as well, so both failures meet in the one
  // check below.
  const auto member = root.is_object() ? root.find("_supportedLanguages") : root.end();
  if (member == root.end()) throw Json::JsonReadError("CultureSettings has no _supportedLanguages");
  // A number is taken over as the finished bit set, without a check against the known names.
  if (member->is_number_integer()) return CultureSettings(static_cast<LanguageType>(member->get<std::int64_t>()));
  if (!member->is_array()) throw Json::JsonReadError("_supportedLanguages is neither a number nor a list of names");
  std::int32_t bits = 0;
  for (const nlohmann::json& name : *member) {
    const std::optional<LanguageType> language =
        name.is_string() ? ParseExactName<LanguageType>(name.get<std::string>()) : std::nullopt;
    if (!language) throw std::invalid_argument("Requested value '" + name.dump() + "' was not found in LanguageType.");
    bits |= static_cast<std::int32_t>(*language);
  }
  return CultureSettings(static_cast<LanguageType>(bits));
}

bool CultureSettings::SupportsLanguage(LanguageType language) const {
  const auto bits = static_cast<std::uint32_t>(language);
  // With the bits 0110 supported, 0100 passes and 1100 fails; a language without bits passes too.
  return (static_cast<std::uint32_t>(_supportedLanguages) & bits) == bits;
}

bool LocalizationsLoader::TryLoadCulturesInfo(std::optional<std::string>& text) {
  text = engine::Resources::LoadText(LocalizationUtilities::GetResourcesPath(CulturesInfoFile) + ".json");
  return text && !text->empty();
}

bool LocalizationsLoader::TryLoadCultureSettings(std::optional<CultureSettings>& settings) {
  // Reset first, so the caller holds no stale settings when the file is missing or parsing throws.
  settings.reset();
  const std::optional<std::string> text =
      engine::Resources::LoadText(LocalizationUtilities::GetResourcesPath(CultureSettingsFile) + ".json");
  if (!text) return false;
  settings = CultureSettings::FromJson(*text);
  return true;
}

}  // namespace isle
