#include "src/popups/generic_popup/generic_popup_request.h"

namespace isle {

GenericPopupRequest& GenericPopupRequest::SetWindowStyle(PopupWindowStyleType windowStyle) {
  _windowStyle = windowStyle;
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetTexts(LocalizedString title, LocalizedString body,
                                                   std::optional<LocalizedString> subtitle,
                                                   TextStyleType bodyTextStyle) {
  _title = std::move(title);
  _body = std::move(body);
  _subtitle = std::move(subtitle);
  _bodyTextStyle = bodyTextStyle;
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetLeftButton(LocalizedString text, std::function<void()> action,
                                                        ButtonStyleType style,
                                                        std::optional<LocalizedString> upperText) {
  _leftButton = GenericPopupButton{std::move(text), std::move(action), style, std::move(upperText)};
  return *this;
}

}  // namespace isle
