// The gate a feature asks for when it needs a signed-in player: a picture, the reason, and what to do
// once the player has signed in.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "src/popups/hud_regions/hud_region_flags.h"
#include "src/popups/popup_manager/popup_request.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class LoginPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "LoginPopup";

  // icon: a picture's name; loggedInCallback may be empty.
  LoginPopupRequest(std::string icon, LocalizedString descriptionText, std::function<void()> loggedInCallback)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false,
                     HUDRegionFlags::All()),
        _icon(std::move(icon)),
        _descriptionText(std::move(descriptionText)),
        _loggedInCallback(std::move(loggedInCallback)) {}

  const std::string& Icon() const { return _icon; }
  const LocalizedString& DescriptionText() const { return _descriptionText; }
  const std::function<void()>& LoggedInCallback() const { return _loggedInCallback; }

 private:
  std::string _icon;
  LocalizedString _descriptionText;
  std::function<void()> _loggedInCallback;
};

}  // namespace isle
