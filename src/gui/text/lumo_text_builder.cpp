/*
 * Adds the widget to the rectangle's object and applies the look through its setters; the text
 * itself is left to the caller.
 */
#include "src/gui/text/lumo_text_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

LumoText* BuildLumoText(engine::RectTransform& rect, const LumoTextLook& look) {
  auto* text = rect.gameObject()->AddComponent<LumoText>();
  text->SetRaycastTarget(false);
  text->SetFontStyle(look.bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
  text->SetDesignedAlignment(look.alignment);
  text->SetUpperCase(look.upperCase);
  text->ApplyFontSize(look.fontSize);
  // With no minimum, or one equal to the size, there are no steps to shrink through.
  if (look.minFontSize != FontSize::None && look.minFontSize != look.fontSize) {
    text->SetMinFontSize(look.minFontSize);
    text->SetDynamicFontSize(true);
  }
  text->ApplyStyle(look.style);
  return text;
}

}  // namespace isle
