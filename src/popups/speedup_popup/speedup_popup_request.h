// The request of the popup that offers to finish a timed process early: what it shows and the cancel
// button's text and action. A request whose process finished while it waited is not shown.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "src/popups/popup_manager/popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

class UpspeedableProcess;
struct CraneProcess;

class SpeedupPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "SpeedupPopup";

  struct CancelButtonSettings {
    LocalizedString Text;
    // None: the button only closes the popup.
    std::function<void()> Action;
  };

  SpeedupPopupRequest(std::shared_ptr<UpspeedableProcess> upspeedableProcess, std::string analyticsScreenName,
                      GameContext gameContext);

  // The construction, upgrade or demolition of a building; a demolition can be stopped from it.
  static std::shared_ptr<SpeedupPopupRequest> CreateForCraneProcess(const CraneProcess& craneProcess);

  SpeedupPopupRequest& SetTexts(LocalizedString title, std::optional<LocalizedString> subtitle);
  SpeedupPopupRequest& SetCancelButton(LocalizedString text, std::function<void()> action);

  const UpspeedableProcess& Process() const { return *_upspeedableProcess; }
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
};

}  // namespace isle
