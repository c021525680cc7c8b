// The request for the popup that tells the player an event is over.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "src/popups/popup_manager/popup_request.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class EndOfEventPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "EndOfEventPopup";

  // optionalLargeImage: a picture name of the game's data; empty for none.
  EndOfEventPopupRequest(LocalizedString bodyText, std::function<void()> closeCallback,
                         std::string optionalLargeImage = {})
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All),
        _bodyText(std::move(bodyText)),
        _closeCallback(std::move(closeCallback)),
        _optionalLargeImage(std::move(optionalLargeImage)) {}

  const LocalizedString& BodyText() const { return _bodyText; }
  const std::string& OptionalLargeImage() const { return _optionalLargeImage; }
  // Called by the popup when it closes; once.
  void Closed() {
    if (std::function<void()> callback = std::exchange(_closeCallback, nullptr)) callback();
  }

 private:
  LocalizedString _bodyText;
  std::function<void()> _closeCallback;
  std::string _optionalLargeImage;
};

}  // namespace isle
