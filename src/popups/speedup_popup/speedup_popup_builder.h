// The speed-up popup's template: a window with the title on its ribbon and the subtitle under it,
// the building's picture with a small icon beside the body text, and the speed-up panel along the
// bottom, whose cancel slot holds the popup's cancel button. Layout numbers: "ui/speedup_popup.json".
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

inline constexpr std::string_view SpeedupPopupLayoutPath = "ui/speedup_popup.json";

PopupManagerView::PopupTemplate SpeedupPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
