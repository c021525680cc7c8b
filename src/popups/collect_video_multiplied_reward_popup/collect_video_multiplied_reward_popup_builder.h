// The video-multiplied reward popup's template: the reward's icon and amount with the old amount
// struck through beside it and a multiplier badge, the watch-video offer beside a small collect
// button, a big collect button for the multiplied reward, and a close button.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;
struct RewardPopupsStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate CollectVideoMultipliedRewardPopupTemplate(
    std::shared_ptr<const PopupStyle> style, std::shared_ptr<const RewardPopupsStyle> layout);

}  // namespace popup_builders
}  // namespace isle
