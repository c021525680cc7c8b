/*
 * Builds the offer's object tree in code and hands its parts to the popup component. The shared
 * window builder makes the frame and title; description, currency row, countdown and watch button
 * are then placed on it, the first two measured from its top edge and the others from its bottom.
 * Currency views are not built here but by a function the popup calls on opening, once it knows
 * the currencies.
 */
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/currencies/popup/reward_popups_style.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;

// The labels made here are bold and centred; the caller picks the style, the normal size and the
// smallest size allowed, such as Size50 and Size30 for a currency amount.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, FontSize minSize) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = minSize;
  look.alignment = engine::TextAnchor::MiddleCenter;
  look.bold = true;
  return BuildLumoText(*rect, look);
}

// One currency the ad earns: its icon over its amount.
CurrencyView* BuildCurrency(engine::Transform& parent, engine::Vector2 size) {
  RectTransform* root = RectTransform::Create("Currency", &parent);
  root->SetSizeDelta(size);
  auto* element = root->gameObject()->AddComponent<engine::LayoutElement>();
  element->SetPreferredWidth(size.x);
  element->SetPreferredHeight(size.y);
  // Icon and amount share the height: at 100 the icon is 64 square against the top edge and the
  // amount 34 high against the bottom, which leaves 2 between them. Each offset is half the part's
  // height, so the part stays inside the root.
  RectTransform* iconRect = Placed("Icon", root, {0.5f, 1}, {size.y * 0.64f, size.y * 0.64f}, {0, -size.y * 0.32f});
  engine::Image* icon = Picture(iconRect, "currencies/Cash_default");
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  RectTransform* amountRect = Placed("Amount", root, {0.5f, 0}, {size.x, size.y * 0.34f}, {0, size.y * 0.17f});
  LumoText* amountText = Text(amountRect, TextStyleType::Default_BlueDark, FontSize::Size50, FontSize::Size30);
  auto* iconView = root->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
  auto* amountView = root->gameObject()->AddComponent<CurrencyAmountView>();
  amountView->Configure(amountText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  auto* view = root->gameObject()->AddComponent<CurrencyView>();
  // The view is given both components here, before the popup calls Initialize on it with a
  // currency.
  view->SetCurrencyComponents({iconView, amountView});
  return view;
}

Popup* BuildRewardedInterstitialPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared,
                                      const RewardPopupsStyle& layout) {
  const auto& s = layout.rewardedInterstitial;
  // Filled in by the lambda while BuildWindow runs. The lambda holds this local by reference, so
  // it must not be called after this function returns.
  RewardedInterstitialPopup* popup = nullptr;
  // No close button: the offer is left with the back key, as its request allows.
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "RewardedInterstitialPopup", parent, *shared, shared, s.windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<RewardedInterstitialPopup>();
        return popup;
      },
      false);
  popup->SetCanvasGroup(w.root->gameObject()->GetComponent<engine::CanvasGroup>());

  // Clears the lower half of the header, plus a gap of 16. With a header 120 high this is 76: the
  // description then spans 76 to 132 below the window's top edge and the currencies start at 140,
  // 8 below it.
  const float top = shared->generic.headerSize.y / 2 + 16;
  RectTransform* descriptionRect =
      Placed("Description", w.window, {0.5f, 1}, {s.windowSize.x - 100, 56}, {0, -top - 28});
  LumoText* description = Text(descriptionRect, TextStyleType::Default_BlueDark, FontSize::Size30, FontSize::Size20);

  RectTransform* list = Placed("Currencies", w.window, {0.5f, 1}, {s.windowSize.x - 100, s.currencySize.y},
                               {0, -top - 64 - s.currencySize.y / 2});
  auto* row = list->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(24);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // The row only positions its children. With size control and forced expansion off, each currency
  // keeps the size BuildCurrency gave it, and a short row stays grouped in the middle.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);

  // Centred 150 above the bottom edge and 44 high, it spans 128 to 172, just above the button,
  // which spans 30 to 120.
  RectTransform* countdownRect = Placed("Countdown", w.window, {0.5f, 0}, {s.windowSize.x - 100, 44}, {0, 150});
  LumoText* countdown = Text(countdownRect, TextStyleType::Default_Black, FontSize::Size30, FontSize::Size20);

  RectTransform* videoRect = Placed("Watch Video Button", w.window, {0.5f, 0}, {300, 90}, {0, 75});
  LumoButton* videoButton = reward_popup_builders::BuildWideButton(
      *videoRect, {300, 90}, 0, ButtonStyleType::RectangleLarge_Green, Localization::Key("watch_video"), nullptr);
  if (LumoText* label = videoButton->mainText()) {
    RectTransform* labelRect = label->gameObject()->GetComponent<RectTransform>();
    // Moves only the left edge, to start the label past the picture beside it: 56 wide and centred
    // at 52, that picture ends at 80.
    labelRect->SetOffsetMin({84, labelRect->offsetMin().y});
  }
  RectTransform* buttonRect = videoButton->gameObject()->GetComponent<RectTransform>();
  RectTransform* playRect = Placed("Play", buttonRect, {0, 0.5f}, {56, 56}, {52, 2});
  Picture(playRect, "icons/experience")->SetPreserveAspect(true);
  // Stands on the same spot as the play picture; both objects go to WatchVideoButton below.
  RectTransform* spinnerRect = Placed("Spinner", buttonRect, {0, 0.5f}, {52, 52}, {52, 2});
  Picture(spinnerRect, "icons/timer")->SetPreserveAspect(true);
  auto* watchVideo = videoRect->gameObject()->AddComponent<WatchVideoButton>();
  watchVideo->Configure(videoButton, playRect->gameObject(), spinnerRect->gameObject());
  // The component is held by plain pointer, so it has to live as long as the button can be
  // clicked.
  videoButton->onClick.Add([watchVideo] { watchVideo->OnClicked(); });

  RewardedInterstitialPopup::Parts parts;
  // Copied because the template below is kept by the popup and called on later openings, long
  // after this function's reference to the layout is gone.
  const engine::Vector2 currencySize = s.currencySize;
  parts.currencyTemplate = [currencySize](engine::Transform& at) { return BuildCurrency(at, currencySize); };
  parts.currencyListParent = list->transform();
  parts.watchCountdownVideoButton = watchVideo;
  parts.videoCountdownText = countdown;
  parts.titleText = w.popupWindow->TitleText();
  parts.descriptionText = description;
  // Has to be done before the popup opens, as OnPopupOpen reads the parts to fill in texts and
  // currencies.
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate RewardedInterstitialPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                                  std::shared_ptr<const RewardPopupsStyle> layout) {
  // The lambda shares ownership of style and layout, so both last as long as the template does.
  // Both must be non-null, since building dereferences them.
  return {std::string(RewardedInterstitialPopupRequest::PopupTypeName),
          [style, layout](RectTransform& parent) { return BuildRewardedInterstitialPopup(parent, style, *layout); }};
}

}  // namespace isle::popup_builders
