// The game's text widget: it shows a LocalizedString translated for its override culture or else
// the current one, optionally upper-cased, and for a right-to-left culture mirrors its horizontal
// alignment (left and right swap; the text itself is ordered by the text renderer). The text is
// translated when it is set: a view that wants a new language sets its texts again.
#pragma once

#include <optional>

#include "engine/ui/text.h"
#include "src/gui/text/text_settings.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class LocalizationCulture;

class LumoText : public engine::Text {
 public:
  const std::optional<LocalizedString>& localizedString() const { return _localizedString; }
  // Stores the value and shows its translation at once.
  void SetLocalizedString(LocalizedString value);

  // Hides the widget when there are no settings or their text is absent or LiteralEmpty; otherwise
  // shows it, keeps the settings' culture as the override culture and shows the text for it.
  void ApplySettings(const std::optional<TextSettings>& settings);

  // The culture the text is translated for; null follows the current culture.
  const LocalizationCulture* overrideCulture() const { return _overrideCulture; }
  void SetOverrideCulture(const LocalizationCulture* culture);

  bool upperCase() const { return _upperCase; }
  void SetUpperCase(bool upperCase);

  // The alignment as designed for left-to-right text; what is drawn may be its mirror.
  engine::TextAnchor designedAlignment() const { return _designedAlignment; }
  void SetDesignedAlignment(engine::TextAnchor alignment);
  bool adjustAlignment() const { return _adjustAlignment; }
  void SetAdjustAlignment(bool adjust);

  // Left and right swapped in each row of the nine alignments.
  static engine::TextAnchor Mirrored(engine::TextAnchor alignment);

 private:
  void Refresh();
  const LocalizationCulture& culture() const;

  std::optional<LocalizedString> _localizedString;
  const LocalizationCulture* _overrideCulture = nullptr;
  bool _upperCase = false;
  bool _adjustAlignment = true;
  engine::TextAnchor _designedAlignment = engine::TextAnchor::UpperLeft;
};

}  // namespace isle
