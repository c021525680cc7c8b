// The warehouse popup's template: two tabs and the filter bar under the ribbon, a horizontal list of
// cards per tab, the empty note of the new buildings, and the go-to-chests button. Layout numbers:
// "ui/warehouse_popup.json".
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

class PopupRequest;
struct PopupStyle;

namespace popup_builders {

inline constexpr std::string_view WarehousePopupLayoutPath = "ui/warehouse_popup.json";

// chestsShopRequest makes the shop's request for the go-to-chests button; by default the shop on its
// chests tab.
PopupManagerView::PopupTemplate BuildingWarehousePopupTemplate(
    std::shared_ptr<const PopupStyle> style, std::function<std::shared_ptr<PopupRequest>()> chestsShopRequest = {});

}  // namespace popup_builders
}  // namespace isle
