// A general dialog: a window style, a localised title, subtitle and two body texts, up to two
// buttons with their actions, an optional icon, and whether it can be dismissed. Setters return the
// request so that a dialog is built in one expression.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "src/gui/buttons/button_style_type.h"
#include "src/gui/text/text_settings.h"
#include "src/gui/text/text_style_type.h"
#include "src/popups/popup_manager/popup_request.h"
#include "src/popups/popup_views/popup_window_style_type.h"
#include "src/services/localization/localization.h"

namespace isle {

class Currency;
class IBuildingImageData;
class IBuildingProperties;
class LocalizationCulture;

struct ButtonSettings {
  LocalizedString Text;
  // None: the button only closes the popup.
  std::function<void()> Action;
  ButtonStyleType Style = ButtonStyleType::RectangleLarge_Green;
  // A small caption above the button.
  std::optional<LocalizedString> UpperText;
  // A picture key shown beside the text.
  std::optional<std::string> Icon;
  bool HasIcon() const { return Icon.has_value() && !Icon->empty(); }
};

// The icon beside a generic popup's texts.
class IIconSettings {
 public:
  virtual ~IIconSettings() = default;
};

class ImageIconSettings : public IIconSettings {
 public:
  ImageIconSettings(std::string largeIcon, std::optional<std::string> smallIcon, bool showBackground)
      : LargeIcon(std::move(largeIcon)), SmallIcon(std::move(smallIcon)), ShowBackground(showBackground) {}
  // Picture keys.
  std::string LargeIcon;
  std::optional<std::string> SmallIcon;
  bool ShowBackground;
};

// A building drawn from its parts in the look of its picture data (none: its default look).
class BuildingIconSettings : public IIconSettings {
 public:
  BuildingIconSettings(const IBuildingProperties& buildingProperties,
                       std::shared_ptr<const IBuildingImageData> buildingImageData, std::optional<std::string> smallIcon)
      : BuildingProperties(&buildingProperties),
        BuildingImageData(std::move(buildingImageData)),
        SmallIcon(std::move(smallIcon)) {}
  // The game's balance data, which outlives every popup.
  const IBuildingProperties* BuildingProperties;
  std::shared_ptr<const IBuildingImageData> BuildingImageData;
  std::optional<std::string> SmallIcon;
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
  GenericPopupRequest& SetBody2(LocalizedString text, TextStyleType textStyle = TextStyleType::Default_Black,
                                const LocalizationCulture* culture = nullptr);
  GenericPopupRequest& SetLeftButton(LocalizedString text, std::function<void()> action,
                                     ButtonStyleType style = ButtonStyleType::RectangleLarge_Green,
                                     std::optional<LocalizedString> upperText = std::nullopt,
                                     std::optional<std::string> icon = std::nullopt);
  // The amount as a whole number without grouping, beside the currency's picture.
  GenericPopupRequest& SetLeftButton(const Currency& currency, std::function<void()> action,
                                     ButtonStyleType style = ButtonStyleType::RectangleLarge_Green,
                                     std::optional<LocalizedString> upperText = std::nullopt);
  // The left button with the text "ok".
  GenericPopupRequest& SetLeftOkButton(std::function<void()> action,
                                       ButtonStyleType style = ButtonStyleType::RectangleLarge_Green,
                                       std::optional<LocalizedString> upperText = std::nullopt,
                                       std::optional<std::string> icon = std::nullopt);
  GenericPopupRequest& SetRightButton(LocalizedString text, std::function<void()> action,
                                      ButtonStyleType style = ButtonStyleType::RectangleLarge_Red,
                                      std::optional<LocalizedString> upperText = std::nullopt,
                                      std::optional<std::string> icon = std::nullopt);
  // The right button with the text "cancel".
  GenericPopupRequest& SetRightCancelButton(std::function<void()> action,
                                            ButtonStyleType style = ButtonStyleType::RectangleLarge_Red,
                                            std::optional<LocalizedString> upperText = std::nullopt,
                                            std::optional<std::string> icon = std::nullopt);
  // Picture keys.
  GenericPopupRequest& SetIcon(std::string largeIcon, std::optional<std::string> smallIcon = std::nullopt,
                               bool showBackground = true);
  GenericPopupRequest& SetIcon(const IBuildingProperties& building, std::shared_ptr<const IBuildingImageData> imageData,
                               std::optional<std::string> smallIcon = std::nullopt);
  GenericPopupRequest& SetIcon(std::shared_ptr<const IIconSettings> iconSettings);
  GenericPopupRequest& SetShowCloseButton();

  // The backend's error dialog: a red window, the given text or a general one, and OK.
  static std::shared_ptr<GenericPopupRequest> VardelErrorPopup(std::optional<LocalizedString> errorText = std::nullopt);

  // The feature's own name for this dialog.
  const std::string& AnalyticsScreenName() const { return _analyticsScreenName; }
  PopupWindowStyleType WindowStyle() const { return _windowStyle; }
  const LocalizedString& Title() const { return _title; }
  const LocalizedString& Body() const { return _body; }
  const std::optional<LocalizedString>& Subtitle() const { return _subtitle; }
  TextStyleType BodyTextStyle() const { return _bodyTextStyle; }
  const std::optional<TextSettings>& Body2() const { return _body2; }
  const std::optional<ButtonSettings>& LeftButton() const { return _leftButton; }
  const std::optional<ButtonSettings>& RightButton() const { return _rightButton; }
  // None: the close button only closes.
  const std::function<void()>& ClosedAction() const { return _closedAction; }
  const std::shared_ptr<const IIconSettings>& IconSettings() const { return _iconSettings; }
  bool ShowCloseButton() const { return _showCloseButton; }

 private:
  std::string _analyticsScreenName;
  PopupWindowStyleType _windowStyle = PopupWindowStyleType::Square_White;
  LocalizedString _title;
  LocalizedString _body;
  std::optional<LocalizedString> _subtitle;
  TextStyleType _bodyTextStyle = DefaultBodyStyle;
  std::optional<TextSettings> _body2;
  std::optional<ButtonSettings> _leftButton;
  std::optional<ButtonSettings> _rightButton;
  std::function<void()> _closedAction;
  std::shared_ptr<const IIconSettings> _iconSettings;
  bool _showCloseButton = true;
};

}  // namespace isle
