/*
 * Builds one window that can show either kind of one-time offer and connects its buttons to the
 * popup component. Building and chest each get a content layer over the same window, with a frame
 * on top and a buy button below, so the popup switches between them by turning one layer on and
 * the other off. The pieces carry only fixed looks and placeholders; prices, names and pictures
 * come when the popup opens with an offer. The template at the end pairs this factory with the
 * request's type name.
 */
#include "src/popups/one_time_offer_popup/one_time_offer_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/one_time_offer/one_time_offer_popup_request.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/purchase_buttons/purchase_button_builders.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/buy_expansion_popup/price_button_builder.h"
#include "src/popups/one_time_offer_popup/one_time_offer_popup.h"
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

// The round info button in a frame's top corner: the left one where the sale badge takes the right.
LumoButton* InfoButton(RectTransform& frame, bool left) {
  LumoButtonLook look;
  look.style = ButtonStyleType::Misc_Info;
  look.uninteractableStyle = ButtonStyleType::None;
  // The offset runs from the corner to the button's centre: 40 in and 40 down, less half of 56,
  // leaves a gap of 12 to both edges. The x offset changes sign with the corner to stay inside the
  // frame.
  RectTransform* rect = Placed("Info", &frame, {left ? 0.0f : 1.0f, 1}, {56, 56}, {left ? 40.0f : -40.0f, -40});
  return BuildLumoButton(*rect, look, std::nullopt);
}

Popup* BuildOneTimeOfferPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(OneTimeOfferPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {700, 560});
  const Vector2 frameSize = layout.Size("window", "frameSize", {420, 300});
  const float frameTop = layout.Number("window", "frameTop", 96);
  const Vector2 badgeSize = layout.Size("window", "badgeSize", {140, 56});
  const Vector2 buttonSize = layout.Size("window", "buttonSize", {300, 104});
  const float buttonBottom = layout.Number("window", "buttonBottom", 36);

  // Set by the factory lambda while BuildWindow runs. The click handlers further down copy the
  // pointer instead, since they outlive this variable.
  OneTimeOfferPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "OneTimeOfferPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Gold,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<OneTimeOfferPopup>();
        return popup;
      },
      true);
  popup->SetCanvasGroup(w.root->gameObject()->GetComponent<engine::CanvasGroup>());
  w.popupWindow->SetTitle(Localization::Key("limited_time_offer"));

  // One content each for the building and the chest offer; only one of the two shows.
  RectTransform* buildingContent = Stretched("Building Content", w.window);
  RectTransform* chestContent = Stretched("Treasure Chest Content", w.window);
  // The centre lies 96 + 300 / 2 = 246 below the window's top, so the frame spans 96 to 396. The
  // chest's frame uses the same figures, so both kinds of offer sit in the same place.
  RectTransform* frame = Placed("Building Frame", buildingContent, {0.5f, 1}, frameSize, {0, -frameTop - frameSize.y / 2});
  engine::Image* frameImage = Picture(frame, "ui/frames/InfoPanel_Gold");
  frameImage->SetRaycastTarget(false);
  // The frame takes the building's rarity or ground; the building stands on its floor and
  // sidewalk, and a landmark shines with its boost.
  BuildingImageCardCues cues;
  cues.landmarkRays = true;
  cues.landmarkBoostIcon = true;
  cues.frameImage = frameImage;
  BuildingImage* image = BuildingImageTemplates::BuildCardImage(
      Placed("Building Image", frame, {0.5f, 0.5f}, {frameSize.x - 160, frameSize.y - 48}), cues);

  LumoButton* buildingInfo = InfoButton(*frame, true);
  buildingInfo->onClick.Add([popup] { popup->OnBuildingInfoClicked(); });

  // Hangs over the frame's top right corner on purpose: the centre is at -140 / 2 + 16 = -54 and
  // -56 / 2 + 12 = -16, so the badge sticks out 16 to the right and 12 above.
  RectTransform* badge = Placed("Sale Badge", frame, {1, 1}, badgeSize, {-badgeSize.x / 2 + 16, -badgeSize.y / 2 + 12});
  Picture(badge, "ui/badges/text")->SetRaycastTarget(false);
  LumoText* badgeText = popup_layout::StyledText(Stretched("Text", badge, {8, 8, 4, 4}), TextStyleType::Default_White,
                                                 FontSize::Size30, engine::TextAnchor::MiddleCenter, true,
                                                 FontSize::Size20);

  // Placed from the window's centre: -560 / 2 + 36 + 104 / 2 = -192, which is 88 above the bottom
  // edge. The chest's store button reaches the same spot from the bottom, with 36 + 52 = 88;
  // change both together.
  price_button_builders::PriceButton price = price_button_builders::BuildPriceButton(
      *buildingContent, "Buy", buttonSize, {0, -windowSize.y / 2 + buttonBottom + buttonSize.y / 2},
      ButtonStyleType::RectangleLarge_Green, [popup] { popup->OnPurchaseClicked(); });

  RectTransform* chestFrame = Placed("Treasure Chest Frame", chestContent, {0.5f, 1}, frameSize,
                                     {0, -frameTop - frameSize.y / 2});
  Picture(chestFrame, "ui/frames/InfoPanel_Gold")->SetRaycastTarget(false);
  // The icon starts 24 below the frame's top and at 190 ends at 214. The name's box covers 30 to
  // 82 above the frame's bottom, so in a frame 300 high it starts at 218; an icon larger than 194
  // would run into it.
  const float chestIconSize = layout.Number("window", "chestIconSize", 190);
  // The silver chest is only a first picture: ShowTreasureChest sets the sprite of the chest on
  // offer.
  engine::Image* chestIcon = Picture(Placed("Icon", chestFrame, {0.5f, 1}, {chestIconSize, chestIconSize},
                                            {0, -24 - chestIconSize / 2}),
                                     "currencies/SilverTreasureChest_default");
  chestIcon->SetPreserveAspect(true);
  chestIcon->SetRaycastTarget(false);
  LumoText* chestName = popup_layout::StyledText(
      Placed("Name", chestFrame, {0.5f, 0}, {frameSize.x - 48, 52}, {0, 30 + 26}), TextStyleType::Default_BlueDark,
      FontSize::Size36, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
  InfoButton(*chestFrame, false)->onClick.Add([popup] { popup->OnTreasureChestInfoClicked(); });
  RectTransform* storeRect =
      Placed("Store", chestContent, {0.5f, 0}, buttonSize, {0, buttonBottom + buttonSize.y / 2});
  // Gets no click handler here, unlike the building's button. ShowTreasureChest gives it the
  // purchase handler, both products and the callback at each opening.
  IAPSaleButton* iapSaleButton = BuildIAPSaleButton(*storeRect, PurchaseButtonLook::Load());
  chestContent->gameObject()->SetActive(false);

  OneTimeOfferPopup::Parts parts;
  // The frame parts point to the whole content layers, not to the gold frames. The buy buttons are
  // siblings of those frames, so hiding a gold frame alone would leave its button on screen.
  parts.treasureChestFrame = chestContent->gameObject();
  parts.treasureChestIcon = chestIcon;
  parts.treasureChestName = chestName;
  parts.iapSaleButton = iapSaleButton;
  parts.buildingFrame = buildingContent->gameObject();
  parts.buildingImage = image;
  parts.buildingInfoButton = buildingInfo;
  parts.badgeText = badgeText;
  parts.currencySaleButton = price.currencySaleButton;
  // Has to happen before the popup opens: it skips null parts without a word, so a part left out
  // here shows up only as a blank or unchanged piece.
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The lambda's copy of the pointer keeps the style alive for every later build.
PopupManagerView::PopupTemplate OneTimeOfferPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(OneTimeOfferPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildOneTimeOfferPopup(parent, style); }};
}

}  // namespace isle::popup_builders
