/*
 * Builds the starter pack's window as a tree of rects, then hands its working parts to the popup.
 * The shared window builder makes the frame and calls back to add the popup component; the
 * description, timer, currency row and store button are then placed from the layout numbers. The
 * row starts empty: the popup gets a template function and calls it for each currency of the pack,
 * so BuildCurrency runs later than the rest.
 */
#include "src/popups/starter_pack_popup/starter_pack_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/starter_pack/starter_pack_popup_request.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/purchase_buttons/purchase_button_builders.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/starter_pack_popup/starter_pack_popup.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size) {
  return popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
}

// One currency of the pack on a card: its icon over its amount.
CurrencyView* BuildCurrency(RectTransform& parent, Vector2 size) {
  RectTransform* root = RectTransform::Create("Currency", &parent);
  root->SetSizeDelta(size);
  popup_layout::Sized(root, size.x, size.y);
  Picture(Stretched("Card", root), "ui/frames/Currency_Generic")->SetRaycastTarget(false);
  // Icon and amount scale with the card. At 220 by 200 the icon is 100 square, 66 below the top
  // edge, and the amount is 196 by 52, 40 above the bottom edge.
  RectTransform* iconRect = Placed("Icon", root, {0.5f, 1}, {size.y * 0.5f, size.y * 0.5f}, {0, -size.y * 0.33f});
  engine::Image* icon = Picture(iconRect, "currencies/Cash_default");
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  RectTransform* amountRect = Placed("Amount", root, {0.5f, 0}, {size.x - 24, size.y * 0.26f}, {0, size.y * 0.2f});
  LumoText* amountText = Text(amountRect, TextStyleType::Default_BlueDark, FontSize::Size36);
  auto* iconView = root->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
  auto* amountView = root->gameObject()->AddComponent<CurrencyAmountView>();
  amountView->Configure(amountText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  auto* view = root->gameObject()->AddComponent<CurrencyView>();
  view->SetCurrencyComponents({iconView, amountView});
  return view;
}

Popup* BuildStarterPackPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(StarterPackPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {800, 540});
  const float descriptionTop = layout.Number("window", "descriptionTop", 96);
  const float timerTop = layout.Number("window", "timerTop", 150);
  const float rowTop = layout.Number("window", "rowTop", 200);
  const Vector2 cardSize = layout.Size("window", "cardSize", {220, 200});
  const Vector2 buttonSize = layout.Size("window", "buttonSize", {300, 100});
  const float buttonBottom = layout.Number("window", "buttonBottom", 36);

  // BuildWindow makes the root, so the component is added in a callback that stores the typed
  // pointer here. The callback has to run before BuildWindow returns: it refers to this local, and
  // SetParts below dereferences the result.
  StarterPackPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "StarterPackPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Gold,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<StarterPackPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("starter_pack_title"));

  Text(Placed("Description", w.window, {0.5f, 1}, {windowSize.x - 100, 48}, {0, -descriptionTop}),
       TextStyleType::Default_BlueDark, FontSize::Size30)
      ->SetLocalizedString(Localization::Key("starter_pack_description"));

  RectTransform* timerRect = Placed("Timer", w.window, {0.5f, 1}, {windowSize.x - 200, 40}, {20, -timerTop});
  // The clock is 36 wide around x = 18, so it fills 0 to 36; the label's left inset of 44 leaves a
  // gap of 8 beside it.
  Picture(Placed("Clock", timerRect, {0, 0.5f}, {36, 36}, {18, 0}), "icons/timer")->SetRaycastTarget(false);
  LumoText* timerText = popup_layout::StyledText(Stretched("Time Left", timerRect, {44, 0, 0, 0}),
                                                 TextStyleType::Default_BlueDark, FontSize::Size30,
                                                 engine::TextAnchor::MiddleLeft, true, FontSize::Size20);
  auto* timer = timerRect->gameObject()->AddComponent<DateTimeFormatTimerView>();
  timer->SetTimerLabel(timerText);

  // Half the card height turns the distance of the row's top into that of its centre: 200 + 200 /
  // 2 = 300 by default. The button adds half its height likewise: 36 + 100 / 2 = 86 from the
  // bottom.
  RectTransform* row = Placed("Currencies", w.window, {0.5f, 1}, {windowSize.x - 60, cardSize.y},
                              {0, -rowTop - cardSize.y / 2});
  auto* layoutGroup = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layoutGroup->SetSpacing(24);
  layoutGroup->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // With control and forced expansion off, cards keep the size BuildCurrency gave them. By default
  // two take 2 * 220 + 24 = 464 of the row's 740 and three take 708; a fourth would need 952 and
  // overflow.
  layoutGroup->SetChildControlWidth(false);
  layoutGroup->SetChildControlHeight(false);
  layoutGroup->SetChildForceExpandWidth(false);
  layoutGroup->SetChildForceExpandHeight(false);

  RectTransform* buttonRect =
      Placed("Buy", w.window, {0.5f, 0}, buttonSize, {0, buttonBottom + buttonSize.y / 2});
  IAPSaleButton* buy = BuildIAPSaleButton(*buttonRect, PurchaseButtonLook::Load());

  StarterPackPopup::Parts parts;
  parts.iapSaleButton = buy;
  parts.timerView = timer;
  // The card size is captured by value because the popup calls this after the builder has
  // returned.
  parts.currencyViewTemplate = [cardSize](RectTransform& at) { return BuildCurrency(at, cardSize); };
  parts.currencyViewRoot = row;
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate StarterPackPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  // The request's type name is the key that ties requests to this template. The lambda holds a
  // share of the style, which therefore lives as long as the template does.
  return {std::string(StarterPackPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildStarterPackPopup(parent, style); }};
}

}  // namespace isle::popup_builders
