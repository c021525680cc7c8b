// The template of the building popup: the window with the building's name and rarity, the sale
// banner, the picture with the move, warehouse and demolish buttons below it, the column of
// figures, the warning strip and the purchase block with its two price buttons. Layout numbers and
// rarity looks come from "ui/building_popup.json".
#pragma once

#include <memory>

#include "src/popups/building_popup/building_popup_services.h"
#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

// services are handed to every popup the template builds; the game scene wires what exists.
PopupManagerView::PopupTemplate BuildingPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                      BuildingPopupServices services = {});

}  // namespace popup_builders
}  // namespace isle
