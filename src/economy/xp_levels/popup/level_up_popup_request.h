// The request for the dialog that celebrates one reached level; closing it collects the level's
// reward.
#pragma once

#include <string_view>

#include "src/popups/hud_regions/hud_region_flags.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class XPLevelProperties;

// Only the back button dismisses it, and it hides the whole heads-up display.
class LevelUpPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "LevelUpPopup";

  // The properties outlive the request, as the balance data does.
  explicit LevelUpPopupRequest(const isle::XPLevelProperties& xpLevelProperties)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::BackButton, true,
                     false, HUDRegionFlags::All()),
        _xpLevelProperties(&xpLevelProperties) {}

  const isle::XPLevelProperties& XPLevelProperties() const { return *_xpLevelProperties; }

 private:
  const isle::XPLevelProperties* _xpLevelProperties;
};

}  // namespace isle
