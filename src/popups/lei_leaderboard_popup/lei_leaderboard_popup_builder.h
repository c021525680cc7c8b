// The template of the leaderboard event island's leaderboard popup: the board by league in a
// recycled list, the time left, the explanation of the score, and the final board's Continue and
// Collect, and of the leagues' overview. Layout numbers and the leagues' looks: "ui/lei_leaderboard.json".
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

inline constexpr std::string_view LEILeaderboardLayoutPath = "ui/lei_leaderboard.json";

PopupManagerView::PopupTemplate LEILeaderboardPopupTemplate(std::shared_ptr<const PopupStyle> style);
PopupManagerView::PopupTemplate LEILeaderboardInfoPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
