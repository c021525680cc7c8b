// The templates of a live event's how-to-play popup (a row of info panels joined by arrows, with a
// bottom button or the level that opens it) and of its end-of-event popup. Layout numbers:
// "ui/event_help_popups.json".
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

inline constexpr std::string_view EventHelpPopupsLayoutPath = "ui/event_help_popups.json";

PopupManagerView::PopupTemplate InfoPanelsPopupTemplate(std::shared_ptr<const PopupStyle> style);
PopupManagerView::PopupTemplate EndOfEventPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
