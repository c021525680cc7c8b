// The dialog that offers to finish a timed process early: what is happening and to what, the price
// of finishing now in its body text, the speed-up panel of the process, and a cancel button. It closes
// itself once the process has finished.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
}

namespace isle {

class CurrencyUpspeedableProcessView;
class GenericPopupButton;
class GenericPopupImage;
class LumoText;
class PopupWindow;

class SpeedupPopup : public Popup {
 public:
  // Scene data, set by the template's builder.
  struct Parts {
    PopupWindow* popupWindow = nullptr;
    GenericPopupImage* genericPopupImage = nullptr;
    LumoText* bodyText = nullptr;
    // Under the ribbon; hidden without a subtitle.
    LumoText* subtitleText = nullptr;
    CurrencyUpspeedableProcessView* currencyUpspeedableProcessView = nullptr;
    GenericPopupButton* cancelButton = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  std::string AnalyticsScreenName() const override { return _analyticsScreenName; }

  // Closes the popup, then runs the action (none only closes).
  void OnCancelClicked(std::function<void()> cancelAction);
  // Bound to the cancel button.
  void OnCancelButtonPressed();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;

 private:
  void OnProcessRefreshed();

  Parts _parts;
  std::string _analyticsScreenName;
  std::function<void()> _cancelAction;
};

}  // namespace isle
