/*
 * Turns a popup style into a template that builds the exchange popup from layout numbers. The tree
 * is made from top to bottom: timer, the two currency columns, the share buttons, the refusal line
 * and the trade button. Pointers are gathered in a local Parts struct along the way and copied
 * into the popup at the end. The amounts and the colour of the chosen share are left to the popup,
 * which fills them in when it opens.
 */
#include "src/popups/currency_exchange_popup/currency_exchange_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/currency_exchange_popup/currency_exchange_popup.h"
#include "src/popups/currency_exchange_popup/currency_exchange_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  return popup_layout::StyledText(rect, style, size, alignment, true, FontSize::Size20);
}

// An icon above its amount.
CurrencyView* BuildCurrency(RectTransform& parent, float icon, float width, const char* name) {
  // The row fills its parent up to an inset of 10, so unlike the icon its size follows the column
  // it is put in.
  RectTransform* root = Stretched(name, &parent, {10, 10, 10, 10});
  engine::Image* iconImage = Picture(Placed("Icon", root, {0.5f, 1}, {icon, icon}, {0, -icon / 2}), "currencies/Cash_default");
  iconImage->SetPreserveAspect(true);
  iconImage->SetRaycastTarget(false);
  auto* iconView = root->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(iconImage, CurrencyViewSettings::SpriteType::Default);
  // The text is as wide as the column less the two insets of 10 and rests on the bottom edge,
  // while the icon hangs from the top. In a column 160 high, 140 remain inside; an icon of 80 and
  // a text of 44 leave 16 between them.
  RectTransform* amountRect = Placed("Amount", root, {0.5f, 0}, {width - 20, 44}, {0, 22});
  LumoText* amountText = Text(amountRect, TextStyleType::Default_Black, FontSize::Size36, engine::TextAnchor::MiddleCenter);
  auto* amount = root->gameObject()->AddComponent<CurrencyAmountView>();
  amount->Configure(amountText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  auto* view = root->gameObject()->AddComponent<CurrencyView>();
  view->SetCurrencyComponents({iconView, amount});
  return view;
}

Popup* BuildCurrencyExchangePopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(CurrencyExchangePopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {720, 620});
  const float timerTop = layout.Number("window", "timerTop", 92);
  const float columnTop = layout.Number("window", "columnTop", 140);
  const float columnWidth = layout.Number("window", "columnWidth", 280);
  const Vector2 buttonSize = layout.Size("window", "buttonSize", {260, 84});
  const float buttonBottom = layout.Number("window", "buttonBottom", 30);
  const float iconSize = layout.Number("currency", "icon", 80);
  const float rowHeight = layout.Number("currency", "rowHeight", 120);
  const float arrowSize = layout.Number("currency", "arrowSize", 80);
  const Vector2 shareSize = layout.Size("shares", "size", {140, 64});
  const float shareSpacing = layout.Number("shares", "spacing", 20);
  const float shareBottom = layout.Number("shares", "bottom", 170);
  const float refusedBottom = layout.Number("refused", "bottom", 120);
  const float refusedHeight = layout.Number("refused", "height", 36);

  // Set by the callback while BuildWindow runs, hence the capture by reference. The click handlers
  // below copy the pointer, since this variable is gone by the time they run.
  CurrencyExchangePopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "CurrencyExchangePopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<CurrencyExchangePopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("currencyExchange.title"));
  CurrencyExchangePopup::Parts parts;

  // The time left under the ribbon.
  RectTransform* timerRect = Placed("Timer", w.window, {0.5f, 1}, {windowSize.x - 160, 44}, {22, -timerTop});
  Picture(Placed("Clock", timerRect, {0, 0.5f}, {40, 40}, {20, 0}), "icons/timer")->SetRaycastTarget(false);
  LumoText* timerText = Text(Stretched("Time Left", timerRect, {48, 0, 0, 0}), TextStyleType::Default_BlueDark,
                             FontSize::Size30, engine::TextAnchor::MiddleLeft);
  parts.timerView = timerRect->gameObject()->AddComponent<DateTimeFormatTimerView>();
  parts.timerView->SetTimerLabel(timerText);

  // What the player gives on the left, what they get on the right.
  const float halfGap = windowSize.x / 4;
  // With a window 720 wide the columns are centred 180 either side of the middle and, at a width
  // of 280, leave 80 between them. Their insets start at 140 + 44 = 184 below the top.
  const float rowsTop = columnTop + 44;
  // Each entry holds the address of a field in parts, so the loop stores the view it builds
  // straight into it. That is why parts is declared before the table.
  const struct {
    const char* name;
    const char* label;
    float x;
    CurrencyView** view;
  } columns[] = {{"Give", "currencyExchange.you_give", -halfGap, &parts.fromView},
                 {"Get", "currencyExchange.you_get", halfGap, &parts.toView}};
  for (const auto& column : columns) {
    Text(Placed((std::string(column.name) + " Label").c_str(), w.window, {0.5f, 1}, {columnWidth, 44}, {column.x, -columnTop}),
         TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter)
        ->SetLocalizedString(Localization::Key(column.label));
    // The height is 120 + 80 / 2 = 160, so the centre lies at 184 + 80 = 264 and the inset spans
    // 184 to 344. The arrow repeats this sum to stay level with the columns, so a change here has
    // to be made there too.
    RectTransform* inset = Placed(column.name, w.window, {0.5f, 1}, {columnWidth, rowHeight + iconSize / 2},
                                  {column.x, -rowsTop - (rowHeight + iconSize / 2) / 2});
    Picture(inset, "ui/panels/inset")->SetRaycastTarget(false);
    *column.view = BuildCurrency(*inset, iconSize, columnWidth, "Currency");
  }
  engine::Image* arrow = Picture(Placed("Arrow", w.window, {0.5f, 1}, {arrowSize, arrowSize},
                                        {0, -rowsTop - (rowHeight + iconSize / 2) / 2}),
                                 "icons/trade");
  arrow->SetPreserveAspect(true);
  arrow->SetRaycastTarget(false);

  // The shares of the holding to trade; the chosen one is green.
  const float sharesWidth = static_cast<float>(CurrencyExchangePopup::SharePercents.size()) * (shareSize.x + shareSpacing) - shareSpacing;
  // All shares are built blue. Refresh turns the chosen one green, so no selection is set here.
  LumoButtonLook shareLook;
  shareLook.style = ButtonStyleType::RectangleSmall_Blue;
  shareLook.fontSize = FontSize::Size30;
  for (std::size_t i = 0; i < CurrencyExchangePopup::SharePercents.size(); ++i) {
    // Lays the buttons out as one centred row. Three of 140 with gaps of 20 are 460 wide, so the
    // centres fall at -230 + 70 = -160, then 0, then 160.
    const float x = -sharesWidth / 2 + shareSize.x / 2 + static_cast<float>(i) * (shareSize.x + shareSpacing);
    RectTransform* shareRect = Placed("Share", w.window, {0.5f, 0}, shareSize, {x, shareBottom + shareSize.y / 2});
    LumoButton* share = BuildLumoButton(*shareRect, shareLook,
                                        Localization::Percentage(CurrencyExchangePopup::SharePercents[i]));
    // The index is copied for each button and is the same one used for its label and in
    // shareButtons, so a click selects the percentage the button shows.
    share->onClick.Add([popup, i] { popup->OnShareClicked(i); });
    parts.shareButtons[i] = share;
  }

  // The line that refuses a trade, over the trade button.
  RectTransform* refused = Placed("Refused", w.window, {0.5f, 0}, {windowSize.x - 80, refusedHeight},
                                  {0, refusedBottom + refusedHeight / 2});
  // Measured from the bottom, the line spans 120 to 156. That puts it between the trade button,
  // which ends at 114, and the shares, which start at 170.
  Text(Stretched("Text", refused), TextStyleType::Default_Red, FontSize::Size24, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("currencyExchange.not_enough"));
  // Hidden until a trade is refused; the popup switches the whole object on and off through
  // refusedRoot.
  refused->gameObject()->SetActive(false);
  parts.refusedRoot = refused->gameObject();

  LumoButtonLook tradeLook;
  RectTransform* tradeRect = Placed("Trade", w.window, {0.5f, 0}, buttonSize, {0, buttonBottom + buttonSize.y / 2});
  parts.tradeButton = BuildLumoButton(*tradeRect, tradeLook, Localization::Key("currencyExchange.trade"));
  parts.tradeButton->onClick.Add([popup] { popup->OnTradeClicked(); });
  // The popup takes a copy, so a field set after this call would not reach it.
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The name comes from the request's own constant, so the two cannot drift apart. The callback
// keeps a share of the style for as long as the template exists.
PopupManagerView::PopupTemplate CurrencyExchangePopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(CurrencyExchangePopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildCurrencyExchangePopup(parent, style); }};
}

}  // namespace isle::popup_builders
