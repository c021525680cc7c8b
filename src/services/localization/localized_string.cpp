/*
 * Puts the shared empty literal in place of a null value on construction, and renders a value to a
 * string in the current culture with the caller's localizer.
 */
#include "src/services/localization/localized_string.h"

#include "src/services/localization/localization.h"

namespace isle {

LocalizedString::LocalizedString() : LocalizedString(Localization::LiteralEmpty()) {}

LocalizedString::LocalizedString(std::shared_ptr<const ILocalizedString> value) : _value(std::move(value)) {
  if (_value == nullptr) *this = Localization::LiteralEmpty();
}

std::string LocalizedString::Resolve(const ITextLocalizer& localizer) const {
  std::string text;
  _value->AppendTo(text, TranslationContext{Localization::CurrentCulture(), &localizer});
  return text;
}

}  // namespace isle
