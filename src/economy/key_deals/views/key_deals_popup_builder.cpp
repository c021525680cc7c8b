/*
 * Supplies the popup template whose function builds the key deals window: title, countdown, an
 * empty row for the deals, the renewal button and the wallet's bars. The small builders add
 * components to rects, connect them with Configure and hand back pointers, which are gathered in a
 * Parts struct and given to the view or popup last, once the parts exist. No card is built along
 * with the window. Instead the popup receives a makeCard function that runs BuildCard with the
 * card size and image size read from the layout file.
 */
#include "src/economy/key_deals/views/key_deals_popup_builder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/economy/currencies/currency_type.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/key_deals/key_deals_popup_request.h"
#include "src/economy/key_deals/views/key_deals_popup.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/hud_builder.h"
#include "src/gui/hud/hud_style.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/shop_popup/shop_building_content.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;

// Size18 goes in as the last argument of StyledText, below the Size20 and Size24 that the callers
// here ask for.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size) {
  // The label is centred in its rect, so callers place text by sizing the rect and not by aligning
  // it.
  return popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
}

// A green price button with the currency's icon left of the amount.
CurrencyButton* PriceButton(RectTransform& rect, LumoButton*& button) {
  // Used for a card's price and for the renewal button alike. The button comes back through the
  // reference parameter because callers need both objects: the LumoButton for its click handler
  // and the CurrencyButton for showing a price.
  LumoButtonLook look;
  look.style = ButtonStyleType::RectangleLarge_Green;
  look.textPadding = {60, 12};
  // A text is passed, unlike for the info button in BuildCard, because mainText() is used further
  // down to carry the amount.
  button = BuildLumoButton(rect, look, Localization::LiteralEmpty());
  RectTransform* iconRect = Placed("Currency", &rect, {0, 0.5f}, {48, 48}, {38, 2});
  // The silver key is just the starting picture. The icon view below is given this image, so the
  // sprite can follow the currency that is really asked, which for the renewal comes from the
  // balance data.
  engine::Image* icon = Picture(iconRect, "currencies/SilverKey_default");
  icon->SetPreserveAspect(true);
  // The icon lies on top of the button, so it must not catch the pointer in the button's place.
  icon->SetRaycastTarget(false);
  auto* iconView = iconRect->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
  // On the label's own object: an amount view shows and hides the object it sits on.
  LumoText* label = button->mainText();
  auto* amount = label->gameObject()->AddComponent<CurrencyAmountView>();
  amount->Configure(label, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Free);
  // The CurrencyView sits on the button's own object, next to the CurrencyButton. The popup's
  // tests look it up there with GetComponent, so moving it to a child would break them.
  auto* view = rect.gameObject()->AddComponent<CurrencyView>();
  view->SetCurrencyComponents({iconView, amount});
  auto* currencyButton = rect.gameObject()->AddComponent<CurrencyButton>();
  currencyButton->Configure(view, button);
  return currencyButton;
}

// A band along the card's top with the building's name, tinted by the card's frame style.
LumoText* HeaderBand(RectTransform& card, Vector2 size, FrameBand& band) {
  // The band starts 10 below the card's top and is 48 high, so its centre lies at -10 - 24 = -34
  // and its lower edge at 58. BuildCard's imageTop of 62 relies on that edge.
  RectTransform* header = Placed("Header", &card, {0.5f, 1}, {size.x - 20, 48}, {0, -10 - 24});
  Picture(header, "ui/panels/white")->SetRaycastTarget(false);
  // The gradient and the name are handed out through band, so this must run before the frame view
  // is configured with it.
  band.frameGradient = header->gameObject()->AddComponent<FrameGradient>();
  LumoText* name = Text(Stretched("Name", header, {8, 8, 4, 4}), TextStyleType::Default_White, FontSize::Size24);
  band.texts = {name};
  return name;
}

// Two of the building's figures in a row, as the shop's cards show them.
BuildingPropertyBadges* PropertyBadges(RectTransform& rect, float width) {
  // The row places its children but leaves their sizes alone: with control and expansion off, each
  // badge keeps the width set below.
  auto* row = rect.gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(4);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  std::vector<BuildingPropertyBadge*> slots;
  for (int i = 0; i < 2; ++i) {
    RectTransform* slot = RectTransform::Create("Property Badge", &rect);
    // The 4 taken off is the row's spacing. A width of 200 gives two badges of 98, and 98 + 4 + 98
    // fills the row exactly. Change the spacing and this number together, and the divisor with the
    // number of badges.
    slot->SetSizeDelta({(width - 4) / 2, 38});
    engine::Image* panel = Picture(Stretched("Panel", slot), "ui/panels/white");
    panel->SetRaycastTarget(false);
    panel->SetColor({1, 1, 1, 0.85f});
    engine::Image* icon = Picture(Placed("Icon", slot, {0, 0.5f}, {26, 26}, {17, 0}), "icons/info");
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    LumoText* amount = Text(Stretched("Amount", slot, {32, 4, 2, 2}), TextStyleType::Default_BlueDark, FontSize::Size20);
    amount->SetLineSpacing(0.85f);
    auto* badge = slot->gameObject()->AddComponent<BuildingPropertyBadge>();
    badge->Configure(icon, amount);
    // Badges start hidden, so a slot that has received no figure does not show its placeholder
    // icon.
    slot->gameObject()->SetActive(false);
    slots.push_back(badge);
  }
  auto* badges = rect.gameObject()->AddComponent<BuildingPropertyBadges>();
  badges->Configure(std::move(slots));
  return badges;
}

// The building's usual price, small, for comparison with the keys.
CurrencyView* ConstructionCost(RectTransform& rect) {
  // Icon and amount are placed around the middle of the rect: the icon covers -51 to -21 and the
  // amount -19 to 57, which leaves a gap of 2 between them.
  RectTransform* iconRect = Placed("Icon", &rect, {0.5f, 0.5f}, {30, 30}, {-36, 0});
  engine::Image* icon = Picture(iconRect, "currencies/Cash_default");
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  auto* iconView = iconRect->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
  // Centred beside the icon, so that a right-to-left language keeps the two together.
  RectTransform* amountRect = Placed("Amount", &rect, {0.5f, 0.5f}, {76, 30}, {19, 0});
  LumoText* label = popup_layout::StyledText(amountRect, TextStyleType::Default_BlueDark, FontSize::Size24,
                                             engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
  // The label and the amount view share one object here too, as in PriceButton, so a reader of the
  // text can go from the view to its LumoText the same way for both prices.
  auto* amount = amountRect->gameObject()->AddComponent<CurrencyAmountView>();
  amount->Configure(label, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Free);
  auto* view = rect.gameObject()->AddComponent<CurrencyView>();
  view->SetCurrencyComponents({iconView, amount});
  return view;
}

// Offsets go to a rect's centre and y grows upwards, so a part that starts t below the card's top
// and is h high gets y = -t - h / 2. With a card of 220 by 330 and an image of 112, the image
// covers 62 to 174 from the top, the badges 178 to 216, the cost row 220 to 252 and the price 258
// to 318. Only 6 units are left between cost and price, so a taller image needs a taller card.
KeyDealView* BuildCard(RectTransform& parent, Vector2 size, float imageSize) {
  RectTransform* card = Placed("Key Deal", &parent, {0.5f, 0.5f}, size);
  Sized(card, size.x, size.y);
  Picture(card, "ui/panels/cream")->SetRaycastTarget(false);
  FrameBand band;
  LumoText* name = HeaderBand(*card, size, band);
  auto* frame = card->gameObject()->AddComponent<FrameViewWithHeader>();
  // The band is complete by now, since HeaderBand has filled in its gradient and its text.
  frame->Configure(band, nullptr);
  const float imageTop = 62;
  // The header band names the building; a landmark shines with its boost.
  BuildingImageCardCues cues;
  cues.landmarkRays = true;
  cues.landmarkBoostIcon = true;
  // The image hangs from the card's top: 112 high below an imageTop of 62, its centre lies at
  // -118.
  BuildingImage* image = BuildingImageTemplates::BuildCardImage(
      Placed("Building", card, {0.5f, 1}, {imageSize, imageSize}, {0, -imageTop - imageSize / 2}), cues);
  LumoButtonLook infoLook;
  infoLook.style = ButtonStyleType::Misc_Info;
  infoLook.uninteractableStyle = ButtonStyleType::None;
  LumoButton* info =
      BuildLumoButton(*Placed("Info", card, {1, 1}, {44, 44}, {-30, -imageTop - 20}), infoLook, std::nullopt);

  // From here each row starts where the one above ends plus a gap of 4, so a change of imageSize
  // moves the badges and the cost rows along. The price does not move, as it is anchored to the
  // card's bottom.
  const float badgesTop = imageTop + imageSize + 4;
  RectTransform* badgesRect = Placed("Property Badges", card, {0.5f, 1}, {size.x - 20, 38}, {0, -badgesTop - 19});
  BuildingPropertyBadges* badges = PropertyBadges(*badgesRect, size.x - 20);

  // The usual construction cost, or the level the building opens at, above the price.
  const float costTop = badgesTop + 42;
  RectTransform* unlocked = Placed("Construction Cost", card, {0.5f, 1}, {size.x - 20, 32}, {0, -costTop - 16});
  CurrencyView* cost = ConstructionCost(*unlocked);
  // Takes exactly the same place as the construction cost. The two roots are handed over
  // separately so that the view can show one and hide the other; with both active they would
  // overlap.
  RectTransform* locked = Placed("Level Locked", card, {0.5f, 1}, {size.x - 20, 32}, {0, -costTop - 16});
  engine::Image* lock = Picture(Placed("Lock", locked, {0.5f, 0.5f}, {30, 30}, {-22, 0}), "icons/lock");
  lock->SetPreserveAspect(true);
  lock->SetRaycastTarget(false);
  // The star is 42 high in a row of 32, so it reaches 5 past the row above and below. Lock and
  // star together cover -37 to 39 around the middle.
  RectTransform* levelBadge = Placed("Level", locked, {0.5f, 0.5f}, {42, 42}, {18, 0});
  engine::Image* star = Picture(levelBadge, "icons/experience");
  star->SetPreserveAspect(true);
  star->SetRaycastTarget(false);
  LumoText* level =
      Text(Stretched("Unlock Level", levelBadge, {2, 2, 2, 2}), TextStyleType::Outline_WhiteOnBlack, FontSize::Size24);

  RectTransform* priceRect = Placed("Price", card, {0.5f, 0}, {size.x - 30, 60}, {0, 12 + 30});
  LumoButton* price = nullptr;
  CurrencyButton* currencyButton = PriceButton(*priceRect, price);
  // The banner lies over the price, centred at the same 42 above the card's bottom. A bought deal
  // shows the banner and hides the price.
  RectTransform* bought = Placed("Purchased", card, {0.5f, 0}, {size.x - 20, 56}, {0, 12 + 30});
  Picture(bought, "ui/badges/ribbon")->SetRaycastTarget(false);
  Text(Stretched("Text", bought, {20, 20, 4, 8}), TextStyleType::Default_White, FontSize::Size24)
      ->SetLocalizedString(Localization::Key("key_deals_purchased"));
  auto* view = card->gameObject()->AddComponent<KeyDealView>();
  KeyDealView::Parts parts;
  parts.buildingImage = image;
  parts.propertyBadges = badges;
  parts.frameView = frame;
  parts.nameText = name;
  parts.infoButton = info;
  parts.levelLockedRoot = locked->gameObject();
  parts.unlockLevelText = level;
  parts.unlockedRoot = unlocked->gameObject();
  parts.constructionCostView = cost;
  parts.priceButton = price;
  parts.currencyButton = currencyButton;
  parts.purchasedRoot = bought->gameObject();
  // All the pointers are set before this call, and the click handlers are added after it, so a
  // press cannot reach a view without its parts.
  view->SetParts(parts);
  price->onClick.Add([view] { view->OnBuyPressed(); });
  info->onClick.Add([view] { view->OnInfoPressed(); });
  return view;
}

// The wallet's bars for what the popup sells and asks: both keys and gold, a little smaller than the
// town's, centred along the top of the screen above the window's title.
std::vector<CurrencyBarView*> CurrencyBars(RectTransform& root) {
  // The style is the town's own, so a change to the HUD's bar sizes also changes this row.
  const HUDStyle style = HUDStyle::Load();
  const std::vector<CurrencyType> types = {CurrencyType::SilverKey, CurrencyType::GoldKey, CurrencyType::Gold};
  // Each step leaves room for three tenths of an icon besides the spacing. With a bar of 200, a
  // spacing of 20 and an icon of 50, the step is 235, the bars start at 0, 235 and 470, and the
  // row is 3 * 235 - 20 = 685 wide.
  const float step = style.currencyBarWidth + style.currencyBarSpacing + style.barIconSize * 0.3f;
  const float width = step * static_cast<float>(types.size()) - style.currencyBarSpacing;
  constexpr float scale = 0.85f;
  constexpr float top = 8;
  // The rect is laid out at full size and then scaled, so its offsets use scaled measures: half of
  // the scaled height puts the visible top edge 8 below the screen's top. The shift to the right
  // is half of the icon allowance in a step, scaled as well.
  RectTransform* row = Placed("Currency Bars", &root, {0.5f, 1}, {width, style.barHeight},
                              {style.barIconSize * 0.15f * scale, -top - style.barHeight * scale / 2});
  row->transform()->SetLocalScale({scale, scale, 1});
  std::vector<CurrencyBarView*> bars;
  for (std::size_t i = 0; i < types.size(); ++i) {
    HUDCurrencyBar* wrapper = nullptr;
    CurrencyBarView* bar = hud_parts::CurrencyBar(row, style, types[i], step * static_cast<float>(i), wrapper);
    bars.push_back(bar);
  }
  return bars;
}

// The layout file is read on each call, so a newly built popup takes the numbers as they are then.
// The examples below use the numbers passed here as the third arguments.
Popup* BuildKeyDealsPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(KeyDealsPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {1000, 580});
  const Vector2 buttonSize = layout.Size("window", "buttonSize", {240, 72});
  const float buttonBottom = layout.Number("window", "buttonBottom", 20);
  // Unlike cardTop, this is the distance to the timer's centre: at 70, a timer 44 high covers 48
  // to 92 below the window's top.
  const float timerTop = layout.Number("window", "timerTop", 70);
  const Vector2 cardSize = layout.Size("card", "size", {220, 330});
  const float spacing = layout.Number("card", "spacing", 18);
  const float cardTop = layout.Number("card", "top", 108);
  const float imageSize = layout.Number("card", "imageSize", 112);

  // Filled in by the callback that BuildWindow receives. The handlers and SetParts below use it,
  // so they have to come after that call.
  KeyDealsPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "KeyDealsPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<KeyDealsPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("key_deals_title"));
  // Room above the title for the wallet's bars.
  const float belowBars = layout.Number("window", "belowBars", 40);
  const Vector2 centre = w.window->anchoredPosition();
  w.window->SetAnchoredPosition({centre.x, centre.y - belowBars});

  RectTransform* timerRect = Placed("Timer", w.window, {0.5f, 1}, {420, 44}, {0, -timerTop});
  Picture(Placed("Clock", timerRect, {0, 0.5f}, {40, 40}, {20, 0}), "icons/timer")->SetRaycastTarget(false);
  LumoText* timerText = popup_layout::StyledText(Stretched("Time Left", timerRect, {50, 0, 0, 0}),
                                                 TextStyleType::Default_BlueDark, FontSize::Size30,
                                                 engine::TextAnchor::MiddleLeft, true, FontSize::Size20);
  auto* timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  timer->SetTimerLabel(timerText);

  // With a window 1000 wide the row has 960. Four cards of 220 with three gaps of 18 take 934 and
  // fit; a fifth would need 1172.
  RectTransform* row = Placed("Deals", w.window, {0.5f, 1}, {windowSize.x - 40, cardSize.y}, {0, -cardTop - cardSize.y / 2});
  auto* group = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  group->SetSpacing(spacing);
  group->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);

  // The button covers 20 to 92 above the window's bottom and its label 96 to 132. In a window 580
  // high the label's top is 448 from the window's top, 10 below the cards' lower edge at 438.
  RectTransform* refreshRect = Placed("Refresh", w.window, {0.5f, 0}, buttonSize, {0, buttonBottom + buttonSize.y / 2});
  LumoButton* refresh = nullptr;
  CurrencyButton* refreshPrice = PriceButton(*refreshRect, refresh);
  Text(Placed("Refresh Label", w.window, {0.5f, 0}, {400, 36}, {0, buttonBottom + buttonSize.y + 22}),
       TextStyleType::Default_BlueDark, FontSize::Size24)
      ->SetLocalizedString(Localization::Key("key_deals_refresh"));
  refresh->onClick.Add([popup] { popup->OnRefreshPressed(); });

  KeyDealsPopup::Parts parts;
  parts.cardParent = row;
  parts.timer = timer;
  parts.refreshButton = refresh;
  parts.refreshCurrencyButton = refreshPrice;
  parts.currencyBars = CurrencyBars(*w.root);
  // Captures the sizes by value, because the popup keeps this function after the local variables
  // here are gone.
  parts.makeCard = [cardSize, imageSize](RectTransform& at) { return BuildCard(at, cardSize, imageSize); };
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate KeyDealsPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  // The lambda holds its own share of the style, which keeps the style alive for as long as the
  // template can still build popups.
  return {std::string(KeyDealsPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildKeyDealsPopup(parent, style); }};
}

}  // namespace isle::popup_builders
