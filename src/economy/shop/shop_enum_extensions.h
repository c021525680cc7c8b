// Between the shop's tabs, currency types and building types.
#pragma once

#include "src/buildings/properties/building_enums.h"
#include "src/economy/currencies/currency_type.h"
#include "src/economy/shop/shop_menu_tabs.h"

namespace isle {

class ShopEnumExtensions {
 public:
  // Unknown for a tab that sells no currency.
  static CurrencyType ToCurrencyType(ShopMenuTabs tab);
  // Residential for a tab that sells no buildings.
  static BuildingType ToBuildingType(ShopMenuTabs tab);
  // Residential for a type without a tab.
  static ShopMenuTabs ToShopMenuTab(BuildingType type);
};

}  // namespace isle
