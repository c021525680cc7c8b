// The templates of the crane dialogs (hire-or-buy and overview) and the overview's heads-up display
// button. Layout numbers: "ui/crane_popups.json".
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace engine {
class RectTransform;
}

namespace isle {

class CranesOverviewHudButton;
struct PopupStyle;

namespace popup_builders {

inline constexpr std::string_view CranePopupsLayoutPath = "ui/crane_popups.json";

PopupManagerView::PopupTemplate CraneHireBuyPopupTemplate(std::shared_ptr<const PopupStyle> style);
PopupManagerView::PopupTemplate CranesOverviewPopupTemplate(std::shared_ptr<const PopupStyle> style);

// A round button with the crane's picture and the count of free cranes' place, on the rectangle,
// in a heads-up display region of its own.
CranesOverviewHudButton* BuildCranesOverviewHudButton(engine::RectTransform& rect);

}  // namespace popup_builders
}  // namespace isle
