// The shop's request: the tab to open on (none: the tab seen last) and, for a building tab, a building
// to scroll to. The whole heads-up display hides while the shop shows its own bars.
#pragma once

#include <optional>
#include <string_view>

#include "src/economy/currencies/currency_type.h"
#include "src/economy/shop/shop_menu_tabs.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class BuildingProperties;
class PopupManager;

class ShopPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "ShopPopup";

  explicit ShopPopupRequest(std::optional<ShopMenuTabs> tab = std::nullopt);
  // Cash opens the cash tab, a treasure chest the chests tab, anything else the gold tab.
  explicit ShopPopupRequest(CurrencyType currencyType);
  // The building's tab, scrolled to the building.
  explicit ShopPopupRequest(const isle::BuildingProperties& buildingProperties);

  const std::optional<ShopMenuTabs>& Tab() const { return _tab; }
  // Null when no building was named.
  const isle::BuildingProperties* BuildingProperties() const { return _buildingProperties; }

  static ShopMenuTabs TabOf(CurrencyType currencyType);

 private:
  std::optional<ShopMenuTabs> _tab;
  const isle::BuildingProperties* _buildingProperties = nullptr;
};

// What the heads-up display's shop button does: the shop on the tab seen last.
void RequestShopPopup(PopupManager& popupManager);

}  // namespace isle
