// The request of the popup that offers to finish a timed process early: what it shows and the cancel
// button's text and action. A request whose process finished while it waited is not shown.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_request.h"
#include "src/popups/popup_views/popup_window_style_type.h"
#include "src/services/localization/localization.h"

namespace isle {

class UpspeedableProcess;
struct CraneProcess;

class SpeedupPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "SpeedupPopup";

  // The cancel button's action may be none: the button then only closes the popup.
  using CancelButtonSettings = ButtonSettings;

  SpeedupPopupRequest(std::shared_ptr<UpspeedableProcess> upspeedableProcess, std::string analyticsScreenName,
                      GameContext gameContext);

  // The construction, upgrade or demolition of a building; a demolition can be stopped from it.
  static std::shared_ptr<SpeedupPopupRequest> CreateForCraneProcess(const CraneProcess& craneProcess);

  SpeedupPopupRequest& SetTexts(LocalizedString title, std::optional<LocalizedString> subtitle);
  SpeedupPopupRequest& SetHeader(PopupWindowStyleType popupWindowStyleType);
  // A red button; the icon is a picture key.
  SpeedupPopupRequest& SetCancelButton(LocalizedString text, std::function<void()> action,
                                       std::optional<LocalizedString> upperText = std::nullopt,
                                       std::optional<std::string> icon = std::nullopt);
  // Picture keys: the large picture (a building's or an icon) and the small one on its corner.
  SpeedupPopupRequest& SetIcon(std::string largeIcon, std::optional<std::string> smallIcon = std::nullopt,
                               bool showBackground = true);
  SpeedupPopupRequest& SetIcon(std::shared_ptr<const IIconSettings> iconSettings);

  const UpspeedableProcess& Process() const { return *_upspeedableProcess; }
  const std::shared_ptr<UpspeedableProcess>& SharedProcess() const { return _upspeedableProcess; }
  PopupWindowStyleType WindowStyle() const { return _popupWindowStyleType; }
  const std::shared_ptr<const IIconSettings>& IconSettings() const { return _iconSettings; }
  const std::string& AnalyticsScreenName() const { return _analyticsScreenName; }
  const LocalizedString& Title() const { return _title; }
  const std::optional<LocalizedString>& Subtitle() const { return _subtitle; }
  const std::optional<CancelButtonSettings>& CancelButton() const { return _cancelButton; }
  bool IsValid() const override;

 private:
  std::shared_ptr<UpspeedableProcess> _upspeedableProcess;
  std::string _analyticsScreenName;
  LocalizedString _title;
  std::optional<LocalizedString> _subtitle;
  std::optional<CancelButtonSettings> _cancelButton;
  PopupWindowStyleType _popupWindowStyleType = PopupWindowStyleType::Rounded_White;
  std::shared_ptr<const IIconSettings> _iconSettings;
};

}  // namespace isle
