// The template of an event building's popup: the main building popup's window, picture panel,
// move, warehouse and demolish row, warning strips and purchase block, laid out with the numbers of
// "ui/building_popup.json".
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate EventIslandBuildingPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
