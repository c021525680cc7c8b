// The requests of the global leaderboard popup and of its scoring explanation.
#pragma once

#include <string_view>

#include "src/popups/hud_regions/hud_region_flags.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

// Carries no data of its own: its type name is what tells this request from the scoring
// explanation's, as both hand the base class the same settings.
class LeaderboardPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "LeaderboardPopup";

  LeaderboardPopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false,
                     HUDRegionFlags::All()) {}
};

class LeaderboardInfoPopupRequest : public PopupRequest {
 public:
  // Has to differ from LeaderboardPopupRequest's name, since the popup type is built from this
  // string.
  static constexpr std::string_view PopupTypeName = "LeaderboardInfoPopup";

  LeaderboardInfoPopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false,
                     HUDRegionFlags::All()) {}
};

}  // namespace isle
