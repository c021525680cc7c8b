/*
 * Builds the expansion dialog's object tree in code and wraps it as a popup template. The window
 * comes first and creates the popup component, then the sign, body text, sale ribbon and two price
 * buttons are placed in it. The finished pieces are handed to the popup in one Parts struct. The
 * ribbon and both buttons start inactive, and the popup turns the buttons on when it opens.
 */
#include "src/popups/buy_expansion_popup/buy_expansion_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/grid/expansions/buy_expansion_popup_request.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/buy_expansion_popup/buy_expansion_popup.h"
#include "src/popups/buy_expansion_popup/land_popups_style.h"
#include "src/popups/buy_expansion_popup/price_button_builder.h"
#include "src/popups/buy_expansion_popup/sale_popup_window.h"
#include "src/popups/expansion_chest_preview_popup/expansion_chest_preview_popup_builder.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// Fixes the last two StyledText settings, so a change here reaches both the body and the ribbon
// text.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  return popup_layout::StyledText(rect, style, size, alignment, true, FontSize::Size20);
}

BuyExpansionPopupPurchaseButton* PurchaseButton(RectTransform& window, const char* name, engine::Vector2 size,
                                                engine::Vector2 offset, ButtonStyleType style,
                                                ExpansionDiscountType discountType) {
  price_button_builders::PriceButton b =
      price_button_builders::BuildPriceButton(window, name, size, offset, style, nullptr);
  auto* view = b.root->AddComponent<BuyExpansionPopupPurchaseButton>();
  view->Configure(b.root, b.currencySaleButton, b.salePercentageBadge, discountType);
  // Bound once at build time. The view looks up its current handler on each click, so every
  // opening can set another through Show without touching this binding.
  b.button->onClick.Add([view] { view->OnClicked(); });
  b.upperText->gameObject()->SetActive(false);
  // The same root is given to Configure, so Show turns on exactly what is turned off here.
  b.root->SetActive(false);
  return view;
}

Popup* BuildBuyExpansionPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared,
                              const LandPopupsStyle& layout) {
  const auto& s = layout.buyExpansion;
  // Filled in by the callback below, which captures it by reference. BuildWindow has to run that
  // callback before it returns, since SetParts uses the pointer at the end.
  BuyExpansionPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "BuyExpansionPopup", parent, *shared, shared, s.windowSize, BuyExpansionPopup::NormalStyle,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<BuyExpansionPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("buy_expansion_title"));

  // Distance from the window's top edge to the content: half the header plus a gap of 16. With a
  // header 100 high and a sign of 200, top is 66, the sign's offset is -166 and the body's is
  // -286.
  const float top = shared->generic.headerSize.y / 2 + 16;
  // The sign that stands on the land, and what buying it gives.
  RectTransform* iconRect = Placed("Sign", w.window, {0.5f, 1}, {s.iconSize, s.iconSize}, {0, -top - s.iconSize / 2});
  engine::Image* icon = Picture(iconRect, "buildings/buySign");
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  RectTransform* bodyRect =
      Placed("Body", w.window, {0.5f, 1}, {s.windowSize.x - 120, 80}, {0, -top - s.iconSize - 20});
  Text(bodyRect, TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("buy_expansion_body"));

  // The sale ribbon under the title while a sale runs.
  RectTransform* ribbon = Placed("Sale", w.window, {0, 1}, {140, 56}, {110, -top - 10});
  Picture(ribbon, "ui/badges/text")->SetRaycastTarget(false);
  Text(Stretched("Text", ribbon, {8, 8, 6, 6}), TextStyleType::Default_White, FontSize::Size30,
       engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("sale"));
  ribbon->gameObject()->SetActive(false);
  // Gets the window as well as the ribbon, because a sale changes the look of both.
  auto* sale = w.root->gameObject()->AddComponent<SalePopupWindow>();
  sale->Configure(w.popupWindow, ribbon->gameObject());

  // Gold on the left, cash on the right, along the bottom.
  const float y = -s.windowSize.y / 2 + 40 + s.buttonSize.y / 2;
  // Half a button plus half the gap, so the buttons sit evenly around the middle. With a width of
  // 300 and a spacing of 40, x is 170: gold spans -320 to -20 and cash 20 to 320. Likewise y keeps
  // the buttons 40 above the window's bottom edge.
  const float x = (s.buttonSize.x + s.buttonSpacing) / 2;
  // The discount type must match the price the popup puts on this slot: goldPurchaseButton
  // receives GoldPrice, so it has to be checked against gold sales. Mixing up the two would test
  // the sale against the wrong currency.
  BuyExpansionPopupPurchaseButton* gold = PurchaseButton(*w.window, "Gold Button", s.buttonSize, {-x, y},
                                                         ButtonStyleType::RectangleLarge_Gold, ExpansionDiscountType::Gold);
  BuyExpansionPopupPurchaseButton* cash = PurchaseButton(*w.window, "Cash Button", s.buttonSize, {x, y},
                                                         ButtonStyleType::RectangleLarge_Green, ExpansionDiscountType::Cash);

  BuyExpansionPopup::Parts parts;
  parts.popupWindow = w.popupWindow;
  parts.salePopupWindow = sale;
  parts.goldPurchaseButton = gold;
  parts.cashPurchaseButton = cash;
  parts.buyWithGoldMaskTransform = gold->gameObject()->GetComponent<RectTransform>();
  // The popup skips a null part when it opens, so a part forgotten above shows up as a missing
  // button or sale look, not as an error.
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The type name ties the template to its request. Both styles are captured by value as shared
// pointers, which keeps them alive for as long as the factory exists, since the dialog is built
// only when the factory is called.
PopupManagerView::PopupTemplate BuyExpansionPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                          std::shared_ptr<const LandPopupsStyle> layout) {
  return {std::string(BuyExpansionPopupRequest::PopupTypeName),
          [style, layout](RectTransform& parent) { return BuildBuyExpansionPopup(parent, style, *layout); }};
}

std::vector<PopupManagerView::PopupTemplate> ExpansionPopupTemplates(const std::shared_ptr<const PopupStyle>& style,
                                                            const std::shared_ptr<const LandPopupsStyle>& layout) {
  return {BuyExpansionPopupTemplate(style, layout), ExpansionChestPreviewPopupTemplate(style, layout)};
}

}  // namespace isle::popup_builders
