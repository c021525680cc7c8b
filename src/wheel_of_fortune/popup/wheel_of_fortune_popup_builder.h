// The wheel of fortune popup's template for the game scene's popup manager view.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

inline constexpr std::string_view WheelOfFortunePopupLayoutPath = "ui/wheel_of_fortune_popup.json";

PopupManagerView::PopupTemplate WheelOfFortunePopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
