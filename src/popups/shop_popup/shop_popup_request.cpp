/*
 * Builds shop requests: the currency and building constructors first work out a tab, then delegate
 * to the tab constructor, so the popup settings are written once.
 */
#include "src/popups/shop_popup/shop_popup_request.h"

#include <memory>

#include "src/buildings/properties/building_properties.h"
#include "src/economy/shop/shop_enum_extensions.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

ShopPopupRequest::ShopPopupRequest(std::optional<ShopMenuTabs> tab)
    : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false,
                   HUDRegionFlags::All()),
      _tab(tab) {}

ShopPopupRequest::ShopPopupRequest(CurrencyType currencyType) : ShopPopupRequest(TabOf(currencyType)) {}

ShopPopupRequest::ShopPopupRequest(const isle::BuildingProperties& buildingProperties)
    : ShopPopupRequest(ShopEnumExtensions::ToShopMenuTab(buildingProperties.BuildingType())) {
  // Only the address is kept, so the properties must outlive the request. A delegating constructor
  // can't initialise members itself, hence the assignment here.
  _buildingProperties = &buildingProperties;
}

ShopMenuTabs ShopPopupRequest::TabOf(CurrencyType currencyType) {
  switch (currencyType) {
    case CurrencyType::Cash:
      return ShopMenuTabs::Cash;
    case CurrencyType::WoodenTreasureChest:
    case CurrencyType::SilverTreasureChest:
    case CurrencyType::GoldTreasureChest:
    case CurrencyType::DiamondTreasureChest:
      return ShopMenuTabs::Chests;
    // Gold lands here, and so do keys: SilverKey gives the gold tab, not the chests one.
    default:
      return ShopMenuTabs::Gold;
  }
}

void RequestShopPopup(PopupManager& popupManager) {
  // With no argument the tab defaults to nullopt, so Tab() is empty.
  popupManager.RequestSinglePopup(std::make_shared<ShopPopupRequest>());
}

}  // namespace isle
