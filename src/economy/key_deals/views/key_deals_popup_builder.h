// The template of the key deals popup, laid out from data/ui/key_deals_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

inline constexpr std::string_view KeyDealsPopupLayoutPath = "ui/key_deals_popup.json";

PopupManagerView::PopupTemplate KeyDealsPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
