/*
 * Puts an image, a LumoButton, an optional label and a ClickAudio together on one object. The
 * order matters: the image and the label are handed to the button before its styles, because
 * setting a style is what paints them.
 */
#include "src/gui/buttons/lumo_button_builder.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/audio/click_audio.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"

namespace isle {

LumoButton* BuildLumoButton(engine::RectTransform& rect, const LumoButtonLook& look,
                            const std::optional<LocalizedString>& label) {
  engine::GameObject* object = rect.gameObject();
  auto* image = object->AddComponent<engine::Image>();
  image->SetType(engine::Image::Type::Sliced);
  auto* button = object->AddComponent<LumoButton>();
  button->SetTargetGraphic(image);
  // The non-interactable look is a style of its own, not a faded tint of this one.
  engine::ColorBlock colors = button->colors();
  colors.disabledColor = engine::Color::White();
  colors.fadeDuration = 0.08f;
  button->SetColors(colors);
  button->SetButtonImage(image);

  if (label) {
    engine::RectTransform* textRect = engine::RectTransform::Create("Text", &rect);
    textRect->SetAnchors({0, 0}, {1, 1});
    textRect->SetPivot({0.5f, 0.5f});
    // The label's rectangle stretches over the whole button and is then pulled in on each side.
    // With the default padding of 24 and 14, a 200 by 80 button leaves 152 by 52 for the text.
    textRect->SetOffsetMin({look.textPadding.x, look.textPadding.y});
    textRect->SetOffsetMax({-look.textPadding.x, -look.textPadding.y});
    LumoTextLook textLook;
    // No style of its own: the button's look supplies it when the styles are set below.
    textLook.style = TextStyleType::None;
    textLook.fontSize = look.fontSize;
    textLook.minFontSize = look.minFontSize;
    textLook.bold = true;
    LumoText* text = BuildLumoText(*textRect, textLook);
    text->SetLocalizedString(*label);
    button->SetTexts({text});
  }

  auto* audio = object->AddComponent<ClickAudio>();
  audio->SetSelectable(button);
  audio->SetClip(look.clip);

  // Applies the look that fits now, also inside a builder where the button has not woken yet.
  button->SetInteractableStyle(look.style);
  // The setter ignores None and would leave this look without a style, so the interactable style
  // is stored in both looks instead.
  button->SetUninteractableStyle(look.uninteractableStyle == ButtonStyleType::None ? look.style
                                                                                    : look.uninteractableStyle);
  return button;
}

}  // namespace isle
