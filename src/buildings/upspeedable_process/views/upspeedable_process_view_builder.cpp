/*
 * Builds the speed-up panel's widgets in code and hands them to the view as its Parts. The price
 * button sits right of the row's centre; the video root and the cancel root share the place on the
 * left, and the view's Refresh decides which of the two is active. Clicks are wired here, but no
 * process is bound yet: the owner fills the cancel slot and then calls Initialize on the returned
 * view.
 */
#include "src/buildings/upspeedable_process/views/upspeedable_process_view_builder.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/upspeedable_process/views/currency_upspeedable_process_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

LumoText* Caption(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = FontSize::Size18;
  look.alignment = alignment;
  look.bold = true;
  return BuildLumoText(*rect, look);
}

}  // namespace

// Anchored to the top middle of the given rectangle and made its child, so it moves and is hidden
// together with that rectangle.
LumoText* BuildUpperText(RectTransform& button, float width) {
  RectTransform* rect = Placed("Upper Text", &button, {0.5f, 1}, {width, 34}, {0, 24});
  return Caption(rect, TextStyleType::Default_BlueDark, FontSize::Size24, engine::TextAnchor::MiddleCenter);
}

// The amount's left inset is the icon's width plus a gap of 6: an icon of 62 leaves the amount
// starting at 68.
CurrencyView* BuildPriceContent(RectTransform& button, float iconSize) {
  RectTransform* content = Stretched("Price", &button, {18, 18, 8, 12});
  auto* icon = content->gameObject()->AddComponent<CurrencyIconView>();
  RectTransform* iconRect = Placed("Icon", content, {0, 0.5f}, {iconSize, iconSize}, {iconSize / 2, 0});
  engine::Image* iconImage = Picture(iconRect, "currencies/Gold_default");
  iconImage->SetPreserveAspect(true);
  // The icon lies over the button, so it must not catch the presses meant for it.
  iconImage->SetRaycastTarget(false);
  icon->Configure(iconImage, CurrencyViewSettings::SpriteType::Default);
  RectTransform* amountRect = Stretched("Amount", content, {iconSize + 6, 0, 0, 0});
  auto* amount = content->gameObject()->AddComponent<CurrencyAmountView>();
  amount->Configure(Caption(amountRect, TextStyleType::Button_Gold, FontSize::Size36, engine::TextAnchor::MiddleCenter),
                    NumberFormatting::None, CurrencyAmountView::ZeroHandling::Free);
  auto* view = content->gameObject()->AddComponent<CurrencyView>();
  // Icon and amount are joined under one view, so callers set the whole price with a single
  // Initialize.
  view->SetCurrencyComponents({icon, amount});
  return view;
}

CurrencyUpspeedableProcessPanel BuildCurrencyUpspeedableProcessView(RectTransform& row, engine::Vector2 buttonSize) {
  CurrencyUpspeedableProcessPanel panel;
  auto* view = row.gameObject()->AddComponent<CurrencyUpspeedableProcessView>();
  panel.view = view;
  // Distance of each button's centre from the middle of the row. With a width of 300 it is 170, so
  // each button begins 20 from the middle and 40 lie between them.
  const float half = buttonSize.x / 2 + 20;

  // The gold price, on the right: the choice that always stands.
  RectTransform* priceRect = Placed("Speed Up Button", &row, {0.5f, 0.5f}, buttonSize, {half, 0});
  LumoButtonLook priceLook;
  priceLook.style = ButtonStyleType::RectangleLarge_Gold;
  priceLook.uninteractableStyle = ButtonStyleType::None;
  // Passes no caption, because the price content fills the button.
  LumoButton* priceButton = BuildLumoButton(*priceRect, priceLook, std::nullopt);
  CurrencyView* price = BuildPriceContent(*priceRect, buttonSize.y * 0.62f);
  // This line stays the same for the panel's life, so it is set here and is not among the Parts
  // that Refresh redraws.
  BuildUpperText(*priceRect, buttonSize.x + 30)->SetLocalizedString(Localization::Key("instant"));
  // Captures the bare view pointer; the button is a child of the row whose object carries the
  // view.
  priceButton->onClick.Add([view] { view->OnSpeedupClicked(); });

  // The video offer, on the left.
  RectTransform* videoRoot = Placed("Watch Video", &row, {0.5f, 0.5f}, buttonSize, {-half, 0});
  LumoText* videoUpper = BuildUpperText(*videoRoot, buttonSize.x + 30);
  RectTransform* videoRect = Stretched("Watch Video Button", videoRoot);
  LumoButtonLook videoLook;
  videoLook.style = ButtonStyleType::RectangleLarge_Green;
  videoLook.fontSize = FontSize::Size30;
  videoLook.minFontSize = FontSize::Size18;
  LumoButton* videoButton = BuildLumoButton(*videoRect, videoLook, Localization::Key("watch_video"));
  const float iconSize = buttonSize.y * 0.6f;
  // Moves the label's left edge clear of the picture and keeps its vertical offset. With a button
  // height of 100 the icon is 60 wide and spans 16 to 76, and the label starts at 84.
  if (LumoText* label = videoButton->mainText()) {
    RectTransform* labelRect = label->gameObject()->GetComponent<RectTransform>();
    labelRect->SetOffsetMin({iconSize + 24, labelRect->offsetMin().y});
  }
  RectTransform* playRect = Placed("Play", videoRect, {0, 0.5f}, {iconSize, iconSize}, {iconSize / 2 + 16, 2});
  Picture(playRect, "ui_sprites/Video")->SetPreserveAspect(true);
  // Takes exactly the same rectangle as the play picture; both objects are handed to the
  // WatchVideoButton below.
  RectTransform* spinnerRect = Placed("Spinner", videoRect, {0, 0.5f}, {iconSize, iconSize}, {iconSize / 2 + 16, 2});
  Picture(spinnerRect, "icons/timer")->SetPreserveAspect(true);
  auto* watchVideo = videoRect->gameObject()->AddComponent<WatchVideoButton>();
  watchVideo->Configure(videoButton, playRect->gameObject(), spinnerRect->gameObject());
  videoButton->onClick.Add([watchVideo] { watchVideo->OnClicked(); });

  // The owner's cancel button takes the video's place while no video is offered.
  RectTransform* cancelRoot = Placed("Cancel", &row, {0.5f, 0.5f}, buttonSize, {-half, 0});
  LumoText* cancelUpper = BuildUpperText(*cancelRoot, buttonSize.x + 30);
  // The slot lies inside the cancel root, so whatever the owner builds there follows the root's
  // visibility without the view knowing about it.
  panel.cancelSlot = Stretched("Cancel Button", cancelRoot);

  CurrencyUpspeedableProcessView::Parts parts;
  parts.currencyView = price;
  parts.speedupButton = priceButton;
  parts.watchVideoButtonRoot = videoRoot->gameObject();
  parts.watchVideoUpperText = videoUpper;
  parts.watchVideoButton = watchVideo;
  // May be null, as the check on the label above allows for; Refresh skips a missing text.
  parts.watchVideoText = videoButton->mainText();
  parts.cancelButtonRoot = cancelRoot->gameObject();
  parts.cancelUpperText = cancelUpper;
  view->SetParts(parts);
  return panel;
}

}  // namespace isle
