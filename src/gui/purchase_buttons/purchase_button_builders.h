// Builds the store-product buttons on a rectangle: the button of its style with the price, and for
// the sale button the crossed-out old price and the discount badge. The look is read from
// "ui/purchase_buttons.json"; a missing or malformed file, or a bad value, keeps the built-in look
// (logged).
#pragma once

#include <string>
#include <string_view>

#include "engine/base/vector.h"
#include "src/gui/buttons/button_style_type.h"
#include "src/gui/text/font_size.h"
#include "src/gui/text/text_style_type.h"

namespace engine {
class RectTransform;
}

namespace isle {

class IAPButton;
class IAPSaleButton;

struct PurchaseButtonLook {
  static constexpr std::string_view AssetPath = "ui/purchase_buttons.json";

  ButtonStyleType style = ButtonStyleType::RectangleLarge_Green;
  TextStyleType priceTextStyle = TextStyleType::Button_Green;
  FontSize priceFontSize = FontSize::Size36;
  FontSize minFontSize = FontSize::Size20;
  // Left and right, bottom and top: the pictures' rims.
  engine::Vector2 textPadding{24, 12};
  float oldPriceHeight = 30;
  TextStyleType oldPriceTextStyle = TextStyleType::Button_Green;
  FontSize oldPriceFontSize = FontSize::Size24;
  std::string strikePicture = "ui/panels/dark";
  float strikeThickness = 4;
  std::string badgePicture = "ui/badges/text";
  engine::Vector2 badgeSize{104, 48};
  // The badge's centre, left of and below the button's upper-right corner.
  engine::Vector2 badgeOffset{6, 6};
  TextStyleType badgeTextStyle = TextStyleType::Default_White;
  FontSize badgeFontSize = FontSize::Size24;

  static PurchaseButtonLook Load();
  static PurchaseButtonLook Parse(std::string_view json);
};

// The button's click runs the view's OnClicked.
IAPButton* BuildIAPButton(engine::RectTransform& rect, const PurchaseButtonLook& look);
// The rectangle has its size already: the price takes the height the old price leaves.
IAPSaleButton* BuildIAPSaleButton(engine::RectTransform& rect, const PurchaseButtonLook& look);

}  // namespace isle
