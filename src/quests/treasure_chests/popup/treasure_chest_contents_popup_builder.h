// The template of the chest contents popup, laid out from data/ui/treasure_chest_contents_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

inline constexpr std::string_view TreasureChestContentsPopupLayoutPath = "ui/treasure_chest_contents_popup.json";

PopupManagerView::PopupTemplate TreasureChestContentsPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
