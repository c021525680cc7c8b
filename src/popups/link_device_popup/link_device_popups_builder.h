// The scene templates of the link-device popups, laid out from ui/link_device_popups.json.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {
struct PopupStyle;
}

namespace isle::popup_builders {

inline constexpr std::string_view LinkDevicePopupsLayoutPath = "ui/link_device_popups.json";

std::vector<PopupManagerView::PopupTemplate> LinkDevicePopupTemplates(const std::shared_ptr<const PopupStyle>& style);

}  // namespace isle::popup_builders
