// The request for photo mode's popup: the whole display out of the way, no dimming behind it.
#pragma once

#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class PhotoModePopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "PhotoModePopup";

  PhotoModePopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, false, false,
                     HUDRegionFlags::All()) {}
};

}  // namespace isle
