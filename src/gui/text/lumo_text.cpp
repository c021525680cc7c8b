#include "src/gui/text/lumo_text.h"

#include <utility>

#include "engine/core/game_object.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/localization_extensions.h"

namespace isle {

void LumoText::SetLocalizedString(LocalizedString value) {
  _localizedString = std::move(value);
  Refresh();
}

void LumoText::ApplySettings(const std::optional<TextSettings>& settings) {
  if (!settings || Localization::IsNullOrEmpty(settings->text)) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  _overrideCulture = settings->culture;
  // TextStyleType::None keeps the style; the other styles belong to the text-style table.
  SetLocalizedString(*settings->text);
}

void LumoText::SetOverrideCulture(const LocalizationCulture* culture) {
  _overrideCulture = culture;
  Refresh();
}

void LumoText::SetUpperCase(bool upperCase) {
  _upperCase = upperCase;
  Refresh();
}

void LumoText::SetDesignedAlignment(engine::TextAnchor alignment) {
  _designedAlignment = alignment;
  Refresh();
}

void LumoText::SetAdjustAlignment(bool adjust) {
  _adjustAlignment = adjust;
  Refresh();
}

engine::TextAnchor LumoText::Mirrored(engine::TextAnchor alignment) {
  const int index = static_cast<int>(alignment);
  const int row = index / 3;
  const int column = index % 3;
  return static_cast<engine::TextAnchor>(row * 3 + (2 - column));
}

const LocalizationCulture& LumoText::culture() const {
  return _overrideCulture != nullptr ? *_overrideCulture : Localization::CurrentCulture();
}

void LumoText::Refresh() {
  const LocalizationCulture& shownIn = culture();
  const bool mirror = _adjustAlignment && shownIn.Info().IsRightToLeft();
  SetAlignment(mirror ? Mirrored(_designedAlignment) : _designedAlignment);
  if (!_localizedString) return;
  const LocalizedString shown = _upperCase ? LocalizationExtensions::ToUpper(*_localizedString) : *_localizedString;
  SetText(Localization::Translate(shown, shownIn));
}

}  // namespace isle
