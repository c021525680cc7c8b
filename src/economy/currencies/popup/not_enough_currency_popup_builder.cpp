/*
 * Builds the dialog's object tree in code, connects its buttons and hands the popup pointers to
 * the parts it fills on opening. The template's function makes the window first, since the popup
 * component is created inside that step and the later button callbacks need it. Then come the
 * missing amount and a row holding the pack, the list of ways to earn and the exchange. All three
 * offers are built whatever the price, and the popup switches them on and off each time it opens.
 * Feature rows are the exception: the popup receives a function that builds one whenever its pool
 * runs short.
 */
#include "src/economy/currencies/popup/not_enough_currency_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/economy/currencies/popup/gameplay_feature_item_view.h"
#include "src/economy/currencies/popup/not_enough_currency_popup.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/currencies/popup/reward_popups_style.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Decoration;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  // The smallest size allowed, below every size asked for in this code, which run from 24 to 36.
  look.minFontSize = FontSize::Size20;
  look.alignment = alignment;
  look.bold = true;
  return BuildLumoText(*rect, look);
}

// An icon with an amount beside it, filling the rectangle.
CurrencyView* IconAndAmount(RectTransform* rect, float iconSize, TextStyleType style, FontSize size) {
  // Half the icon's size as offset puts its left edge on the rectangle's edge: a 56 icon is
  // centred at 28 and ends at 56, and the amount starts 8 further on, at 64.
  RectTransform* iconRect = Placed("Icon", rect, {0, 0.5f}, {iconSize, iconSize}, {iconSize / 2, 0});
  engine::Image* iconImage = Picture(iconRect, "currencies/Cash_default");
  iconImage->SetPreserveAspect(true);
  // The icon takes no presses itself, which matters where this pair stands on the face of the
  // exchange button.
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
  // The icon and amount components have to exist before the view can take them. Callers keep only
  // the view and set both through it.
  view->SetCurrencyComponents({icon, amount});
  return view;
}

// One row of the ways to earn: icon, name, and at the far end the unlock level while locked; mirrored
// in a right-to-left language.
GameplayFeatureItemView* BuildGameplayFeatureItem(RectTransform& parent, float height) {
  RectTransform* row = RectTransform::Create("Gameplay Feature", &parent);
  // A width of -1 states no wish of its own; the column holding the rows stretches each across the
  // list.
  engine::LayoutElement* layoutElement = Sized(row, -1, height);
  // Catches the presses that drag the list.
  engine::Image* background = Picture(Stretched("Background", row), "ui/panels/inset");
  // Without this the layout group would line the background up beside the icon and the name as one
  // more item, instead of leaving it stretched behind them.
  background->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  auto* line = row->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  line->SetPadding({.left = 10, .right = 10, .top = 0, .bottom = 0});
  line->SetSpacing(12);
  line->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  line->SetChildControlWidth(true);
  line->SetChildControlHeight(true);
  // Spare width is not shared out among all the items: only the name below has a flexible width,
  // so it takes the rest and pushes the end block to the far side.
  line->SetChildForceExpandWidth(false);
  line->SetChildForceExpandHeight(false);
  // Leaves 4 above and 4 below the centred icon: a row 60 high gets an icon of 52.
  const float iconSize = height - 8;
  RectTransform* iconRect = RectTransform::Create("Icon", row);
  Sized(iconRect, iconSize, iconSize);
  engine::Image* icon = Decoration(iconRect, "icons/info");
  RectTransform* nameRect = RectTransform::Create("Name", row);
  Sized(nameRect, 0, height)->SetFlexibleWidth(1);
  LumoText* name = Text(nameRect, TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleLeft);
  // The level and the way to the feature share the row's end.
  RectTransform* end = RectTransform::Create("End", row);
  // The size is fixed whichever of the two shows, so the name keeps the same width when a feature
  // unlocks.
  Sized(end, iconSize, iconSize);
  RectTransform* levelRect = Stretched("Level Icon", end);
  Decoration(levelRect, "grid_tile_icons/UnlockLevelBalloon");
  LumoText* level = Text(Stretched("Level", levelRect, {2, 2, 2, 6}), TextStyleType::Outline_WhiteOnBlack,
                         FontSize::Size24, engine::TextAnchor::MiddleCenter);
  auto* levelIcon = levelRect->gameObject()->AddComponent<LevelIconView>();
  levelIcon->SetLevelText(level);
  // A new row starts without the level.
  levelRect->gameObject()->SetActive(false);
  // Added before the button, whose callback captures it. Both sit on the same row, so the bare
  // pointer is not kept by anything outside it.
  auto* item = row->gameObject()->AddComponent<GameplayFeatureItemView>();
  RectTransform* buttonRect = Stretched("Show Me", end);
  LumoButton* button = reward_popup_builders::BuildWideButton(*buttonRect, {iconSize, iconSize}, 0,
                                                              ButtonStyleType::Misc_GoTo, std::nullopt,
                                                              [item] { item->OnShowMeClicked(); });
  // Comes last, when every part exists. The designated initialisers must keep the order in which
  // Parts declares its fields.
  item->SetParts({.layoutElement = layoutElement,
                  .background = background,
                  .icon = icon,
                  .nameText = name,
                  .button = button,
                  .levelIconView = levelIcon});
  return item;
}

Popup* BuildNotEnoughCurrencyPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared,
                                   const RewardPopupsStyle& layout) {
  const auto& s = layout.notEnoughCurrency;
  // Set by the callback passed to BuildWindow, which captures this local by reference. The
  // callback must therefore run before BuildWindow returns; everything below relies on the
  // pointer.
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
  // The label covers 0 to 170 of the 440 wide block and the amount, placed from the right edge,
  // 190 to 440, which leaves 20 between them.
  RectTransform* missingAmount = Placed("Amount", missing, {1, 0.5f}, {250, 64}, {-125, 0});
  CurrencyView* missingView = IconAndAmount(missingAmount, 56, TextStyleType::Default_Black, FontSize::Size36);

  // The offers side by side; a hidden one gives its room to the other.
  RectTransform* offers = Placed("Offers", w.window, {0.5f, 0}, {s.windowSize.x - 80, s.offersHeight},
                                 {0, 40 + s.offersHeight / 2});
  auto* row = offers->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  row->SetSpacing(40);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  // The pack and the exchange keep their set sizes; only the earning block has a flexible width
  // and grows into free room.
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);

  RectTransform* pack = RectTransform::Create("Pack", offers);
  Sized(pack, s.packSize.x, s.packSize.y);
  Picture(Stretched("Frame", pack), "ui/frames/Currency_Generic")->SetRaycastTarget(false);
  RectTransform* packIconRect = Placed("Pack Icon", pack, {0.5f, 1}, {120, 120}, {0, -80});
  engine::Image* packIcon = Picture(packIconRect, "currencies/Cash_default");
  packIcon->SetPreserveAspect(true);
  packIcon->SetRaycastTarget(false);
  // Measured from the pack's top, the icon spans 20 to 140 and the amount 143 to 193. Changing
  // either size means moving the other.
  RectTransform* packAmountRect = Placed("Pack Amount", pack, {0.5f, 1}, {s.packSize.x - 20, 50}, {0, -168});
  LumoText* packAmountText = Text(packAmountRect, TextStyleType::Default_Black, FontSize::Size36,
                                  engine::TextAnchor::MiddleCenter);
  // Differs from what IconAndAmount makes: the icon stands above the amount, uses the Special
  // sprite, and the number is written in the PlusX format.
  auto* packIconView = pack->gameObject()->AddComponent<CurrencyIconView>();
  packIconView->Configure(packIcon, CurrencyViewSettings::SpriteType::Special);
  auto* packAmount = pack->gameObject()->AddComponent<CurrencyAmountView>();
  packAmount->Configure(packAmountText, NumberFormatting::PlusX, CurrencyAmountView::ZeroHandling::Number);
  auto* packView = pack->gameObject()->AddComponent<CurrencyView>();
  packView->SetCurrencyComponents({packIconView, packAmount});
  // The label starts empty, and the popup writes the product's price into it on opening. The
  // callback copies the popup pointer, because a reference to the local would dangle once this
  // function returns.
  LumoButton* buy = reward_popup_builders::BuildWideButton(*pack, {s.packSize.x - 30, 76}, 14,
                                                           ButtonStyleType::RectangleLarge_Green,
                                                           Localization::LiteralEmpty(), [popup] { popup->OnIAPClicked(); });

  // The ways to earn: a line that names the currency over the list of the features.
  RectTransform* earn = RectTransform::Create("Earn", offers);
  // Alone it takes the whole row; beside the exchange, what the exchange leaves.
  Sized(earn, 400, s.offersHeight)->SetFlexibleWidth(1);
  auto* earnColumn = earn->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  earnColumn->SetSpacing(8);
  earnColumn->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  earnColumn->SetChildControlWidth(true);
  earnColumn->SetChildControlHeight(true);
  // Children are stretched in width only, so the description keeps its height of 44 and the list
  // the height the popup works out for it.
  earnColumn->SetChildForceExpandWidth(true);
  earnColumn->SetChildForceExpandHeight(false);
  RectTransform* descriptionRect = RectTransform::Create("Description", earn);
  Sized(descriptionRect, -1, 44);
  LumoText* description =
      Text(descriptionRect, TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter);
  RectTransform* list = RectTransform::Create("Gameplay Features", earn);
  // The height of 0 is only a start: ShowGameplayFeatures sets it from the number of rows each
  // time it fills the list.
  engine::LayoutElement* listLayout = Sized(list, -1, 0);
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  // One unit of scroll input is worth a row with its gap: 68 for rows of 60 spaced by 8.
  scroll->SetScrollSensitivity(s.featureRowHeight + s.featureRowSpacing);
  RectTransform* viewport = Stretched("Viewport", list);
  // Cuts off what lies outside the viewport, which is what makes the last visible row appear
  // partly hidden.
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  scroll->SetViewport(viewport);
  RectTransform* content = RectTransform::Create("Content", viewport);
  // Anchored along the viewport's top edge with the pivot at the top, the content is as wide as
  // the viewport and grows downwards. Position {0, 0} thus means scrolled to the start, which the
  // popup relies on when it rewinds the list.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  // The popup looks this group up on the content object and reads its spacing and padding to work
  // out the list's height, so the group has to stay on that object.
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  // The group takes whole numbers, so a fraction is dropped: 6.5 becomes 6. The popup reads the
  // padding back from the group and so counts with the same value.
  const int padding = static_cast<int>(s.featureListPadding);
  column->SetPadding({.left = padding, .right = padding, .top = padding, .bottom = padding});
  column->SetSpacing(s.featureRowSpacing);
  column->SetChildAlignment(engine::TextAnchor::UpperCenter);
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  column->SetChildForceExpandHeight(false);
  // Makes the content as tall as its rows need. It can then be taller than the viewport, which
  // gives the list something to scroll.
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);

  RectTransform* exchange = RectTransform::Create("Exchange", offers);
  Sized(exchange, 280, s.packSize.y);
  LumoText* exchangeLabel = Text(Placed("Label", exchange, {0.5f, 0.5f}, {280, 60}, {0, 60}),
                                 TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter);
  exchangeLabel->SetLocalizedString(Localization::Key("not_enough_exchange"));
  // Around the block's centre the label spans 30 to 90 and the button -65 to 25, so 5 is left
  // between them.
  RectTransform* exchangeButtonRect = Placed("Exchange Button", exchange, {0.5f, 0.5f}, {240, 90}, {0, -20});
  // Built without a callback, because the component that handles the press is added to the
  // button's rectangle only afterwards; its handler is attached below.
  LumoButton* exchangeButton = reward_popup_builders::BuildWideButton(
      *exchangeButtonRect, {240, 90}, 0, ButtonStyleType::RectangleLarge_Gold, std::nullopt, nullptr);
  // A child of the button's own object, so the price moves and hides with the button.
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
  parts.listLayoutElement = listLayout;
  parts.scrollRect = scroll;
  parts.gameplayFeatureItemParent = content;
  // The popup keeps this function and calls it long after this one has returned, so it copies the
  // row height instead of referring to the layout.
  parts.buildGameplayFeatureItem = [height = s.featureRowHeight](RectTransform& rowParent) {
    return BuildGameplayFeatureItem(rowParent, height);
  };
  parts.currencyExchangeRoot = exchange->gameObject();
  parts.currencyExchangeButton = exchangeView;
  // The popup stores a copy, so every field has to be filled in before this call; later changes to
  // the local would not reach it.
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The build function copies both shared pointers, so the style and the layout live as long as the
// template does, even if the caller drops its own.
PopupManagerView::PopupTemplate NotEnoughCurrencyPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                               std::shared_ptr<const RewardPopupsStyle> layout) {
  return {std::string(NotEnoughCurrencyPopupRequest::PopupTypeName),
          [style, layout](RectTransform& parent) { return BuildNotEnoughCurrencyPopup(parent, style, *layout); }};
}

}  // namespace isle::popup_builders
