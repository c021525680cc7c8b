// The template of the starter pack's offer: the pack's currencies in a row, its time left and the
// store button. Layout numbers come from data/ui/starter_pack_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

inline constexpr std::string_view StarterPackPopupLayoutPath = "ui/starter_pack_popup.json";

namespace popup_builders {

PopupManagerView::PopupTemplate StarterPackPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
