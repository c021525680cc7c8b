// The layout numbers of the building popup and the look of each rarity (its name and window style),
// read from "ui/building_popup.json" so that a designer changes them without a rebuild. A missing or
// malformed file, or a bad value, keeps the built-in look (logged).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/vector.h"
#include "src/buildings/properties/building_enums.h"
#include "src/popups/popup_views/popup_window_style_type.h"

namespace isle {

struct BuildingRarityStyle {
  std::string nameKey;
  PopupWindowStyleType windowStyle = PopupWindowStyleType::Square_White;
};

struct BuildingPopupStyle {
  static constexpr std::string_view AssetPath = "ui/building_popup.json";

  engine::Vector2 windowSize{1080, 660};
  engine::Vector2 imageSize{380, 330};
    float lineHeight = 48;
  float lineSpacing = 4;
  engine::Vector2 priceButtonSize{240, 88};
  std::map<BuildingRarity, BuildingRarityStyle> rarities{
      {BuildingRarity::Common, {"rarity_common", PopupWindowStyleType::Square_White}},
      {BuildingRarity::Rare, {"rarity_rare", PopupWindowStyleType::Square_Blue}},
      {BuildingRarity::Legendary, {"rarity_legendary", PopupWindowStyleType::Square_Purple}},
  };

  // The common look for a rarity without one of its own.
  const BuildingRarityStyle& Rarity(BuildingRarity rarity) const;

  static BuildingPopupStyle Load();
  static BuildingPopupStyle Parse(std::string_view json);
};

}  // namespace isle
