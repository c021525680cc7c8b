// The request for the daily-progress strip. The player cannot dismiss it while a reward waits:
// collecting closes it, and otherwise its close button does.
#pragma once

#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class DailyProgressPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "DailyProgressPopup";

  DailyProgressPopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::None, true, false) {}
};

}  // namespace isle
