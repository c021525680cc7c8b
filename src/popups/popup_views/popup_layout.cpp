/*
 * Builds the pieces of popup views in code, from bare rectangles to pictures, texts, currency
 * chips and tweens. The rectangle helpers create a child under a parent, and most of the others
 * add components to a rectangle that already exists, so a caller places first and dresses
 * afterwards. The game objects own what is added; the returned pointers serve further setup.
 * Vertical positions grow upwards, which is why distances from a top edge are negated.
 */
#include "src/popups/popup_views/popup_layout.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"

namespace isle::popup_layout {

engine::RectTransform* Placed(const char* name, engine::RectTransform* parent, engine::Vector2 anchor,
                              engine::Vector2 size, engine::Vector2 offset) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
  rect->SetAnchors(anchor, anchor);
  // With the pivot in the middle, the offset moves the rectangle's centre: anchor {0.5, 0.5} and
  // offset {0, -40} put it 40 units below the parent's centre.
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  return rect;
}

engine::RectTransform* TopLeft(const char* name, engine::RectTransform* parent, float x, float y, float width,
                               float height) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
  // Anchor and pivot share the top left corner, so x and y measure right and down from it. With x
  // 10, y 20 and height 50, the rectangle spans 20 to 70 units below the parent's top.
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta({width, height});
  rect->SetAnchoredPosition({x, -y});
  return rect;
}

engine::RectTransform* Stretched(const char* name, engine::RectTransform* parent, engine::Vector4 insets) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0.5f});
  // The insets are read as left, right, top, bottom. In a 400 by 300 parent, {10, 20, 30, 40}
  // gives corners (10, 40) and (380, 270), a rectangle of 370 by 230.
  rect->SetOffsetMin({insets.x, insets.w});
  rect->SetOffsetMax({-insets.y, -insets.z});
  return rect;
}

engine::Image* Picture(engine::RectTransform* rect, const std::string& key) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteLibrary::Load(key));
  // Slicing keeps the border at its own size while the middle stretches; a sprite without a border
  // keeps the image's default type.
  if (image->sprite().hasBorder()) image->SetType(engine::Image::Type::Sliced);
  return image;
}

engine::Image* Decoration(engine::RectTransform* rect, const std::string& key) {
  engine::Image* image = Picture(rect, key);
  image->SetPreserveAspect(true);
  // Lets taps through to whatever lies beneath the picture.
  image->SetRaycastTarget(false);
  return image;
}

engine::Image* BalloonPicture(engine::RectTransform* rect, const std::string& bodyKey, const std::string& tailKey) {
  engine::Image* body = Picture(rect, bodyKey);
  engine::RectTransform* tailRect = engine::RectTransform::Create("Tail", rect);
  // Both anchors sit at the middle of the body's bottom edge, so the tail stays there when the
  // balloon changes size.
  tailRect->SetAnchors({0.5f, 0}, {0.5f, 0});
  auto* tail = tailRect->gameObject()->AddComponent<engine::Image>();
  tail->SetSprite(engine::SpriteLibrary::Load(tailKey));
  tail->SetRaycastTarget(false);
  tailRect->SetAnchoredPosition({0, 0});
  // Measured in the picture's own pixels per unit, as the game's canvases draw it: the builder may run
  // before the balloon hangs under its canvas.
  if (const engine::Sprite& picture = tail->sprite()) {
    // The sprite's own pivot decides which point of the tail touches that edge. A picture 60
    // pixels wide at 2 pixels per unit becomes 30 units wide; if no sprite was loaded, pivot and
    // size keep their defaults.
    tailRect->SetPivot(picture.normalizedPivot());
    tailRect->SetSizeDelta({picture.rect().width / picture.pixelsPerUnit(), picture.rect().height / picture.pixelsPerUnit()});
  }
  return body;
}

LumoText* Label(engine::RectTransform* rect, const PopupTextLook& look, engine::TextAnchor alignment) {
  auto* text = rect->gameObject()->AddComponent<LumoText>();
  PopupWindow::ApplyLook(*text, look);
  text->SetDesignedAlignment(alignment);
  text->SetRaycastTarget(false);
  return text;
}

Tweener* FadeIn(engine::RectTransform* rect, engine::CanvasGroup& group, float seconds) {
  auto* tweener = rect->gameObject()->AddComponent<Tweener>();
  auto* fade = rect->gameObject()->AddComponent<CanvasGroupAlphaTweenerTrack>();
  fade->SetComponent(&group);
  fade->SetFrom(0.0f);
  fade->SetTo(1.0f);
  fade->SetDuration(seconds);
  // A straight line, so a fade of 0.2 seconds reaches alpha 0.5 after 0.1.
  fade->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
  // The track is a separate component, and the tweener runs it only once it has been added here.
  tweener->AddTrack(fade);
  return tweener;
}

LumoText* StyledText(engine::RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment,
                     bool bold, FontSize smallest) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = smallest;
  look.alignment = alignment;
  look.bold = bold;
  return BuildLumoText(*rect, look);
}

engine::LayoutElement* Sized(engine::RectTransform* rect, float width, float height) {
  auto* element = rect->gameObject()->AddComponent<engine::LayoutElement>();
  // A negative value leaves that axis unset, while zero is a real size: a width of -1 with height
  // 40 sets the height alone.
  if (width >= 0) element->SetPreferredWidth(width);
  if (height >= 0) element->SetPreferredHeight(height);
  return element;
}

CurrencyView* CurrencyChip(engine::RectTransform* rect, float iconSize, TextStyleType style, FontSize size) {
  // The row sizes its children to their preferred sizes without spreading them out, so icon and
  // amount stay together in the centre. An icon of 40 and an amount of 70 take 116 with the
  // spacing, leaving 42 on either side in a row of 200.
  auto* row = rect->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetSpacing(6);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  engine::RectTransform* iconRect = engine::RectTransform::Create("Icon", rect);
  Sized(iconRect, iconSize, iconSize);
  engine::Image* iconImage = Picture(iconRect, "currencies/Cash_default");
  iconImage->SetPreserveAspect(true);
  iconImage->SetRaycastTarget(false);
  auto* icon = rect->gameObject()->AddComponent<CurrencyIconView>();
  icon->Configure(iconImage, CurrencyViewSettings::SpriteType::Default);
  engine::RectTransform* amountRect = engine::RectTransform::Create("Amount", rect);
  LumoText* amountText = StyledText(amountRect, style, size, engine::TextAnchor::MiddleLeft, true, FontSize::Size18);
  // Keeps a long amount on one line instead of wrapping it within the chip.
  amountText->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  // Only the height is fixed, to match the icon; the width is left for the text to determine.
  amountRect->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(iconSize);
  auto* amount = rect->gameObject()->AddComponent<CurrencyAmountView>();
  amount->Configure(amountText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  auto* view = rect->gameObject()->AddComponent<CurrencyView>();
  // Both parts already have their image and text by the time the view receives them.
  view->SetCurrencyComponents({icon, amount});
  return view;
}

Tweener* ScaleTween(engine::GameObject* holder, engine::Transform* target, float from, float to, float delay,
                    float duration) {
  // The tween's components live on the holder while the target is what scales, so one holder can
  // carry tweens for several objects.
  auto* tweener = holder->AddComponent<Tweener>();
  auto* track = holder->AddComponent<TransformScaleTweenerTrack>();
  track->SetComponent(target);
  track->SetFrom({from, from, 1});
  track->SetTo({to, to, 1});
  // The delay comes on top of the duration: 0.1 and 0.3 seconds end the scaling 0.4 seconds after
  // the start.
  track->SetDelay(delay);
  track->SetDuration(duration);
  tweener->AddTrack(track);
  return tweener;
}

}  // namespace isle::popup_layout
