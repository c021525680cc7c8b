// The localisation's cultures as the game's settings see them: by identifier ("English", "German").
#pragma once

#include "src/core/settings/i_localization_cultures.h"

namespace isle {

class LocalizationSettingsCultures final : public ILocalizationCultures {
 public:
  std::string CurrentCultureIdentifier() const override;
  std::string DefaultCultureIdentifier() const override;
  bool ContainsCulture(std::string_view identifier) const override;
  // The first offered culture with the identifier; nothing for another one.
  void SetCulture(std::string_view identifier) override;
};

}  // namespace isle
