// The shop's template: the window with its title and close button, the player's bars along the top of
// the screen, the tab row along the window's bottom, one content panel per tab and the card
// templates of the building and currency rows. Layout numbers come from data/ui/shop_popup.json,
// the bars' look from data/ui/hud.json.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace engine {
class Transform;
}

namespace isle {

class BuildingShopItemView;
class CurrencyIapShopItemView;
struct PopupStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate ShopPopupTemplate(std::shared_ptr<const PopupStyle> style);

BuildingShopItemView* BuildBuildingShopItemView(engine::Transform& parent);
CurrencyIapShopItemView* BuildCurrencyIapShopItemView(engine::Transform& parent);

}  // namespace popup_builders
}  // namespace isle
