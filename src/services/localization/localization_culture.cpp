/*
 * Holds the data of one culture and checks its identifier against LanguageType on construction.
 * The formatting data and the native name's text are made on first request and cached in mutable
 * members, so even const calls can write and are not synchronized.
 */
#include "src/services/localization/localization_culture.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {
isle::LanguageType ParseIdentifier(const std::string& identifier) {
  const std::optional<isle::LanguageType> type = ParseExactName<isle::LanguageType>(identifier);
  if (!type) throw std::invalid_argument("Requested value '" + identifier + "' was not found in LanguageType.");
  return *type;
}
}  // namespace

LocalizationCulture::LocalizationCulture(std::string identifier, std::string nativeName,
                                         std::vector<std::string> names, std::string /*textAssetName*/,
                                         std::string isoCode, isle::CultureFlags cultureFlags)
    : _identifier(std::move(identifier)),
      _nativeName(std::move(nativeName)),
      _names(std::move(names)),
      _isoCode(std::move(isoCode)),
      _cultureFlags(cultureFlags),
      _languageType(ParseIdentifier(_identifier)) {}

// Defined here, where CultureInfo is a complete type, as its unique_ptr requires.
LocalizationCulture::~LocalizationCulture() = default;

const CultureInfo& LocalizationCulture::Info() const {
  // A culture without locale names gets its data from an empty name.
  if (_cultureInfo == nullptr) _cultureInfo = std::make_unique<CultureInfo>(_names.empty() ? "" : _names.front());
  return *_cultureInfo;
}

const LocalizedString& LocalizationCulture::NativeName() const {
  if (!_nativeNameLocalization) _nativeNameLocalization = Localization::Literal(_nativeName);
  return *_nativeNameLocalization;
}

bool LocalizationCulture::HasFlag(isle::CultureFlags flag) const {
  const auto bits = static_cast<std::uint32_t>(flag);
  // A combined flag needs all its bits: with flags 1, asking for 3 gives 1 & 3 = 1, so false.
  return (static_cast<std::uint32_t>(_cultureFlags) & bits) == bits;
}

std::string LocalizationCulture::ToString() const {
  return engine::Format("[Culture: Name=\"{0}\", Identifier=\"{1}\"]", Info().Name(), _identifier);
}

}  // namespace isle
