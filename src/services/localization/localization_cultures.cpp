/*
 * Reads the described cultures from JSON, keeps those the settings offer and picks the default
 * from the device's preferred languages. The constructor runs these steps in that order, since
 * each works on the result of the one before. All described cultures stay owned in _allCultures,
 * while the offered list, the default and the fallback are plain pointers into it. Malformed data
 * throws, so no partly read list is ever used.
 */
#include "src/services/localization/localization_cultures.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "src/foundations/json/json_reader.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/localizations_loader.h"
#include "src/services/localization/system_locale.h"

namespace isle {

namespace {

// Folds only A to Z; other bytes, including those of UTF-8 letters, must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// A member of the culture object, its name compared without letter case.
const nlohmann::json* Member(const nlohmann::json& culture, std::string_view name) {
  // The first match wins. The JSON object keeps its keys sorted, so "Names" would be found before
  // "names".
  for (auto it = culture.begin(); it != culture.end(); ++it) {
    if (EqualsIgnoringCase(it.key(), name)) return &it.value();
  }
  return nullptr;
}

// A missing or null member reads as an empty text; any other type than text throws.
std::string Text(const nlohmann::json& culture, std::string_view name) {
  const nlohmann::json* value = Member(culture, name);
  if (value == nullptr || value->is_null()) return {};
  if (!value->is_string()) throw Json::JsonReadError("CulturesInfo: " + std::string(name) + " is not a text");
  return value->get<std::string>();
}

CultureFlags FlagNamed(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  // Only the spaces around the name are forgiven; letter case counts, and an unknown name throws
  // instead of being skipped.
  const std::optional<CultureFlags> flag = ParseExactName<CultureFlags>(name);
  if (!flag) throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found in CultureFlags.");
  return *flag;
}

// A number, a text of names joined by "," or a list of names.
CultureFlags Flags(const nlohmann::json& culture) {
  const nlohmann::json* value = Member(culture, "cultureFlags");
  if (value == nullptr || value->is_null()) return CultureFlags::None;
  // A number is taken directly as the flag bits, without a check against the known names.
  if (value->is_number_integer()) return static_cast<CultureFlags>(value->get<std::int64_t>());
  CultureFlags flags = CultureFlags::None;
  if (value->is_string()) {
    std::string_view list = value->get_ref<const std::string&>();
    while (!list.empty()) {
      // "RtlFix, ArabicFixer" yields "RtlFix", then " ArabicFixer", whose space FlagNamed trims.
      // Without a comma the whole rest is one name; an empty text gives None, and a single
      // trailing comma is harmless because nothing is left after it.
      const std::size_t comma = list.find(',');
      flags = flags | FlagNamed(list.substr(0, comma));
      list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return flags;
  }
  if (!value->is_array()) throw Json::JsonReadError("CulturesInfo: cultureFlags is neither a number nor names");
  for (const nlohmann::json& name : *value) {
    if (!name.is_string()) throw Json::JsonReadError("CulturesInfo: a culture flag is not a name");
    flags = flags | FlagNamed(name.get<std::string>());
  }
  return flags;
}

std::string JoinedLanguages(const std::vector<std::string>& languages) {
  std::string joined;
  for (const std::string& language : languages) {
    if (!joined.empty()) joined += ", ";
    joined += language;
  }
  return joined;
}

// Missing settings stop the start with an error, since without them nothing says which cultures to
// offer.
CultureSettings LoadSettings() {
  std::optional<CultureSettings> settings;
  if (!LocalizationsLoader::TryLoadCultureSettings(settings)) {
    throw LocalizationError(
        "Failed to load CultureSettings asset. Make sure this file has been added to the resources folder.");
  }
  return *settings;
}

std::string LoadCulturesInfo() {
  std::optional<std::string> text;
  if (!LocalizationsLoader::TryLoadCulturesInfo(text)) throw LocalizationError("Failed to load CulturesInfo asset");
  return std::move(*text);
}

}  // namespace

// Builds the cultures in file order, which later decides ties and the last resort. One bad entry
// fails the whole read.
std::vector<std::unique_ptr<LocalizationCulture>> LocalizationCultures::ReadCulturesInfo(std::string_view json) {
  const nlohmann::json root = Json::ReadJson(json);
  if (!root.is_array()) throw Json::JsonReadError("CulturesInfo is not a list");
  std::vector<std::unique_ptr<LocalizationCulture>> cultures;
  for (const nlohmann::json& culture : root) {
    if (!culture.is_object()) throw Json::JsonReadError("CulturesInfo: a culture is not an object");
    std::vector<std::string> names;
    // Missing or null names leave the list empty; such a culture can never match a device
    // language.
    if (const nlohmann::json* list = Member(culture, "names"); list != nullptr && !list->is_null()) {
      if (!list->is_array()) throw Json::JsonReadError("CulturesInfo: names is not a list");
      for (const nlohmann::json& name : *list) {
        if (!name.is_string()) throw Json::JsonReadError("CulturesInfo: a locale name is not a text");
        names.push_back(name.get<std::string>());
      }
    }
    cultures.push_back(std::make_unique<LocalizationCulture>(Text(culture, "identifier"), Text(culture, "nativeName"),
                                                             std::move(names), Text(culture, "textAssetName"),
                                                             Text(culture, "isoCode"), Flags(culture)));
  }
  return cultures;
}

// The loaded text is passed as a view; the temporary string behind it lives until the delegated
// constructor has finished.
LocalizationCultures::LocalizationCultures()
    : LocalizationCultures(LoadCulturesInfo(), LoadSettings(), SystemLocale::DefaultLanguages()) {}

LocalizationCultures::LocalizationCultures(std::string_view culturesInfo, const CultureSettings& settings,
                                           const std::vector<std::string>& preferredLanguages)
    : _allCultures(ReadCulturesInfo(culturesInfo)) {
  for (const auto& culture : _allCultures) {
    // The pointers stay valid because each culture is a separate heap object owned by
    // _allCultures.
    if (settings.SupportsLanguage(culture->LanguageType())) _supportedCultures.push_back(culture.get());
  }
  // Must precede the choice of the default, which takes the front of this list when nothing
  // matches.
  if (_supportedCultures.empty()) {
    throw LocalizationError("[Localizations] No culture of CulturesInfo is offered by CultureSettings");
  }
  _defaultCulture = &GetSystemDefaultCulture(preferredLanguages);
  // Finding no fallback is not an error at this point; Start in localization.cpp checks for null
  // and throws.
  for (const LocalizationCulture* culture : _supportedCultures) {
    if (culture->LanguageType() == FallbackLanguageType) {
      _fallbackCulture = culture;
      break;
    }
  }
}

LocalizationCultures::~LocalizationCultures() = default;

bool LocalizationCultures::ContainsCulture(std::string_view identifier) const {
  return std::any_of(_supportedCultures.begin(), _supportedCultures.end(),
                     [&](const LocalizationCulture* culture) { return culture->Identifier() == identifier; });
}

bool LocalizationCultures::ContainsCulture(const LocalizationCulture& culture) const {
  // Compares addresses, so a separately built culture with the same identifier is not contained.
  return std::find(_supportedCultures.begin(), _supportedCultures.end(), &culture) != _supportedCultures.end();
}

// Splits at the first '-', or at the first '_' when there is no '-'. "pt-BR" gives "pt" and "BR",
// "zh-Hans-CN" gives "zh" and "Hans-CN", and "en" has no country.
LocalizationCultures::SplitLocaleName LocalizationCultures::SplitLocale(std::string_view locale) {
  std::size_t separator = locale.find('-');
  if (separator == std::string_view::npos) separator = locale.find('_');
  if (separator == std::string_view::npos) return {std::string(locale), std::nullopt};
  return {std::string(locale.substr(0, separator)), std::string(locale.substr(separator + 1))};
}

// A perfect match anywhere in the preferences beats a partial one from an earlier entry. With
// pt-BR and de-DE offered and the device preferring pt-PT, then de-DE, pt-BR is only noted as
// partial and de-DE is returned.
const LocalizationCulture& LocalizationCultures::GetSystemDefaultCulture(
    const std::vector<std::string>& preferredLanguages) const {
  const LocalizationCulture* partial = nullptr;
  for (const std::string& entry : preferredLanguages) {
    if (entry.empty()) continue;
    const SplitLocaleName device = SplitLocale(entry);
    for (const LocalizationCulture* culture : _supportedCultures) {
      for (const std::string& name : culture->Names()) {
        const SplitLocaleName offered = SplitLocale(name);
        if (device.language != offered.language) continue;
        // A device language without a country accepts any country. The reverse is only partial:
        // device "de-AT" against offered "de" does not match here.
        if (!device.country || device.country == offered.country) {
          engine::Log::Info("[Localizations] Found perfect lang-locale match: " + entry);
          return *culture;
        }
        // Keeps the first partial match, so the earlier preference wins, then the earlier culture
        // in the offered list.
        if (partial == nullptr) partial = culture;
      }
    }
  }
  const std::string joined = JoinedLanguages(preferredLanguages);
  if (partial != nullptr) {
    engine::Log::Info("[Localizations] Found partial lang-locale match: " + partial->Identifier() +
                      " (user's preferred languages: " + joined + ")");
    return *partial;
  }
  engine::Log::Info("[Localizations] No lang-locale match; falling back to " + _supportedCultures.front()->Identifier() +
                    ". (user's preferred languages: " + joined + ")");
  // The constructor has already refused an empty list, so there is a first culture to return.
  return *_supportedCultures.front();
}

}  // namespace isle
