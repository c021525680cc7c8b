// The scene templates of the user-name account's forms, laid out from ui/vardel_login_popups.json.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {
struct PopupStyle;
}

namespace isle::popup_builders {

inline constexpr std::string_view VardelLoginPopupsLayoutPath = "ui/vardel_login_popups.json";

std::vector<PopupManagerView::PopupTemplate> VardelLoginPopupTemplates(const std::shared_ptr<const PopupStyle>& style);

}  // namespace isle::popup_builders
