// The templates of the daily quests and achievements popups and of their quest rows.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate DailyQuestsPopupTemplate(std::shared_ptr<const PopupStyle> style);
PopupManagerView::PopupTemplate OngoingQuestsPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
