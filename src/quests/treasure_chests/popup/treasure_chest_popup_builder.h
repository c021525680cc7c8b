// The template of the chest-opening popup, laid out from data/ui/treasure_chest_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

inline constexpr std::string_view TreasureChestPopupLayoutPath = "ui/treasure_chest_popup.json";

PopupManagerView::PopupTemplate TreasureChestPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
