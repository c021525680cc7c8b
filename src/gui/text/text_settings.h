// What a text widget is told to show: the text, the style to give it, and the culture to translate
// and draw it for (a language's own name is drawn in that language, whatever the current one is).
#pragma once

#include <optional>

#include "src/gui/text/text_style_type.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class LocalizationCulture;

struct TextSettings {
  std::optional<LocalizedString> text;
  TextStyleType textStyle = TextStyleType::None;
  // Null: the current culture.
  const LocalizationCulture* culture = nullptr;
};

}  // namespace isle
