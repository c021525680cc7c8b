// The request for the wheel of fortune's popup: dismissable in every way, over the shade, with the
// whole heads-up display hidden.
#pragma once

#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class WheelOfFortunePopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "WheelOfFortunePopup";

  WheelOfFortunePopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false,
                     HUDRegionFlags::All()) {}
};

}  // namespace isle
