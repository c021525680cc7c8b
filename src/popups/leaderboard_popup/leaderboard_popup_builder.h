// The templates of the global leaderboard popup (two tabs, the recycled rows, the loading line and
// the info button) and of its scoring explanation. Layout numbers: "ui/leaderboard_popup.json".
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

inline constexpr std::string_view LeaderboardPopupLayoutPath = "ui/leaderboard_popup.json";

PopupManagerView::PopupTemplate LeaderboardPopupTemplate(std::shared_ptr<const PopupStyle> style);
PopupManagerView::PopupTemplate LeaderboardInfoPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
