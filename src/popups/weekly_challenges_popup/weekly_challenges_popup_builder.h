// The template of the weekly challenges' popup: the week's points bar over three challenge cards.
// Layout numbers come from data/ui/weekly_challenges_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

inline constexpr std::string_view WeeklyChallengesPopupLayoutPath = "ui/weekly_challenges_popup.json";

namespace popup_builders {

PopupManagerView::PopupTemplate WeeklyChallengesPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
