// How each building-pack theme is dressed: its title, its shop picture and title style, and the
// colours of its popup (the background's gradient and drifting pattern, the cards' background and
// text). The pictures ship with the game (data/pictures, made by tools/make_pictures).
#pragma once

#include <string>

#include "engine/animation/gradient.h"
#include "src/economy/building_packs/building_pack_type.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/text/text_style_type.h"

namespace isle {

struct BuildingPackColorScheme {
  TextStyleType TitleTextStyle = TextStyleType::Default_BlueDark;
  engine::Gradient BackgroundGradient;
  std::string BackgroundPattern;
  TextStyleType ElementTextStyle = TextStyleType::Default_BlueDark;
  GradientColors ElementGradientColors;
};

struct BuildingPackAssetSettings {
  // A legendary building's card, whatever the theme.
  static constexpr GradientColors SpecialElementGradientColors{
      {0.97f, 0.91f, 1.0f, 1}, {0.78f, 0.6f, 0.95f, 1}, 0};

  std::string TitleLocalizationKey;
  TextStyleType ShopTitleTextStyle = TextStyleType::Default_BlueDark;
  std::string ShopImage;
  BuildingPackColorScheme ColorScheme;

  static BuildingPackAssetSettings For(BuildingPackType type) {
    const auto gradient = [](engine::Color top, engine::Color bottom) {
      return engine::Gradient({{top, 0}, {bottom, 1}}, {{1, 0}, {1, 1}});
    };
    switch (type) {
      case BuildingPackType::AmusementParkPack:
        return {"building_pack_amusement_park_title", TextStyleType::BuildingPack_AmusementPark,
                "building_packs/AmusementParkPack",
                {TextStyleType::BuildingPack_AmusementPark,
                 gradient({0.98f, 0.62f, 0.42f, 1}, {1.0f, 0.86f, 0.5f, 1}), "building_packs/AmusementParkPattern",
                 TextStyleType::Default_BlueDark, {{1.0f, 0.98f, 0.9f, 1}, {1.0f, 0.87f, 0.62f, 1}, 0}}};
      case BuildingPackType::WinterHolidayPack:
      default:
        return {"building_pack_winter_holiday_title", TextStyleType::BuildingPack_WinterHoliday,
                "building_packs/WinterHolidayPack",
                {TextStyleType::BuildingPack_WinterHoliday,
                 gradient({0.33f, 0.55f, 0.85f, 1}, {0.72f, 0.86f, 0.97f, 1}), "building_packs/WinterHolidayPattern",
                 TextStyleType::Default_BlueDark, {{1, 1, 1, 1}, {0.83f, 0.91f, 0.98f, 1}, 0}}};
    }
  }
};

}  // namespace isle
