/*
 * Fills a dialog request through chained setters and offers one ready-made error dialog. The
 * convenience forms all end in a general one: OK and the currency button in SetLeftButton, cancel
 * in SetRightButton, and a building icon in the SetIcon that takes finished settings. Setting a
 * button or icon again replaces the whole earlier value. Order matters in one place, the close
 * button, which two setters write.
 */
#include "src/popups/generic_popup/generic_popup_request.h"

#include <string>
#include <utility>

#include "src/economy/currencies/currency.h"

namespace isle {

// The type name is the one under which the view's popup is looked up, so the two have to match.
GenericPopupRequest::GenericPopupRequest(std::string analyticsScreenName, GameContext gameContext)
    : PopupRequest(isle::PopupType(PopupTypeName), gameContext), _analyticsScreenName(std::move(analyticsScreenName)) {}

GenericPopupRequest& GenericPopupRequest::SetDismissable(PopupDismissableType dismissable,
                                                         std::function<void()> closedAction) {
  // The qualified name is essential. This overload hides the base's and has a default for its
  // second argument, so an unqualified call would call itself without end.
  PopupRequest::SetDismissable(dismissable);
  // Overwrites whatever SetShowCloseButton stored. SetDismissable(None) followed by
  // SetShowCloseButton() shows the button; the other way round hides it.
  _showCloseButton = dismissable != PopupDismissableType::None;
  // Leaving the argument out clears an action set earlier.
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
  // A call without a subtitle keeps the earlier one, whereas title, body and body style are
  // replaced each time, the style by its default if none is given.
  if (subtitle) _subtitle = std::move(subtitle);
  _bodyTextStyle = bodyTextStyle;
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetBody2(LocalizedString text, TextStyleType textStyle,
                                                   const LocalizationCulture* culture) {
  _body2 = TextSettings{std::move(text), textStyle, culture};
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetLeftButton(LocalizedString text, std::function<void()> action,
                                                        ButtonStyleType style, std::optional<LocalizedString> upperText,
                                                        std::optional<std::string> icon) {
  // An empty action is stored like any other, so the button still shows. Not calling a setter for
  // a side is what leaves its button out.
  _leftButton = ButtonSettings{std::move(text), std::move(action), style, std::move(upperText), std::move(icon)};
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetLeftButton(const Currency& currency, std::function<void()> action,
                                                        ButtonStyleType style,
                                                        std::optional<LocalizedString> upperText) {
  // An amount of 250 in a currency named "coins" gives the text "250" and the picture key
  // "currencies/coins_default". The number is a literal, not a key to translate. The fifth
  // argument selects the overload that takes a text, as the currency one has only four.
  return SetLeftButton(Localization::Literal(std::to_string(currency.Value())), std::move(action), style,
                       std::move(upperText), "currencies/" + currency.Name() + "_default");
}

GenericPopupRequest& GenericPopupRequest::SetLeftOkButton(std::function<void()> action, ButtonStyleType style,
                                                          std::optional<LocalizedString> upperText,
                                                          std::optional<std::string> icon) {
  return SetLeftButton(Localization::Key("ok"), std::move(action), style, std::move(upperText), std::move(icon));
}

GenericPopupRequest& GenericPopupRequest::SetRightButton(LocalizedString text, std::function<void()> action,
                                                         ButtonStyleType style,
                                                         std::optional<LocalizedString> upperText,
                                                         std::optional<std::string> icon) {
  _rightButton = ButtonSettings{std::move(text), std::move(action), style, std::move(upperText), std::move(icon)};
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetRightCancelButton(std::function<void()> action, ButtonStyleType style,
                                                               std::optional<LocalizedString> upperText,
                                                               std::optional<std::string> icon) {
  return SetRightButton(Localization::Key("cancel"), std::move(action), style, std::move(upperText), std::move(icon));
}

GenericPopupRequest& GenericPopupRequest::SetIcon(std::string largeIcon, std::optional<std::string> smallIcon,
                                                  bool showBackground) {
  _iconSettings = std::make_shared<ImageIconSettings>(std::move(largeIcon), std::move(smallIcon), showBackground);
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetIcon(const IBuildingProperties& building,
                                                  std::shared_ptr<const IBuildingImageData> imageData,
                                                  std::optional<std::string> smallIcon) {
  // The settings keep a plain pointer to the building, which must therefore outlive the request,
  // but they share ownership of the picture data.
  return SetIcon(std::make_shared<BuildingIconSettings>(building, std::move(imageData), std::move(smallIcon)));
}

GenericPopupRequest& GenericPopupRequest::SetIcon(std::shared_ptr<const IIconSettings> iconSettings) {
  // Null is accepted and takes the icon away again.
  _iconSettings = std::move(iconSettings);
  return *this;
}

GenericPopupRequest& GenericPopupRequest::SetShowCloseButton() {
  // Touches only the button: what dismisses the popup otherwise stays as it was.
  _showCloseButton = true;
  return *this;
}

std::shared_ptr<GenericPopupRequest> GenericPopupRequest::VardelErrorPopup(std::optional<LocalizedString> errorText) {
  auto request = std::make_shared<GenericPopupRequest>("vardel_error", GameContext::Default);
  // SetDismissable is not called, so the close button keeps its default and shows. OK has no
  // action and only closes. The caller gets a request it can still change, for example to add an
  // action, before handing it over.
  request->SetWindowStyle(PopupWindowStyleType::Square_Red)
      .SetTexts(Localization::Key("error"), errorText ? std::move(*errorText) : Localization::Key("social_code_error"),
                std::nullopt, TextStyleType::Default_Black)
      .SetLeftOkButton(nullptr, ButtonStyleType::RectangleLarge_Green);
  return request;
}

}  // namespace isle
