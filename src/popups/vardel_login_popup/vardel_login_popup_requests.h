// The requests for the user-name account's forms: signing in and registering.
#pragma once

#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

// Opens the sign-in form: PopupTypeName is the name its template is registered under, so request
// and template must share this constant.
class VardelUserPassLoginPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "VardelUserPassLoginPopup";
  VardelUserPassLoginPopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false) {}
};

// Differs from the sign-in request only in its type name, which selects the registration form.
class VardelRegisterPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "VardelRegisterPopup";
  VardelRegisterPopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false) {}
};

}  // namespace isle
