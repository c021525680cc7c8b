// The templates of the advent calendar's popups: the calendar's grid of presents with its footer,
// and the claim popup. Layout numbers come from data/ui/advent_calendar_popups.json.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

inline constexpr std::string_view AdventCalendarPopupsLayoutPath = "ui/advent_calendar_popups.json";

namespace popup_builders {

std::vector<PopupManagerView::PopupTemplate> AdventCalendarPopupTemplates(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
