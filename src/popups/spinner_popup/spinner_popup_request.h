// A waiting popup: a text and a spinner over the modal background, which the player cannot dismiss.
// Its requester closes it when the wait is over.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "src/popups/popup_manager/popup_request.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class SpinnerPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "SpinnerPopup";

  SpinnerPopupRequest(std::string analyticsScreenName, LocalizedString text)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::None),
        _analyticsScreenName(std::move(analyticsScreenName)),
        _text(std::move(text)) {}

  const std::string& AnalyticsScreenName() const { return _analyticsScreenName; }
  const LocalizedString& Text() const { return _text; }

 private:
  std::string _analyticsScreenName;
  LocalizedString _text;
};

}  // namespace isle
