// The template of the chest-opening popup, laid out from data/ui/treasure_chest_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

inline constexpr std::string_view TreasureChestPopupLayoutPath = "ui/treasure_chest_popup.json";
// The burst where the chest is tapped.
inline constexpr std::string_view TreasureChestTapParticlesPath = "ui/treasure_chest_tap_particles.json";

PopupManagerView::PopupTemplate TreasureChestPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
