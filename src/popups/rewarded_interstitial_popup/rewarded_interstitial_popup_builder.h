// The template of the rewarded-interstitial offer, laid out from ui/reward_popups.json.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;
struct RewardPopupsStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate RewardedInterstitialPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                                  std::shared_ptr<const RewardPopupsStyle> layout);

}  // namespace popup_builders
}  // namespace isle
