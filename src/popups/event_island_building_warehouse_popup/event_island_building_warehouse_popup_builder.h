// The event warehouse popup's template: the main warehouse's tabs, filter bar and cards, a message
// under the tabs when a list shows nothing, and no chests button (event buildings come from the
// event). Layout numbers: the main warehouse's "ui/warehouse_popup.json".
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate EventIslandBuildingWarehousePopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
