/*
 * Builds the popup's object tree under a given parent and returns the popup with its picture wired
 * in. The template pairs the popup's type name with a function that runs the build. The build
 * reads the layout numbers, has the shared window builder make the frame, then adds the picture
 * button and the ad label.
 */
#include "src/popups/cross_promotion_popup/cross_promo_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/adsanalytics/cross_promotion/cross_promo_popup_request.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/cross_promotion_popup/cross_promo_popup.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Placed;

Popup* BuildCrossPromoPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(CrossPromoPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {830, 660});
  const float pictureTop = layout.Number("window", "pictureTop", 110);
  const float labelBottom = layout.Number("window", "labelBottom", 30);

  CrossPromoPopup* popup = nullptr;
  // The callback creates the popup component on the window's root, so popup is null until
  // BuildWindow has run it; the code that uses popup comes after.
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "CrossPromoPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<CrossPromoPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("more_games"));

  // The picture's frame is centred under the title; the popup sizes it to the picture.
  RectTransform* picture = Placed("Picture", w.window, {0.5f, 1}, CrossPromoPopup::MaxImageSize,
                                  {0, -pictureTop - CrossPromoPopup::MaxImageSize.y / 2});
  auto* image = picture->gameObject()->AddComponent<engine::Image>();
  image->SetPreserveAspect(true);
  auto* button = picture->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  // The pointer is captured by value, as the local variable is gone by the time of a tap.
  button->onClick.Add([popup] { popup->OnImageClicked(); });

  // Players are told that the picture is an advertisement.
  popup_layout::StyledText(Placed("Ad Label", w.window, {0.5f, 0}, {windowSize.x - 100, 36}, {0, labelBottom + 18}),
                           TextStyleType::Default_BlueDark, FontSize::Size24, engine::TextAnchor::MiddleCenter, false,
                           FontSize::Size18)
      ->SetLocalizedString(Localization::Key("ad"));

  // OnPopupOpen puts the sprite and its size into these two, so they are handed over before the
  // popup is returned.
  popup->SetParts(image, picture);
  return popup;
}

}  // namespace

// The lambda holds its own share of the style, which therefore lives as long as the template,
// while the layout file is loaded again in each build.
PopupManagerView::PopupTemplate CrossPromoPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(CrossPromoPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildCrossPromoPopup(parent, style); }};
}

}  // namespace isle::popup_builders
