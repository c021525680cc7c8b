// How each building-pack theme is dressed: its title, the text style of its titles and its shop
// picture. The pictures ship with the game (data/pictures, made by tools/make_pictures).
#pragma once

#include <string>

#include "src/economy/building_packs/building_pack_type.h"
#include "src/gui/text/text_style_type.h"

namespace isle {

struct BuildingPackAssetSettings {
  std::string TitleLocalizationKey;
  TextStyleType TitleTextStyle = TextStyleType::Default_BlueDark;
  std::string ShopImage;

  static BuildingPackAssetSettings For(BuildingPackType type) {
    switch (type) {
      case BuildingPackType::AmusementParkPack:
        return {"building_pack_amusement_park_title", TextStyleType::BuildingPack_AmusementPark,
                "building_packs/AmusementParkPack"};
      case BuildingPackType::WinterHolidayPack:
      default:
        return {"building_pack_winter_holiday_title", TextStyleType::BuildingPack_WinterHoliday,
                "building_packs/WinterHolidayPack"};
    }
  }
};

}  // namespace isle
