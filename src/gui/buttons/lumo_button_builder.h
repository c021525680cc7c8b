// Builds a LumoButton on a rectangle as the kit's views use it: the background picture of its
// style (nine-sliced), a label that shrinks to fit inside the padding, both looks from the style
// tables, and the click sound beside it.
#pragma once

#include <optional>

#include "engine/base/vector.h"
#include "src/citylife/audio/clip.h"
#include "src/gui/buttons/button_style_type.h"
#include "src/gui/text/font_size.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class RectTransform;
}

namespace isle {

class LumoButton;

struct LumoButtonLook {
  ButtonStyleType style = ButtonStyleType::RectangleLarge_Green;
  // The look while it cannot be pressed; None keeps the interactable one.
  ButtonStyleType uninteractableStyle = ButtonStyleType::RectangleLarge_Gray;
  FontSize fontSize = FontSize::Size36;
  FontSize minFontSize = FontSize::Size20;
  // Room kept free of the label: left and right, bottom and top (the pictures' rims).
  engine::Vector2 textPadding{24, 14};
  ClickClip clip = ClickClip::Button;
};

// Without a label the button has no text.
LumoButton* BuildLumoButton(engine::RectTransform& rect, const LumoButtonLook& look,
                            const std::optional<LocalizedString>& label);

}  // namespace isle
