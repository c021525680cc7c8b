// What a text widget is told to show: the text, the style to give it, and the culture to translate
// and draw it for (a language's own name is drawn in that language, whatever the current one is).
#pragma once

#include <cstdint>
#include <optional>

#include "src/services/localization/localized_string.h"

namespace isle {

class LocalizationCulture;

enum class TextStyleType : std::int32_t {
  None = -1,  // keep the widget's style
};

struct TextSettings {
  std::optional<LocalizedString> text;
  TextStyleType textStyle = TextStyleType::None;
  // Null: the current culture.
  const LocalizationCulture* culture = nullptr;
};

}  // namespace isle
