// The request for the newsletter's sign-up popup, opened from the settings' community tab.
#pragma once

#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class NewsletterPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "NewsletterPopup";

  NewsletterPopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false) {}
};

}  // namespace isle
