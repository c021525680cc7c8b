// The request for the key deals popup: the current selection, the time until it renews and the
// paid renewal.
#pragma once

#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class KeyDealsPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "KeyDealsPopup";

  KeyDealsPopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false) {}
};

}  // namespace isle
