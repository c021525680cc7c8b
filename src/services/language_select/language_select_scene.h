// The language-selection scene's model, shown on a fresh install before anything else: the offered
// cultures (Localization::SupportedCultures, each with its NativeName) and the choice among them.
// The choice is not stored here: it stays current, and the game's settings save it with the first save.
#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "src/services/localization/localization_key_attribute.h"

namespace isle {

class LocalizationCulture;

class LanguageSelectScene {
 public:
  static constexpr std::string_view SceneName = "LanguageSelect";
  // The scene's own texts.
  static constexpr std::string_view HeaderTextKey = LocalizationKeyAttribute("language_select.header");
  static constexpr std::string_view SelectLanguageTextKey = LocalizationKeyAttribute("language_select.instruction");
  static constexpr std::string_view ContinueTextKey = LocalizationKeyAttribute("continue");

  // True when no save file exists at the storage controller's storage path.
  static bool ShouldShowLanguageSelect();

  // Makes the culture current at once (loading its translations), then raises CultureChangedEvent,
  // also when it was current already. Throws std::invalid_argument for a culture that is not offered.
  void SelectCulture(const LocalizationCulture& culture);

  engine::Event<> CultureChangedEvent;
};

}  // namespace isle
