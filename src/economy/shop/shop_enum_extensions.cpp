/*
 * Maps shop tabs to currency and building types, and building types back to tabs, with a logged
 * fallback for values that have no counterpart. A Residential result can be a real match or the
 * fallback; only the log tells them apart.
 */
#include "src/economy/shop/shop_enum_extensions.h"

#include <string>

#include "engine/base/format.h"
#include "engine/core/log.h"

namespace isle {

namespace {

void LogCannotConvert(const char* from, const char* to, std::int32_t value) {
  engine::Log::Error(engine::Format("Cannot convert {0} to {1}: {2}", from, to, value));
}

}  // namespace

CurrencyType ShopEnumExtensions::ToCurrencyType(ShopMenuTabs tab) {
  switch (tab) {
    case ShopMenuTabs::Gold:
      return CurrencyType::Gold;
    case ShopMenuTabs::Cash:
      return CurrencyType::Cash;
    default:
      LogCannotConvert("ShopMenuTabs", "CurrencyType", static_cast<std::int32_t>(tab));
      // Unlike the building conversions, this fallback is no real match, so a caller can test for
      // it.
      return CurrencyType::Unknown;
  }
}

BuildingType ShopEnumExtensions::ToBuildingType(ShopMenuTabs tab) {
  switch (tab) {
    case ShopMenuTabs::Residential:
      return BuildingType::Residential;
    case ShopMenuTabs::Commercial:
      return BuildingType::Commercial;
    case ShopMenuTabs::Community:
      return BuildingType::Community;
    case ShopMenuTabs::Decorations:
      return BuildingType::Decoration;
    default:
      LogCannotConvert("ShopMenuTabs", "BuildingType", static_cast<std::int32_t>(tab));
      return BuildingType::Residential;
  }
}

ShopMenuTabs ShopEnumExtensions::ToShopMenuTab(BuildingType type) {
  switch (type) {
    case BuildingType::Residential:
      return ShopMenuTabs::Residential;
    case BuildingType::Commercial:
      return ShopMenuTabs::Commercial;
    case BuildingType::Community:
      return ShopMenuTabs::Community;
    case BuildingType::Decoration:
      return ShopMenuTabs::Decorations;
    // Landmark ends up here, having no tab of its own, so converting it to a tab and back gives
    // Residential.
    default:
      LogCannotConvert("BuildingType", "ShopMenuTabs", static_cast<std::int32_t>(type));
      return ShopMenuTabs::Residential;
  }
}

}  // namespace isle
