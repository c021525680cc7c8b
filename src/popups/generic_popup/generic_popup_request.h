// A general dialog: a window style, a localised title and body, up to two buttons and whether it can
// be dismissed. Setters return the request so that a dialog is built in one expression.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "src/gui/text/text_style_type.h"
#include "src/popups/popup_manager/popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

// The default is the white square window with a close button.
enum class PopupWindowStyleType : std::int32_t { Square_White = 0, Square_Red = 1 };
enum class ButtonStyleType : std::int32_t { RectangleLarge_Green = 0, RectangleLarge_Red = 1 };

struct ButtonSettings {
  LocalizedString Text;
  // None: the button only closes the popup.
  std::function<void()> Action;
  ButtonStyleType Style = ButtonStyleType::RectangleLarge_Green;
  std::optional<LocalizedString> UpperText;
};

class GenericPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "GenericPopup";
  static constexpr TextStyleType DefaultBodyStyle = TextStyleType::Default_Black;

  explicit GenericPopupRequest(std::string analyticsScreenName, GameContext gameContext = GameContext::Default);

  // The close button shows unless dismissable is None; the closed action runs when it is pressed.
  GenericPopupRequest& SetDismissable(PopupDismissableType dismissable, std::function<void()> closedAction = {});
  GenericPopupRequest& SetWindowStyle(PopupWindowStyleType windowStyle);
  GenericPopupRequest& SetTexts(LocalizedString title, LocalizedString body,
                                std::optional<LocalizedString> subtitle = std::nullopt,
                                TextStyleType bodyTextStyle = DefaultBodyStyle);
  GenericPopupRequest& SetLeftButton(LocalizedString text, std::function<void()> action,
                                     ButtonStyleType style = ButtonStyleType::RectangleLarge_Green,
                                     std::optional<LocalizedString> upperText = std::nullopt);
  // The left button with the text "ok".
  GenericPopupRequest& SetLeftOkButton(std::function<void()> action,
                                       ButtonStyleType style = ButtonStyleType::RectangleLarge_Green,
                                       std::optional<LocalizedString> upperText = std::nullopt);
  GenericPopupRequest& SetRightButton(LocalizedString text, std::function<void()> action,
                                      ButtonStyleType style = ButtonStyleType::RectangleLarge_Red,
                                      std::optional<LocalizedString> upperText = std::nullopt);
  // The right button with the text "cancel".
  GenericPopupRequest& SetRightCancelButton(std::function<void()> action,
                                            ButtonStyleType style = ButtonStyleType::RectangleLarge_Red,
                                            std::optional<LocalizedString> upperText = std::nullopt);
  GenericPopupRequest& SetShowCloseButton();

  // The feature's own name for this dialog.
  const std::string& AnalyticsScreenName() const { return _analyticsScreenName; }
  PopupWindowStyleType WindowStyle() const { return _windowStyle; }
  const LocalizedString& Title() const { return _title; }
  const LocalizedString& Body() const { return _body; }
  const std::optional<LocalizedString>& Subtitle() const { return _subtitle; }
  TextStyleType BodyTextStyle() const { return _bodyTextStyle; }
  const std::optional<ButtonSettings>& LeftButton() const { return _leftButton; }
  const std::optional<ButtonSettings>& RightButton() const { return _rightButton; }
  // None: the close button only closes.
  const std::function<void()>& ClosedAction() const { return _closedAction; }
  bool ShowCloseButton() const { return _showCloseButton; }

 private:
  std::string _analyticsScreenName;
  PopupWindowStyleType _windowStyle = PopupWindowStyleType::Square_White;
  LocalizedString _title;
  LocalizedString _body;
  std::optional<LocalizedString> _subtitle;
  TextStyleType _bodyTextStyle = DefaultBodyStyle;
  std::optional<ButtonSettings> _leftButton;
  std::optional<ButtonSettings> _rightButton;
  std::function<void()> _closedAction;
  bool _showCloseButton = true;
};

}  // namespace isle
