// The template of photo mode's popup. Layout numbers come from data/ui/photo_mode_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

inline constexpr std::string_view PhotoModePopupLayoutPath = "ui/photo_mode_popup.json";

namespace popup_builders {

PopupManagerView::PopupTemplate PhotoModePopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
