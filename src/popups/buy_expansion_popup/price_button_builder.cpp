/*
 * Assembles a price button as a small tree of UI objects: a wide button with an icon and amount
 * inside it, and the old price, a line of text and a sale badge around its upper edge. The price
 * and the old price each get a CurrencyView, a ComparisonCurrencyViews pairs the two, and the
 * CurrencySaleButton ties that pair to the clickable button. The views are wired from the inside
 * out, because each Configure call needs the parts made before it. The caller gets pointers to the
 * parts it has to fill in later.
 */
#include "src/popups/buy_expansion_popup/price_button_builder.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/popup_views/popup_layout.h"

namespace isle::price_button_builders {

namespace {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  return popup_layout::StyledText(rect, style, size, alignment, true, FontSize::Size20);
}

// Matches the amount's text style to the button's colour. Styles other than gold and blue get the
// green text.
TextStyleType PriceTextStyle(ButtonStyleType style) {
  switch (style) {
    case ButtonStyleType::RectangleLarge_Gold: return TextStyleType::Button_Gold;
    case ButtonStyleType::RectangleLarge_Blue: return TextStyleType::Button_Blue;
    default: return TextStyleType::Button_Green;
  }
}

}  // namespace

PriceButton BuildPriceButton(RectTransform& parent, const char* name, engine::Vector2 size, engine::Vector2 offset,
                             ButtonStyleType style, std::function<void()> onClick) {
  PriceButton result;
  RectTransform* root = Placed(name, &parent, {0.5f, 0.5f}, size, offset);
  result.root = root->gameObject();
  result.button = reward_popup_builders::BuildWideButton(*root, size, 0, style, std::nullopt, std::move(onClick));
  // The price is parented to the button's own rect rather than to the root, so it belongs to the
  // button's hierarchy, while the old price, upper text and badge hang on the root.
  RectTransform* buttonRect = result.button->gameObject()->GetComponent<RectTransform>();

  // The price in the middle of the button: icon, then amount.
  const float icon = size.y * 0.6f;
  // For a 270x96 button the icon is 57.6 square and the price area 230x80. The icon's centre lies
  // 28.8 from the left edge, so it sits flush with it, and the amount starts at 65.6, a gap of 8
  // after the icon.
  RectTransform* price = Placed("Price", buttonRect, {0.5f, 0.5f}, {size.x - 40, size.y - 16}, {0, 4});
  RectTransform* iconRect = Placed("Icon", price, {0, 0.5f}, {icon, icon}, {icon / 2, 0});
  engine::Image* iconImage = Picture(iconRect, "currencies/Cash_default");
  iconImage->SetPreserveAspect(true);
  // The icon lies over the button, so it must not catch the pointer itself.
  iconImage->SetRaycastTarget(false);
  LumoText* amountText = Text(Stretched("Amount", price, {icon + 8, 0, 0, 0}), PriceTextStyle(style), FontSize::Size36,
                              engine::TextAnchor::MiddleCenter);
  amountText->SetAdjustAlignment(false);
  auto* iconView = price->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(iconImage, CurrencyViewSettings::SpriteType::Default);
  auto* amountView = price->gameObject()->AddComponent<CurrencyAmountView>();
  amountView->Configure(amountText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  auto* newView = price->gameObject()->AddComponent<CurrencyView>();
  // One view drives both parts, so the icon and the amount follow the same currency value.
  newView->SetCurrencyComponents({iconView, amountView});

  // The full price, crossed out, just over the button while a sale lowers it.
  RectTransform* oldRect = Placed("Old Price", root, {0.5f, 1}, {size.x * 0.6f, 40}, {0, 22});
  LumoText* oldText = Text(oldRect, TextStyleType::Default_Black, FontSize::Size30, engine::TextAnchor::MiddleCenter);
  oldText->SetColor({0.45f, 0.42f, 0.5f, 1});
  // The line is narrower than the label it crosses: 108 against 162 for a button 270 wide.
  Picture(Placed("Strike", oldRect, {0.5f, 0.5f}, {size.x * 0.4f, 4}), "ui/panels/dark")->SetRaycastTarget(false);
  auto* oldAmount = oldRect->gameObject()->AddComponent<CurrencyAmountStrikethroughView>();
  // A zero old price is hidden here, whereas the current price above shows zero as a number.
  oldAmount->Configure(oldText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Hide);
  // The crossed-out amount is linked to the current one, so amountView has to exist by now.
  oldAmount->SetNewCurrencyAmountView(amountView);
  auto* oldView = oldRect->gameObject()->AddComponent<CurrencyView>();
  oldView->SetCurrencyComponents({oldAmount});
  auto* comparison = root->gameObject()->AddComponent<ComparisonCurrencyViews>();
  comparison->Configure(newView, oldView);
  result.currencySaleButton = root->gameObject()->AddComponent<CurrencySaleButton>();
  result.currencySaleButton->Configure(result.button, comparison);

  // A line over the button (the unlock time, or "instant"); empty unless set.
  RectTransform* upper = Placed("Upper Text", root, {0.5f, 1}, {size.x + 40, 44}, {0, 64});
  // This rect is centred 64 above the button's top edge and is 44 tall, so it spans 42 to 86. The
  // old price spans 2 to 42, which lets both show at once without overlapping.
  result.upperText = Text(upper, TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter);

  RectTransform* badgeRect = Placed("Sale Badge", root, {1, 1}, {104, 48}, {-6, -6});
  Picture(badgeRect, "ui/badges/text")->SetRaycastTarget(false);
  LumoText* badgeText = Text(Stretched("Text", badgeRect, {8, 8, 6, 6}), TextStyleType::Default_White, FontSize::Size24,
                             engine::TextAnchor::MiddleCenter);
  result.salePercentageBadge = badgeRect->gameObject()->AddComponent<TextBadge>();
  result.salePercentageBadge->Configure(badgeRect->gameObject(), badgeText, nullptr, nullptr);
  // The badge starts hidden; the caller reaches it through salePercentageBadge.
  badgeRect->gameObject()->SetActive(false);
  return result;
}

}  // namespace isle::price_button_builders
