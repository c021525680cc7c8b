#include "src/economy/currencies/popup/not_enough_currency_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/not_enough_currency_popup.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/currencies/popup/reward_popups_style.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = FontSize::Size20;
  look.alignment = alignment;
  look.bold = true;
  return BuildLumoText(*rect, look);
}

// An icon with an amount beside it, filling the rectangle.
CurrencyView* IconAndAmount(RectTransform* rect, float iconSize, TextStyleType style, FontSize size) {
  RectTransform* iconRect = Placed("Icon", rect, {0, 0.5f}, {iconSize, iconSize}, {iconSize / 2, 0});
  engine::Image* iconImage = Picture(iconRect, "currencies/Cash_default");
  iconImage->SetPreserveAspect(true);
  iconImage->SetRaycastTarget(false);
  RectTransform* amountRect = Stretched("Amount", rect, {iconSize + 8, 0, 0, 0});
  LumoText* amountText = Text(amountRect, style, size, engine::TextAnchor::MiddleLeft);
  // Beside its icon in either reading direction.
  amountText->SetAdjustAlignment(false);
  auto* icon = rect->gameObject()->AddComponent<CurrencyIconView>();
  icon->Configure(iconImage, CurrencyViewSettings::SpriteType::Default);
  auto* amount = rect->gameObject()->AddComponent<CurrencyAmountView>();
  amount->Configure(amountText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  auto* view = rect->gameObject()->AddComponent<CurrencyView>();
  view->SetCurrencyComponents({icon, amount});
  return view;
}

Popup* BuildNotEnoughCurrencyPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared,
                                   const RewardPopupsStyle& layout) {
  const auto& s = layout.notEnoughCurrency;
  NotEnoughCurrencyPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "NotEnoughCurrencyPopup", parent, *shared, shared, s.windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<NotEnoughCurrencyPopup>();
        return popup;
      },
      true);

  // What is missing, under the ribbon.
  const float top = shared->generic.headerSize.y / 2 + 16;
  RectTransform* missing = Placed("Missing", w.window, {0.5f, 1}, {440, 64}, {0, -top - 32});
  LumoText* missingLabel = Text(Placed("Label", missing, {0, 0.5f}, {170, 60}, {85, 0}), TextStyleType::Default_BlueDark,
                                FontSize::Size30, engine::TextAnchor::MiddleRight);
  missingLabel->SetLocalizedString(Localization::Key("not_enough_missing"));
  RectTransform* missingAmount = Placed("Amount", missing, {1, 0.5f}, {250, 64}, {-125, 0});
  CurrencyView* missingView = IconAndAmount(missingAmount, 56, TextStyleType::Default_Black, FontSize::Size36);

  // The offers side by side; a hidden one gives its room to the other.
  RectTransform* offers = Placed("Offers", w.window, {0.5f, 0}, {s.windowSize.x - 80, s.packSize.y},
                                 {0, 40 + s.packSize.y / 2});
  auto* row = offers->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  row->SetSpacing(40);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);

  RectTransform* pack = RectTransform::Create("Pack", offers);
  Sized(pack, s.packSize.x, s.packSize.y);
  Picture(Stretched("Frame", pack), "ui/frames/Currency_Generic")->SetRaycastTarget(false);
  RectTransform* packIconRect = Placed("Pack Icon", pack, {0.5f, 1}, {120, 120}, {0, -80});
  engine::Image* packIcon = Picture(packIconRect, "currencies/Cash_default");
  packIcon->SetPreserveAspect(true);
  packIcon->SetRaycastTarget(false);
  RectTransform* packAmountRect = Placed("Pack Amount", pack, {0.5f, 1}, {s.packSize.x - 20, 50}, {0, -168});
  LumoText* packAmountText = Text(packAmountRect, TextStyleType::Default_Black, FontSize::Size36,
                                  engine::TextAnchor::MiddleCenter);
  auto* packIconView = pack->gameObject()->AddComponent<CurrencyIconView>();
  packIconView->Configure(packIcon, CurrencyViewSettings::SpriteType::Special);
  auto* packAmount = pack->gameObject()->AddComponent<CurrencyAmountView>();
  packAmount->Configure(packAmountText, NumberFormatting::PlusX, CurrencyAmountView::ZeroHandling::Number);
  auto* packView = pack->gameObject()->AddComponent<CurrencyView>();
  packView->SetCurrencyComponents({packIconView, packAmount});
  LumoButton* buy = reward_popup_builders::BuildWideButton(*pack, {s.packSize.x - 30, 76}, 14,
                                                           ButtonStyleType::RectangleLarge_Green,
                                                           Localization::LiteralEmpty(), [popup] { popup->OnIAPClicked(); });

  RectTransform* earn = RectTransform::Create("Earn", offers);
  Sized(earn, s.windowSize.x - 380, s.packSize.y);
  LumoText* description = Text(Stretched("Description", earn), TextStyleType::Default_BlueDark, FontSize::Size30,
                               engine::TextAnchor::MiddleCenter);

  RectTransform* exchange = RectTransform::Create("Exchange", offers);
  Sized(exchange, 280, s.packSize.y);
  LumoText* exchangeLabel = Text(Placed("Label", exchange, {0.5f, 0.5f}, {280, 60}, {0, 60}),
                                 TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter);
  exchangeLabel->SetLocalizedString(Localization::Key("not_enough_exchange"));
  RectTransform* exchangeButtonRect = Placed("Exchange Button", exchange, {0.5f, 0.5f}, {240, 90}, {0, -20});
  LumoButton* exchangeButton = reward_popup_builders::BuildWideButton(
      *exchangeButtonRect, {240, 90}, 0, ButtonStyleType::RectangleLarge_Gold, std::nullopt, nullptr);
  RectTransform* priceRect = Placed("Price", exchangeButton->gameObject()->GetComponent<RectTransform>(), {0.5f, 0.5f},
                                    {170, 64}, {0, 4});
  CurrencyView* priceView = IconAndAmount(priceRect, 52, TextStyleType::Button_Gold, FontSize::Size36);
  auto* exchangeView = exchangeButtonRect->gameObject()->AddComponent<CurrencyExchangeButton>();
  exchangeView->SetCurrencyView(priceView);
  exchangeButton->onClick.Add([exchangeView] { exchangeView->OnClicked(); });

  NotEnoughCurrencyPopup::Parts parts;
  parts.popupWindow = w.popupWindow;
  parts.missingCurrencyRoot = missing->gameObject();
  parts.missingCurrencyView = missingView;
  parts.withIAPRoot = pack->gameObject();
  parts.iapCurrencyView = packView;
  parts.iapButton = buy;
  parts.withoutIAPRoot = earn->gameObject();
  parts.descriptionText = description;
  parts.currencyExchangeRoot = exchange->gameObject();
  parts.currencyExchangeButton = exchangeView;
  popup->SetParts(parts);
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate NotEnoughCurrencyPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                               std::shared_ptr<const RewardPopupsStyle> layout) {
  return {std::string(NotEnoughCurrencyPopupRequest::PopupTypeName),
          [style, layout](RectTransform& parent) { return BuildNotEnoughCurrencyPopup(parent, style, *layout); }};
}

}  // namespace isle::popup_builders
