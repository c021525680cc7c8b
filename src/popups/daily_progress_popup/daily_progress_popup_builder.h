// The template of the daily-progress strip: reward cards in a clipped row with their bars under
// them, and the "days to go" button. Layout numbers come from data/ui/daily_progress_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

inline constexpr std::string_view DailyProgressPopupLayoutPath = "ui/daily_progress_popup.json";

namespace popup_builders {

PopupManagerView::PopupTemplate DailyProgressPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
