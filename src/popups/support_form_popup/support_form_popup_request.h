// The support form of the game scene: only its buttons close it.
#pragma once

#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class SupportFormPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "SupportFormPopupGame";

  SupportFormPopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::None) {}
};

}  // namespace isle
