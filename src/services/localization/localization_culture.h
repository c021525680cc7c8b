// One language the game can be played in: its identifier (a LanguageType name, also the translation
// file's name), its name written in itself, its locale names (most specific first; the first names the
// formatting data), the language code of its downloadable assets and its text treatments.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/services/localization/language_type.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class CultureInfo;

class LocalizationCulture {
 public:
  // Throws std::invalid_argument when the identifier is no LanguageType name (letter case counts).
  // textAssetName is not kept: the translation file is always named after the identifier.
  LocalizationCulture(std::string identifier, std::string nativeName, std::vector<std::string> names,
                      std::string textAssetName, std::string isoCode, CultureFlags cultureFlags);
  ~LocalizationCulture();
  LocalizationCulture(const LocalizationCulture&) = delete;
  LocalizationCulture& operator=(const LocalizationCulture&) = delete;

  // Number, date and casing rules of the first locale name, and its writing direction; made on first use.
  const CultureInfo& Info() const;
  // The native name as a literal text (never translated); the same value every time.
  const LocalizedString& NativeName() const;

  const std::vector<std::string>& Names() const { return _names; }
  const std::string& Identifier() const { return _identifier; }
  const std::string& ISOCode() const { return _isoCode; }
  isle::CultureFlags CultureFlags() const { return _cultureFlags; }
  isle::LanguageType LanguageType() const { return _languageType; }

  // Every bit of flag is set (so None always holds).
  bool HasFlag(isle::CultureFlags flag) const;
  std::string ToString() const;

 private:
  std::string _identifier;
  std::string _nativeName;
  std::vector<std::string> _names;
  std::string _isoCode;
  isle::CultureFlags _cultureFlags;
  isle::LanguageType _languageType;
  mutable std::unique_ptr<CultureInfo> _cultureInfo;
  mutable std::optional<LocalizedString> _nativeNameLocalization;
};

}  // namespace isle
