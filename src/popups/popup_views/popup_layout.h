// Small helpers of the popup template builders: rectangles placed against their parent, pictures
// from the manifest, and texts with the look of the popup style.
#pragma once

#include <string>

#include "engine/base/vector.h"
#include "engine/render/vector4.h"
#include "engine/ui/text.h"
#include "src/gui/text/font_size.h"
#include "src/gui/text/text_style_type.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
class Transform;
}  // namespace engine

namespace isle {

class CurrencyView;
class LumoText;
struct PopupTextLook;
class Tweener;

namespace popup_layout {

// A rectangle of the given size whose middle sits at the anchor, moved by the offset.
engine::RectTransform* Placed(const char* name, engine::RectTransform* parent, engine::Vector2 anchor,
                              engine::Vector2 size, engine::Vector2 offset = {});
// A rectangle by its top-left corner inside the parent, y downwards.
engine::RectTransform* TopLeft(const char* name, engine::RectTransform* parent, float x, float y, float width,
                               float height);
// Filling the parent but for the insets (left, right, top, bottom).
engine::RectTransform* Stretched(const char* name, engine::RectTransform* parent, engine::Vector4 insets = {});
// Sliced when the picture has a border.
engine::Image* Picture(engine::RectTransform* rect, const std::string& key);
// A picture that keeps its proportions and lets taps through: an icon or a decoration.
engine::Image* Decoration(engine::RectTransform* rect, const std::string& key);
// A speech balloon: the body framed to the rectangle and the tail under its middle at the tail picture's
// own size, its pivot where the body ends, so a wide balloon keeps a small tail. Returns the body.
engine::Image* BalloonPicture(engine::RectTransform* rect, const std::string& bodyKey, const std::string& tailKey);
LumoText* Label(engine::RectTransform* rect, const PopupTextLook& look, engine::TextAnchor alignment);
// A text of the kit's style that shrinks down to the smallest size before it overflows.
LumoText* StyledText(engine::RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment,
                     bool bold, FontSize smallest);
// A tween on the rectangle's object that fades the group in over the seconds.
Tweener* FadeIn(engine::RectTransform* rect, engine::CanvasGroup& group, float seconds);
// A tween on the holder that scales the target from one size to another after a wait.
Tweener* ScaleTween(engine::GameObject* holder, engine::Transform* target, float from, float to, float delay,
                    float duration);
// Negative sizes are left to the layout.
engine::LayoutElement* Sized(engine::RectTransform* rect, float width, float height);
// A currency's icon and amount side by side, centred in the rectangle.
CurrencyView* CurrencyChip(engine::RectTransform* rect, float iconSize, TextStyleType style, FontSize size);

}  // namespace popup_layout
}  // namespace isle
