// Builds a LumoText on a rectangle as the kit's views use it: a style from the text style table,
// a size step (or a range the text shrinks through to fit), an alignment as designed for
// left-to-right readers, and no ray casts.
#pragma once

#include "engine/ui/text_anchor.h"
#include "src/gui/text/font_size.h"
#include "src/gui/text/text_style_type.h"

namespace engine {
class RectTransform;
}

namespace isle {

class LumoText;

struct LumoTextLook {
  TextStyleType style = TextStyleType::Default_Black;
  FontSize fontSize = FontSize::Size30;
  // Below fontSize: the text steps down to this size to fit; None keeps one size.
  FontSize minFontSize = FontSize::None;
  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
  bool bold = false;
  bool upperCase = false;
};

LumoText* BuildLumoText(engine::RectTransform& rect, const LumoTextLook& look);

}  // namespace isle
