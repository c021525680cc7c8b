// The level-up popup's template: a window with the level in a badge, a line on what it unlocks, a
// row of reward cards, the level's currency reward and a collect button.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;
struct RewardPopupsStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate LevelUpPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                     std::shared_ptr<const RewardPopupsStyle> layout);

}  // namespace popup_builders
}  // namespace isle
