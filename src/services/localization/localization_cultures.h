// The cultures this build offers (the cultures list restricted to the offered languages, in the list's
// order), the English fallback and the default culture chosen from the device's preferred languages.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "src/services/localization/language_type.h"

namespace isle {

class CultureSettings;
class LocalizationCulture;

// The package cannot start: a shipped description is missing or offers nothing usable.
class LocalizationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LocalizationCultures {
 public:
  static constexpr LanguageType FallbackLanguageType = LanguageType::English;

  // Reads the shipped cultures list and settings and asks the system locale. Throws LocalizationError
  // for a missing list or settings, Json::JsonReadError for a broken list and std::invalid_argument for
  // an identifier that is no LanguageType name.
  LocalizationCultures();
  LocalizationCultures(std::string_view culturesInfo, const CultureSettings& settings,
                       const std::vector<std::string>& preferredLanguages);
  ~LocalizationCultures();
  LocalizationCultures(const LocalizationCultures&) = delete;
  LocalizationCultures& operator=(const LocalizationCultures&) = delete;

  const std::vector<const LocalizationCulture*>& SupportedCultures() const { return _supportedCultures; }
  // The first offered English culture; null when English is not offered.
  const LocalizationCulture* FallbackCulture() const { return _fallbackCulture; }
  const LocalizationCulture& DefaultCulture() const { return *_defaultCulture; }

  bool ContainsCulture(std::string_view identifier) const;
  // This very culture object is offered.
  bool ContainsCulture(const LocalizationCulture& culture) const;

  struct SplitLocaleName {
    std::string language;
    std::optional<std::string> country;
  };
  // At the first "-", else at the first "_"; without either the whole name is the language.
  static SplitLocaleName SplitLocale(std::string_view locale);

  // The cultures of a cultures list, in its order.
  static std::vector<std::unique_ptr<LocalizationCulture>> ReadCulturesInfo(std::string_view json);

 private:
  const LocalizationCulture& GetSystemDefaultCulture(const std::vector<std::string>& preferredLanguages) const;

  std::vector<std::unique_ptr<LocalizationCulture>> _allCultures;
  std::vector<const LocalizationCulture*> _supportedCultures;
  const LocalizationCulture* _fallbackCulture = nullptr;
  const LocalizationCulture* _defaultCulture = nullptr;
};

}  // namespace isle
