#include "src/popups/generic_popup/generic_popup_request.h"

#include <utility>

namespace isle {

GenericPopupRequest::GenericPopupRequest(std::string analyticsScreenName, GameContext gameContext)
    : PopupRequest(isle::PopupType(PopupTypeName), gameContext), _analyticsScreenName(std::move(analyticsScreenName)) {}

GenericPopupRequest& GenericPopupRequest::SetDismissable(PopupDismissableType dismissable,
                                                         std::function<void()> closedAction) {
  PopupRequest::SetDismissable(dismissable);
  _showCloseButton = dismissable != PopupDismissableType::None;
  _closedAction = std::move(closedAction);
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetWindowStyle(PopupWindowStyleType windowStyle) {
  _windowStyle = windowStyle;
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetTexts(LocalizedString title, LocalizedString body,
                                                   std::optional<LocalizedString> subtitle,
                                                   TextStyleType bodyTextStyle) {
  _title = std::move(title);
  _body = std::move(body);
  if (subtitle) _subtitle = std::move(subtitle);
  _bodyTextStyle = bodyTextStyle;
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetLeftButton(LocalizedString text, std::function<void()> action,
                                                        ButtonStyleType style,
                                                        std::optional<LocalizedString> upperText) {
  _leftButton = ButtonSettings{std::move(text), std::move(action), style, std::move(upperText)};
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetLeftOkButton(std::function<void()> action, ButtonStyleType style,
                                                          std::optional<LocalizedString> upperText) {
  return SetLeftButton(Localization::Key("ok"), std::move(action), style, std::move(upperText));
}

GenericPopupRequest& GenericPopupRequest::SetRightButton(LocalizedString text, std::function<void()> action,
                                                         ButtonStyleType style,
                                                         std::optional<LocalizedString> upperText) {
  _rightButton = ButtonSettings{std::move(text), std::move(action), style, std::move(upperText)};
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetRightCancelButton(std::function<void()> action, ButtonStyleType style,
                                                               std::optional<LocalizedString> upperText) {
  return SetRightButton(Localization::Key("cancel"), std::move(action), style, std::move(upperText));
}

GenericPopupRequest& GenericPopupRequest::SetShowCloseButton() {
  _showCloseButton = true;
  return *this;
}

}  // namespace isle
