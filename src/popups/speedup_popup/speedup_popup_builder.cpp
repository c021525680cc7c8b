/*
 * Builds the scene tree of the speed-up popup and wires it to the SpeedupPopup component on its
 * root. The window comes first and creates that component, then the subtitle, picture, body text
 * and speed-up panel are placed inside it. The panel supplies the slot in which the cancel button
 * is built, so it has to exist before the button. At the end the pieces are handed to the popup as
 * its parts, which it fills from a request on opening.
 */
#include "src/popups/speedup_popup/speedup_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/upspeedable_process/views/currency_upspeedable_process_view.h"
#include "src/buildings/upspeedable_process/views/upspeedable_process_view_builder.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/generic_popup/generic_popup_image.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/speedup_popup/speedup_popup.h"
#include "src/popups/speedup_popup/speedup_popup_request.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// The button covers the whole of its parent and starts with an empty label; the real text arrives
// when the popup applies the request's settings.
LumoButton* KitButton(const char* name, RectTransform* root) {
  RectTransform* rect = Stretched(name, root);
  LumoButtonLook look;
  look.fontSize = FontSize::Size30;
  look.minFontSize = FontSize::Size20;
  look.textPadding = {20, 12};
  look.uninteractableStyle = ButtonStyleType::None;
  return BuildLumoButton(*rect, look, Localization::LiteralEmpty());
}

// The cancel button: a variant with the request's icon and one without, as in the generic popup.
GenericPopupButton* BuildCancelButton(RectTransform* slot, float iconSize, SpeedupPopup* popup) {
  // Both variants fill the same slot and so lie on top of each other; GenericPopupButton gets both
  // as parts and one of them is meant to be seen at a time.
  LumoButton* plain = KitButton("Button Without Icon", slot);
  LumoButton* withIcon = KitButton("Button With Icon", slot);
  RectTransform* withIconRect = withIcon->gameObject()->GetComponent<RectTransform>();
  // The offset is to the icon's centre, so half its size is added to a left margin of 20. For a
  // button 88 high the icon is 88 * 0.55 = 48.4 wide and its centre sits at 44.2.
  RectTransform* iconRect = Placed("Icon", withIconRect, {0, 0.5f}, {iconSize, iconSize}, {20 + iconSize / 2, 2});
  engine::Image* icon = Picture(iconRect, "ui_sprites/Wait");
  icon->SetPreserveAspect(true);
  // The picture takes no pointer hits itself, so a press on it reaches the button.
  icon->SetRaycastTarget(false);
  if (LumoText* text = withIcon->mainText()) {
    RectTransform* textRect = text->gameObject()->GetComponent<RectTransform>();
    // Moves the label's left edge past the icon with a gap of 6: 20 + 48.4 + 6 = 74.4 for a button
    // 88 high. The 12 repeats the vertical text padding of KitButton.
    textRect->SetOffsetMin({20 + iconSize + 6, 12});
  }
  withIcon->SetIcons({icon});
  // The popup pointer is copied into the handlers, so it must already be set when this function is
  // called. Both variants lead to the same method, whichever is shown.
  plain->onClick.Add([popup] { popup->OnCancelButtonPressed(); });
  withIcon->onClick.Add([popup] { popup->OnCancelButtonPressed(); });

  auto* button = slot->gameObject()->AddComponent<GenericPopupButton>();
  GenericPopupButton::Parts parts;
  parts.root = slot->gameObject();
  parts.buttonWithIcon = withIcon;
  parts.buttonWithIconText = withIcon->mainText();
  parts.icon = icon;
  parts.buttonWithoutIcon = plain;
  parts.buttonWithoutIconText = plain->mainText();
  button->SetParts(parts);
  return button;
}

// Builds the alternatives GenericPopupImage works with under one root: a picture inset by 12 in a
// frame, a bare one filling the root, and a small one on the corner. The position is that of the
// root's centre, measured from the parent's top left.
GenericPopupImage* BuildIcon(RectTransform* parent, Vector2 at, float size, float smallSize) {
  RectTransform* root = Placed("Icon", parent, {0, 1}, {size, size}, at);
  RectTransform* withBackground = Stretched("With Background", root);
  Picture(withBackground, "ui/panels/inset")->SetRaycastTarget(false);
  engine::Image* framed = Picture(Stretched("Picture", withBackground, {12, 12, 12, 12}), "icons/crane");
  framed->SetPreserveAspect(true);
  framed->SetRaycastTarget(false);
  RectTransform* bare = Stretched("Without Background", root);
  engine::Image* bareImage = Picture(bare, "icons/crane");
  bareImage->SetPreserveAspect(true);
  bareImage->SetRaycastTarget(false);
  // Anchored to the bottom right corner and pulled inwards by a fifth of its size. At 68.4 the
  // centre lies 13.68 inside both edges, so 34.2 - 13.68 = 20.52 hangs over them.
  RectTransform* small = Placed("Small Icon", root, {1, 0}, {smallSize, smallSize}, {-smallSize / 5, smallSize / 5});
  engine::Image* smallImage = Picture(small, "icons/crane");
  smallImage->SetPreserveAspect(true);
  smallImage->SetRaycastTarget(false);

  auto* image = root->gameObject()->AddComponent<GenericPopupImage>();
  GenericPopupImage::Parts parts;
  parts.iconRoot = root->gameObject();
  parts.smallImage = smallImage;
  parts.imageWithBackgroundRoot = withBackground->gameObject();
  parts.imageWithBackground = framed;
  parts.imageWithoutBackgroundRoot = bare->gameObject();
  parts.imageWithoutBackground = bareImage;
  image->SetParts(parts);
  return image;
}

Popup* BuildSpeedupPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(SpeedupPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {780, 500});
  const float iconSize = layout.Number("window", "iconSize", 190);
  const Vector2 buttonSize = layout.Size("window", "buttonSize", {270, 88});
  const float panelBottom = layout.Number("window", "panelBottom", 92);

  // Set by the callback while BuildWindow runs. The cancel button and SetParts below use it, so
  // they have to come after that call.
  SpeedupPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "SpeedupPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<SpeedupPopup>();
        return popup;
      },
      true);

  // Everything below hangs from this line, half the header's height plus 6 under the window's top
  // edge. With a header 100 high it is 56: the subtitle, 40 high, takes 56 to 96, and the content
  // starts at 106.
  const float top = shared->generic.headerSize.y / 2 + 6;
  RectTransform* subtitleRect = Placed("Subtitle", w.window, {0.5f, 1}, {windowSize.x - 120, 40}, {0, -top - 20});
  LumoTextLook subtitleLook;
  subtitleLook.style = TextStyleType::Default_Blue;
  subtitleLook.fontSize = FontSize::Size30;
  subtitleLook.minFontSize = FontSize::Size20;
  subtitleLook.bold = true;
  subtitleLook.alignment = engine::TextAnchor::MiddleCenter;
  LumoText* subtitle = BuildLumoText(*subtitleRect, subtitleLook);

  const float contentTop = top + 50;
  // The left margin is 60. A picture of 190 therefore spans 60 to 250, and its small picture is
  // 190 * 0.36 = 68.4.
  GenericPopupImage* icon = BuildIcon(w.window, {60 + iconSize / 2, -contentTop - iconSize / 2}, iconSize, iconSize * 0.36f);
  RectTransform* bodyRect = RectTransform::Create("Body", w.window);
  // Stretches with the window's width and is as high as the picture beside it. In a window 780
  // wide with a picture of 190 the text starts at 60 + 190 + 30 = 280 and ends 50 before the right
  // edge, which leaves it 450.
  bodyRect->SetAnchors({0, 1}, {1, 1});
  bodyRect->SetPivot({0, 1});
  bodyRect->SetOffsetMin({60 + iconSize + 30, -contentTop - iconSize});
  bodyRect->SetOffsetMax({-50, -contentTop});
  LumoTextLook bodyLook;
  bodyLook.style = TextStyleType::Default_Black;
  bodyLook.fontSize = FontSize::Size30;
  bodyLook.minFontSize = FontSize::Size20;
  bodyLook.alignment = engine::TextAnchor::MiddleLeft;
  LumoText* body = BuildLumoText(*bodyRect, bodyLook);

  RectTransform* row = Placed("Speed Up", w.window, {0.5f, 0}, {windowSize.x - 80, buttonSize.y}, {0, panelBottom});
  CurrencyUpspeedableProcessPanel panel = BuildCurrencyUpspeedableProcessView(*row, buttonSize);
  GenericPopupButton* cancel = BuildCancelButton(panel.cancelSlot, buttonSize.y * 0.55f, popup);

  SpeedupPopup::Parts parts;
  parts.popupWindow = w.popupWindow;
  parts.genericPopupImage = icon;
  parts.bodyText = body;
  parts.subtitleText = subtitle;
  parts.currencyUpspeedableProcessView = panel.view;
  parts.cancelButton = cancel;
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The type name is the one SpeedupPopupRequest passes to its base, which ties the request to this
// template. The builder function holds the style by shared pointer, so the style lives as long as
// the template does.
PopupManagerView::PopupTemplate SpeedupPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(SpeedupPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildSpeedupPopup(parent, style); }};
}

}  // namespace isle::popup_builders
