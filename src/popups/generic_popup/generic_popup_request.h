// A general dialog: a window style, a localised title and body, and up to two buttons. Setters
// return the request so that a dialog is built in one expression.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "src/popups/popup_manager/popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

// The default is the white square window with a close button.
enum class PopupWindowStyleType : std::int32_t { Square_White = 0, Square_Red = 1 };
enum class TextStyleType : std::int32_t { Default_Black = 0 };
enum class PopupDismissableType : std::int32_t { All = -1, None = 0, ModalBackground = 1, BackButton = 2 };
enum class ButtonStyleType : std::int32_t { RectangleLarge_Green = 0, RectangleLarge_Red = 1 };

struct GenericPopupButton {
  LocalizedString Text;
  // None: the button only closes the popup.
  std::function<void()> Action;
  ButtonStyleType Style = ButtonStyleType::RectangleLarge_Green;
  std::optional<LocalizedString> UpperText;
};

class GenericPopupRequest : public PopupRequest {
 public:
  GenericPopupRequest(std::string analyticsScreenName, GameContext gameContext)
      : PopupRequest(std::move(analyticsScreenName), gameContext) {}

  GenericPopupRequest& SetWindowStyle(PopupWindowStyleType windowStyle);
  GenericPopupRequest& SetTexts(LocalizedString title, LocalizedString body, std::optional<LocalizedString> subtitle,
                                TextStyleType bodyTextStyle);
  GenericPopupRequest& SetLeftButton(LocalizedString text, std::function<void()> action, ButtonStyleType style,
                                     std::optional<LocalizedString> upperText);

  PopupWindowStyleType WindowStyle() const { return _windowStyle; }
  const LocalizedString& Title() const { return _title; }
  const LocalizedString& Body() const { return _body; }
  const std::optional<LocalizedString>& Subtitle() const { return _subtitle; }
  TextStyleType BodyTextStyle() const { return _bodyTextStyle; }
  // The close button shows unless this is None.
  PopupDismissableType Dismissable() const { return _dismissable; }
  const std::optional<GenericPopupButton>& LeftButton() const { return _leftButton; }

 private:
  PopupWindowStyleType _windowStyle = PopupWindowStyleType::Square_White;
  LocalizedString _title;
  LocalizedString _body;
  std::optional<LocalizedString> _subtitle;
  TextStyleType _bodyTextStyle = TextStyleType::Default_Black;
  PopupDismissableType _dismissable = PopupDismissableType::All;
  std::optional<GenericPopupButton> _leftButton;
};

}  // namespace isle
