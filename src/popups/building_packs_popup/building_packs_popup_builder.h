// The template of the building-packs popup: a scroll view of pack items, each a title, a sale
// subtitle and banner, the grid of what the pack holds and its store button. Layout numbers come
// from data/ui/building_packs_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

inline constexpr std::string_view BuildingPacksPopupLayoutPath = "ui/building_packs_popup.json";

namespace popup_builders {

PopupManagerView::PopupTemplate BuildingPacksPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
