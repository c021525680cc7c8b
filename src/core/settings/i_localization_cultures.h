// What the settings need of the localisation's cultures, each named by its identifier ("English",
// "German", ...). LocalizationSettingsCultures (src/services/localization) is the real one.
#pragma once

#include <string>
#include <string_view>

namespace isle {

class ILocalizationCultures {
 public:
  virtual ~ILocalizationCultures() = default;

  virtual std::string CurrentCultureIdentifier() const = 0;
  // The culture used when a saved one is not offered.
  virtual std::string DefaultCultureIdentifier() const = 0;
  // Whether the game offers a culture with exactly this identifier.
  virtual bool ContainsCulture(std::string_view identifier) const = 0;
  // Makes an offered culture current.
  virtual void SetCulture(std::string_view identifier) = 0;
};

}  // namespace isle
