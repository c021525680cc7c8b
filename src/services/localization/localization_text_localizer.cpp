/*
 * Wraps a key or a number as a localised string and has Localization translate it at once, so
 * callers receive finished text and not a value that can be translated later.
 */
#include "src/services/localization/localization_text_localizer.h"

#include "src/services/localization/localization.h"

namespace isle {

std::string LocalizationTextLocalizer::Translate(std::string_view key) const {
  return Localization::Translate(Localization::Key(key));
}

std::string LocalizationTextLocalizer::Integer(std::int32_t value, NumberFormatting formatting) const {
  return Localization::Translate(Localization::Integer(value, formatting));
}

}  // namespace isle
