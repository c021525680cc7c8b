/*
 * Answers the settings' questions by forwarding them to the static Localization, holding no state
 * of its own and exchanging identifiers instead of culture objects.
 */
#include "src/services/localization/localization_settings_cultures.h"

#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

std::string LocalizationSettingsCultures::CurrentCultureIdentifier() const {
  return Localization::CurrentCulture().Identifier();
}

std::string LocalizationSettingsCultures::DefaultCultureIdentifier() const {
  return Localization::DefaultCulture().Identifier();
}

bool LocalizationSettingsCultures::ContainsCulture(std::string_view identifier) const {
  return Localization::ContainsCulture(identifier);
}

void LocalizationSettingsCultures::SetCulture(std::string_view identifier) {
  // The null check keeps an unknown identifier harmless, because Localization::SetCulture throws
  // std::invalid_argument for a null culture.
  if (const LocalizationCulture* culture = Localization::FindCulture(identifier)) Localization::SetCulture(culture);
}

}  // namespace isle
