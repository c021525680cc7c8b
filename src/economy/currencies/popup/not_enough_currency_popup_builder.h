// The not-enough-currency popup's template: the missing amount under the title, then side by side
// the shop pack that covers it with its price button (or the text on how to earn the currency) and
// the Gold exchange for missing Cash, and a close button.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;
struct RewardPopupsStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate NotEnoughCurrencyPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                               std::shared_ptr<const RewardPopupsStyle> layout);

}  // namespace popup_builders
}  // namespace isle
