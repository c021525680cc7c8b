// Where the shop's parts sit and how large its cards are, in reference pixels of the 1280x720 layout,
// read from data/ui/shop_popup.json. A missing or malformed file or value keeps the built-in number
// (logged).
#pragma once

#include <string_view>

#include "engine/base/vector.h"

namespace isle {

struct ShopPopupLayout {
  static constexpr std::string_view AssetPath = "ui/shop_popup.json";

  engine::Vector2 windowSize{1200, 560};
  // Below the screen's middle, leaving the bars along the top free.
  float windowOffsetY = -72;
  engine::Vector2 tabSize{180, 76};
  float tabSpacing = 8;
  // From the window's bottom edge to the tab row's middle.
  float tabRowY = 14;
  // Left, right, top and bottom insets of the content area in the window.
  float contentInsetX = 24;
  float contentTop = 54;
  float contentBottom = 24;
  float cardSpacing = 18;
  engine::Vector2 currencyCardSize{206, 404};
  engine::Vector2 buildingPackCardSize{350, 404};
  engine::Vector2 filterSize{330, 44};
  // How far below its place the tab row starts sliding in, and for how long.
  float tabsSlideDistance = 140;
  float tabsSlideSeconds = 0.3f;
  // A sale's decorations on a tab and on the window.
  engine::Vector2 tabSaleBadgeSize{76, 34};
  engine::Vector2 tabTimerSize{104, 28};
  engine::Vector2 saleRibbonSize{460, 70};
  // The key bars on the chests tab are narrower than the gold and cash bars.
  float keyBarWidth = 104;

  static ShopPopupLayout Load();
  static ShopPopupLayout Parse(std::string_view json);
};

}  // namespace isle
